// The legal moves in CurrentPosition. Their order is fixed, and decides between moves that score alike.
#pragma once

#include "engine/board.h"
#include "engine/move_list.h"

// Append to MoveList the legal moves of the pieces from square `first` to square `last`, counting up for white and
// down for black. AttackMap must hold the opponent's map.
void GenerateWhiteMoves(TSquare first, TSquare last);
void GenerateBlackMoves(TSquare first, TSquare last);

inline void GenerateMoves(TSide side, TSquare first, TSquare last) {
    side == sdWhite ? GenerateWhiteMoves(first, last) : GenerateBlackMoves(first, last);
}

// Fills MoveList with all the legal moves of `side`, its most advanced pieces first.
void GenerateLegalMoves(TSide side);

// Fills MoveList with the legal moves of the piece on `from`; with none if that is not a piece of `side`.
void GeneratePieceMoves(TSide side, TSquare from);

// Looks for a move to `to` among one piece's moves in MoveList. If there is one, `extra` gets its ExtraSquare.
bool FindTargetMove(TSquare to, TSquare& extra);

// Overwrites MoveList.
bool HasLegalMove(TSide side);
