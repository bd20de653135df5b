// Putting the likeliest moves first: by score, and by the killer move of each depth.
#pragma once

#include <array>
#include <span>

#include "engine/make_move.h"
#include "engine/move_list.h"
#include "engine/position.h"

// Highest score first; at least one move. Not a stable sort, and play depends on the order it gives to equal scores.
void SortMovesByScore(std::span<TMoveEntry> moves);

// Makes each move in turn, scores it with `scoreAfterMove()` and sorts the list. CurrentPosition is kept.
template <class TScorer>
void ScoreAndSort(TMoveList& moves, TScorer scoreAfterMove) {
    const TPosition backup = CurrentPosition;
    for (TMoveEntry& move : moves) {
        MakeMove(move);
        move.Score = static_cast<std::int16_t>(scoreAfterMove());
        CurrentPosition = backup;
    }
    SortMovesByScore(moves);
}

template <class T>
using TPerDepth = std::array<T, 16>;

// The move that last caused a cut-off at each remaining depth. A cleared entry, from a8 to a8, matches no move.
inline TPerDepth<TSquare> KillerFrom;
inline TPerDepth<TSquare> KillerTo;

void ClearKillers();
void RememberKiller(int depth, const TMoveEntry& move);

// Moves the killer of `depth` to the front if it is in the list; the other moves keep their order.
void PutKillerFirst(int depth, TMoveList& moves);
