// Making a move on CurrentPosition. The move is trusted to be one that the generators give.
#pragma once

#include "engine/board.h"
#include "engine/move_list.h"

// `extra` is as in TMoveEntry. Castling is the king's move, and a pawn on its last rank becomes a queen.
void MakeMove(TSquare from, TSquare to, TSquare extra);

inline void MakeMove(const TMoveEntry& move) { MakeMove(move.FromSquare, move.ToSquare, move.ExtraSquare); }

// The same for a piece whose colour is known.
void MakeWhiteMove(TSquare from, TSquare to, TSquare extra);
void MakeBlackMove(TSquare from, TSquare to, TSquare extra);

template <TSide Us>
constexpr auto MakeMoveOf = Us == sdWhite ? MakeWhiteMove : MakeBlackMove;

// Whether the move, not yet made, takes a pawn to its last rank.
bool IsPromotion(TSquare from, TSquare to);
