// Where things lie in the picture of the board. Its cells are numbered like squares, from the top left.
#pragma once

#include <vector>

#include "engine/board.h"
#include "platform/image.h"
#include "ui/piece_outlines.h"

inline int SquareSize;     // in pixels
inline int BoardRotation;  // clockwise quarter turns

constexpr int WhiteAtBottom = 0;
constexpr int BlackAtBottom = 2;

// Turns a square's row and column into those of its cell.
void BoardToDisplayCell(int& row, int& column);

// Turns the number of a cell, in `square`, into the square that it shows, with its row and column.
void DisplayToBoardSquare(int& row, int& column, int& square);

// sqNone outside the board.
TSquare SquareAtPixel(int x, int y);

// A half goes to the even neighbour.
int Nearest(float value);

// Each offset is rounded before the centre is added, so that a piece has the same shape on every square.
std::vector<TPoint> OutlineCorners(TPoint centre, const TOutline& outline);
