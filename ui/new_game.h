// The user's colour and the computer's level.
#pragma once

#include "engine/board.h"

inline bool HumanPlaysWhite;

inline TSide UserSide() { return HumanPlaysWhite ? sdWhite : sdBlack; }
inline TSide ComputerSide() { return Opponent(UserSide()); }

// Also turns the board so that the user's pieces are at the bottom of the next drawing.
void SetUserSide(TSide side);

// In plies. A search under way keeps the depth it started with.
inline int LevelDepth;

constexpr int ThreeMovesDepth = 6;
constexpr int ThreeAndAHalfMovesDepth = 7;
