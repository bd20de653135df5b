/*
 * Searches the tree below the root by negamax: each level negates the score of the next and passes
 * it the window negated and swapped. PrincipalVariationSearch takes the upper plies and hands over
 * to AlphaBeta at depth 3, which ends in LeafSearch at depth 1; OrderingSearch serves to sort the
 * moves of deep nodes. They all work on CurrentPosition, which each loop copies back before its
 * next move.
 */
#include "engine/search.h"

#include <algorithm>
#include <cassert>

#include "engine/attack.h"
#include "engine/evaluation.h"
#include "engine/host.h"
#include "engine/leaf_search.h"
#include "engine/make_move.h"
#include "engine/move_generation.h"
#include "engine/move_order.h"
#include "engine/position.h"
#include "engine/scores.h"

namespace {

constexpr int AlphaBetaDepth = 3;      // from here down, only the killer orders the moves
constexpr int OrderBySearchDepth = 7;  // from here up, a search of OrderingDepth plies does; in between, Evaluate
// Indexed by the plies left: at depth 8 each move is tried with two plies, at depth 10 with
// LeafSearch alone.
constexpr TPerDepth<int> OrderingDepth{2, 2, 2, 2, 3, 3, 3, 2, 2, 2, 1, 1, 2, 2, 2, 2};

// A node needs its own copy, since its children overwrite MoveList.
TMoveList LegalMoves(TSide side) {
    GenerateLegalMoves(side);
    return MoveList;
}

// With SearchDepth 8, a mate found with 5 plies left scores -30000 + 8 - 5 = -29997, and one with
// 3 left -29995.
int ScoreWithoutMoves(int depth, TSide side) { return InCheck(side) ? MatedScore(depth) : StalemateScore; }

void OrderMoves(TMoveList& moves, int depth, int alpha, int beta, TSide side) {
    if (depth >= OrderBySearchDepth) {
        ScoreAndSort(moves, [=] { return -OrderingSearch(OrderingDepth[depth], -beta, -alpha, Opponent(side)); });
    } else {
        ScoreAndSort(moves, [=] { return Evaluate(side); });
    }
    PutKillerFirst(depth, moves);
}

}  // namespace

int OrderingSearch(int depth, int alpha, int beta, TSide side) {
    assert(depth >= 1);
    if (depth == 1) return LeafSearch(side, beta);

    const TPosition backup = CurrentPosition;
    const TMoveList moves = LegalMoves(side);
    // A mate gets the bare floor here: `depth` counts from the node being ordered, so MatedScore
    // could not tell the distance from the root.
    if (moves.Count == 0) return InCheck(side) ? ScoreFloor : StalemateScore;

    int best = ScoreFloor;
    for (const TMoveEntry& move : moves) {
        MakeMove(move);
        const int score = -OrderingSearch(depth - 1, -beta, -alpha, Opponent(side));
        if (score > best) {
            best = score;
            if (best >= beta) return best;
            alpha = std::max(alpha, best);
        }
        CurrentPosition = backup;
    }
    return best;
}

int AlphaBeta(int depth, int alpha, int beta, TSide side) {
    assert(depth >= 1 && depth <= AlphaBetaDepth);
    if (depth == 1) return LeafSearch(side, beta);

    const TPosition backup = CurrentPosition;
    TMoveList moves = LegalMoves(side);
    if (moves.Count == 0) return ScoreWithoutMoves(depth, side);
    PutKillerFirst(depth, moves);

    int best = ScoreFloor;
    for (const TMoveEntry& move : moves) {
        Host->ProcessMessages();
        MakeMove(move);
        const int score = -AlphaBeta(depth - 1, -beta, -alpha, Opponent(side));
        if (score > best) {
            best = score;
            if (best >= beta) {
                RememberKiller(depth, move);
                return best;
            }
            alpha = std::max(alpha, best);
        }
        CurrentPosition = backup;
    }
    return best;
}

int PrincipalVariationSearch(int depth, int alpha, int beta, TSide side) {
    assert(depth >= AlphaBetaDepth);
    if (depth == AlphaBetaDepth) return AlphaBeta(depth, alpha, beta, side);

    const TPosition backup = CurrentPosition;
    TMoveList moves = LegalMoves(side);
    if (moves.Count == 0) return ScoreWithoutMoves(depth, side);
    OrderMoves(moves, depth, alpha, beta, side);

    for (const TMoveEntry& move : moves) {
        Host->ProcessMessages();
        MakeMove(move);
        const bool first = &move == moves.begin();
        const int limit = first ? beta : alpha + 1;
        const int score = -PrincipalVariationSearch(depth - 1, -limit, -alpha, Opponent(side));
        // With alpha 20 and beta 100, a later move is tried with the window 20 to 21. A result of
        // 21 shows only that it is better, so it is searched again from 21 to 100. The position
        // needs no restoring in between: a score above alpha means that the child had no cut-off,
        // and without one it has put the position back itself.
        if (!first && alpha < score && score < beta) {
            alpha = -PrincipalVariationSearch(depth - 1, -beta, -score, Opponent(side));
        }
        alpha = std::max(alpha, score);
        if (alpha >= beta) {
            RememberKiller(depth, move);
            return alpha;
        }
        CurrentPosition = backup;
    }
    // If no move beat alpha, this is the alpha that came in, an upper bound and not the score of a
    // move.
    return alpha;
}
