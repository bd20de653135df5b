// The user's move, in two taps: the piece, then its target.
#pragma once

#include "engine/board.h"

// While it is set, MoveList holds the moves of the piece on SelectedSquare. Whatever replaces the position clears it.
inline bool PieceSelected;
inline TSquare SelectedSquare;
