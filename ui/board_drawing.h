// Painting the board into Image1.
#pragma once

#include "engine/position.h"
#include "platform/color.h"

constexpr TColor UserFrameColor = Red;
constexpr TColor ComputerFrameColor = Blue;

// Sizes the form and repaints every square, which removes the frames.
void DrawBoard(const TPosition& position);

// Draws CurrentPosition and makes it DisplayPosition.
void ShowCurrentPosition();

void FrameSquare(int row, int column, TColor color);

// Frames the to-square of every move in MoveList.
void FrameMoveTargets();
