#include "engine/leaf_search.h"

#include <algorithm>

#include "engine/attack.h"
#include "engine/evaluation.h"
#include "engine/make_move.h"
#include "engine/move_generation.h"
#include "engine/position.h"
#include "engine/scores.h"
#include "engine/square_set.h"

namespace {

// Whether the piece's moves to empty squares are estimated rather than made. That takes a capture en passant for a
// plain step, and castling in the endgame for a king's move; play depends on it.
template <TSide Us>
bool TakesQuickScore(TPieceCode piece, TSquare from) {
    switch (Kind(piece)) {
        case pcPawn: return RelativeRank(Us, from) != 7;
        case pcKing: return IsEndgame();
        case pcRook: return false;
        default: return true;
    }
}

template <TSide Us>
int SquareTerm(TPieceCode piece, TSquare square) {
    if (IsEndgame()) return EndgameSquareTerm(Us, piece, square);
    return Us == sdWhite ? WhiteSquareTerm(piece, square) : BlackSquareTerm(piece, square);
}

template <TSide Us>
int ScoreAfter(const TMoveEntry& move, const TPosition& backup) {
    MakeMoveOf<Us>(move.FromSquare, move.ToSquare, move.ExtraSquare);
    const int score = Evaluate(Us);
    CurrentPosition = backup;
    return score;
}

template <TSide Us>
int SearchLeaf(int bound) {
    const TPosition backup = CurrentPosition;
    const int base = Evaluate(Us);
    int best = ScoreFloor;
    bool foundMove = false;
    BuildAttackMap(Opponent(Us));

    // One piece at a time, so that a score that reaches the bound saves generating the moves of the others.
    for (TSquareSet pieces = SquaresOf(Us); pieces != 0;) {
        const TSquare from = Us == sdWhite ? TakeFirst(pieces) : TakeLast(pieces);
        const TPieceCode piece = PieceOn(from);
        MoveList.Count = 0;
        GenerateMoves(Us, from, from);

        const bool quick = TakesQuickScore<Us>(piece, from);
        const int baseWithoutPiece = base - SquareTerm<Us>(piece, from);
        for (const TMoveEntry& move : MoveList) {
            foundMove = true;
            const int score = quick && IsEmpty(move.ToSquare) ? baseWithoutPiece + SquareTerm<Us>(piece, move.ToSquare)
                                                              : ScoreAfter<Us>(move, backup);
            best = std::max(best, score);
            if (best >= bound) return best;
        }
    }

    if (foundMove) return best;
    return InCheck(Us) ? MatedScore(1) : StalemateScore;
}

}  // namespace

int WhiteLeafSearch(int bound) { return SearchLeaf<sdWhite>(bound); }
int BlackLeafSearch(int bound) { return SearchLeaf<sdBlack>(bound); }
