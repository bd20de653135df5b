/*
 * Fills MoveList with the legal moves in CurrentPosition. GenerateLegalMoves and
 * GeneratePieceMoves empty the list, build the opponent's attack map and then walk the squares;
 * the routine for each kind of piece proposes candidates, and TryMove appends those that leave its
 * own king out of attack. The map must be built before the walk, since TryMove and the castling
 * test read it. CurrentPosition changes only for the length of a trial and is then copied back.
 */
#include "engine/move_generation.h"

#include <algorithm>
#include <cstdlib>

#include "engine/attack.h"
#include "engine/make_move.h"
#include "engine/position.h"
#include "engine/steps.h"

namespace {

template <TSide Us>
bool IsSafe(TSquare square) {
    return !SquareAttacked(square, Sign(Us), /*MapValid=*/true);
}

template <TSide Us>
bool KeepsKingSafe(TSquare from, TSquare to, TSquare extra) {
    const TPosition backup = CurrentPosition;
    MakeMoveOf<Us>(from, to, extra);
    const bool safe = IsSafe<Us>(KingSquare(Us));
    CurrentPosition = backup;
    return safe;
}

// No move can expose a king whose square has no mark, so most candidates need not be made at all.
template <TSide Us>
inline void TryMoveOf(TSquare from, TSquare to, TSquare extra) {
    // A king's move is judged by the mark on its destination, any other move by the mark where the
    // king stands.
    const TSquare king = from == KingSquare(Us) ? to : KingSquare(Us);
    if (AttackMap[king] == 0 || KeepsKingSafe<Us>(from, to, extra)) MoveList.Add(from, to, extra);
}

constexpr auto TryWhiteMove = TryMoveOf<sdWhite>;
constexpr auto TryBlackMove = TryMoveOf<sdBlack>;

template <TSide Us>
constexpr auto TryMove = Us == sdWhite ? TryWhiteMove : TryBlackMove;

template <TSide Us>
void AddSlidesOf(TSquare from, int step, int count) {
    // The count bounds the walk, because a square number alone does not show a wrap: from h4, 39,
    // a step to the right gives 40, which is a3.
    for (TSquare to = from + step; count > 0; --count, to += step) {
        if (BelongsTo(Us, PieceOn(to))) return;
        TryMove<Us>(from, to, from);
        if (!IsEmpty(to)) return;
    }
}

constexpr auto AddWhiteSlides = AddSlidesOf<sdWhite>;
constexpr auto AddBlackSlides = AddSlidesOf<sdBlack>;

template <TSide Us>
constexpr auto AddSlides = Us == sdWhite ? AddWhiteSlides : AddBlackSlides;

template <TSide Us>
void AddRays(TSquare from, std::initializer_list<int> steps) {
    for (const int step : steps) AddSlides<Us>(from, step, RayLength(from, step));
}

template <TSide Us>
void AddSteps(TSquare from, std::span<const int> steps) {
    for (const int step : steps) {
        const TSquare to = from + step;
        if (!BelongsTo(Us, PieceOn(to))) TryMove<Us>(from, to, from);
    }
}

template <TSide Us>
void AddPawnMoves(TSquare from) {
    const int rank = RelativeRank(Us, from);
    // From the last rank the square ahead would lie off the board, and PieceOn would read outside
    // it.
    if (rank == 8) return;

    const TSquare ahead = from + Forward(Us);
    if (IsEmpty(ahead)) {
        TryMove<Us>(from, ahead, from);
        if (rank == 2 && IsEmpty(ahead + Forward(Us))) TryMove<Us>(from, ahead + Forward(Us), from);
    }

    const auto holdsEnemy = [](TSquare square) { return BelongsTo(Opponent(Us), PieceOn(square)); };
    // Without the column tests a capture would wrap around: for a white pawn on a4, 32, `ahead` is
    // 24 and one to its left is 23, which is h6.
    if (Column(from) > 0 && holdsEnemy(ahead + stLeft)) TryMove<Us>(from, ahead + stLeft, from);
    if (Column(from) < 7 && holdsEnemy(ahead + stRight)) TryMove<Us>(from, ahead + stRight, from);

    const TSquare passer = CurrentPosition.EnPassantSquare;
    // A white pawn on e5, 28, beside a black one on d5, 27, lands on 27 - 8 = 19, d6. It passes 27
    // as `extra`, since the pawn it takes is not on the landing square.
    if (rank == 5 && std::abs(from - passer) == 1 && holdsEnemy(passer)) {
        TryMove<Us>(from, passer + Forward(Us), passer);
    }
}

// The square where the king lands is left to the try.
template <TSide Us>
void AddCastling(TSquare king, TSquare corner, int step) {
    if (PieceOn(corner) != PieceOf(Us, pcRook)) return;
    for (TSquare square = king + step; square != corner; square += step) {
        if (!IsEmpty(square)) return;
    }
    // The king may not castle out of check or across an attacked square. On the queen's side the
    // square next to the rook must be empty, but it may be attacked.
    if (IsSafe<Us>(king + step) && IsSafe<Us>(king)) TryMove<Us>(king, king + 2 * step, king);
}

template <TSide Us>
void AddKingMoves(TSquare from) {
    AddSteps<Us>(from, KingSteps(from));
    // AddCastling walks from the king towards the corner, so a right may be set only while the
    // king is on its home square.
    if (KingSideRight(Us)) AddCastling<Us>(from, Relative(Us, sqH1), stRight);
    if (QueenSideRight(Us)) AddCastling<Us>(from, Relative(Us, sqA1), stLeft);
}

template <TSide Us>
void Generate(TSquare first, TSquare last) {
    for (TSquare from = first; Us == sdWhite ? from <= last : from >= last; from += Sign(Us)) {
        if (!BelongsTo(Us, PieceOn(from))) continue;
        switch (PieceOn(from)) {
            case PieceOf(Us, pcPawn): AddPawnMoves<Us>(from); break;
            case PieceOf(Us, pcKnight): AddSteps<Us>(from, KnightSteps(from)); break;
            case PieceOf(Us, pcBishop): AddRays<Us>(from, {stUpRight, stUpLeft, stDownRight, stDownLeft}); break;
            case PieceOf(Us, pcRook): AddRays<Us>(from, {stUp, stDown, stLeft, stRight}); break;
            case PieceOf(Us, pcQueen):
                AddRays<Us>(from, {stUpRight, stUpLeft, stDownRight, stDownLeft, stUp, stDown, stLeft, stRight});
                break;
            case PieceOf(Us, pcKing): AddKingMoves<Us>(from); break;
        }
    }
}

}  // namespace

void GenerateWhiteMoves(TSquare first, TSquare last) { Generate<sdWhite>(first, last); }
void GenerateBlackMoves(TSquare first, TSquare last) { Generate<sdBlack>(first, last); }

void GenerateLegalMoves(TSide side) {
    MoveList.Count = 0;
    BuildAttackMap(Opponent(side));
    side == sdWhite ? GenerateWhiteMoves(sqA8, sqH1) : GenerateBlackMoves(sqH1, sqA8);
}

void GeneratePieceMoves(TSide side, TSquare from) {
    MoveList.Count = 0;
    BuildAttackMap(Opponent(side));
    GenerateMoves(side, from, from);
}

bool FindTargetMove(TSquare to, TSquare& extra) {
    const TMoveEntry* move = std::ranges::find(MoveList, to, &TMoveEntry::ToSquare);
    // `extra` keeps its old value when there is no such move.
    if (move == MoveList.end()) return false;
    extra = move->ExtraSquare;
    return true;
}

bool HasLegalMove(TSide side) {
    GenerateLegalMoves(side);
    return MoveList.Count > 0;
}
