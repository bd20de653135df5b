#include "engine/move_generation.h"

#include <algorithm>
#include <cstdlib>

#include "engine/attack.h"
#include "engine/make_move.h"
#include "engine/position.h"
#include "engine/steps.h"

namespace {

struct TGeneration {
    TPosition Backup;
    TSquare From;
};

template <TSide Us>
bool IsSafe(TSquare square) {
    return !SquareAttacked(square, Sign(Us), /*MapValid=*/true);
}

template <TSide Us>
void TryMoveOf(const TGeneration& generation, TSquare to, TSquare extra) {
    MakeMove(generation.From, to, extra);
    if (IsSafe<Us>(KingSquare(Us))) MoveList.Add(generation.From, to, extra);
    CurrentPosition = generation.Backup;
}

constexpr auto TryWhiteMove = TryMoveOf<sdWhite>;
constexpr auto TryBlackMove = TryMoveOf<sdBlack>;

template <TSide Us>
constexpr auto TryMove = Us == sdWhite ? TryWhiteMove : TryBlackMove;

template <TSide Us>
void AddSlidesOf(const TGeneration& generation, int step, int count) {
    for (TSquare to = generation.From + step; count > 0; --count, to += step) {
        if (BelongsTo(Us, PieceOn(to))) return;
        TryMove<Us>(generation, to, generation.From);
        if (!IsEmpty(to)) return;
    }
}

constexpr auto AddWhiteSlides = AddSlidesOf<sdWhite>;
constexpr auto AddBlackSlides = AddSlidesOf<sdBlack>;

template <TSide Us>
void AddRays(const TGeneration& generation, std::initializer_list<int> steps) {
    for (const int step : steps) {
        (Us == sdWhite ? AddWhiteSlides : AddBlackSlides)(generation, step, RayLength(generation.From, step));
    }
}

template <TSide Us>
void AddSteps(const TGeneration& generation, std::span<const int> steps) {
    for (const int step : steps) {
        const TSquare to = generation.From + step;
        if (!BelongsTo(Us, PieceOn(to))) TryMove<Us>(generation, to, generation.From);
    }
}

template <TSide Us>
void AddPawnMoves(const TGeneration& generation) {
    const TSquare from = generation.From;
    const int rank = RelativeRank(Us, from);
    if (rank == 8) return;

    const TSquare ahead = from + Forward(Us);
    if (IsEmpty(ahead)) {
        TryMove<Us>(generation, ahead, from);
        if (rank == 2 && IsEmpty(ahead + Forward(Us))) TryMove<Us>(generation, ahead + Forward(Us), from);
    }

    const auto holdsEnemy = [](TSquare square) { return BelongsTo(Opponent(Us), PieceOn(square)); };
    if (Column(from) > 0 && holdsEnemy(ahead + stLeft)) TryMove<Us>(generation, ahead + stLeft, from);
    if (Column(from) < 7 && holdsEnemy(ahead + stRight)) TryMove<Us>(generation, ahead + stRight, from);

    const TSquare passer = CurrentPosition.EnPassantSquare;
    if (rank == 5 && std::abs(from - passer) == 1 && holdsEnemy(passer)) {
        TryMove<Us>(generation, passer + Forward(Us), passer);
    }
}

// The square where the king lands is left to the try.
template <TSide Us>
void AddCastling(const TGeneration& generation, TSquare corner, int step) {
    const TSquare king = generation.From;
    if (PieceOn(corner) != PieceOf(Us, pcRook)) return;
    for (TSquare square = king + step; square != corner; square += step) {
        if (!IsEmpty(square)) return;
    }
    if (IsSafe<Us>(king + step) && IsSafe<Us>(king)) TryMove<Us>(generation, king + 2 * step, king);
}

template <TSide Us>
void AddKingMoves(const TGeneration& generation) {
    AddSteps<Us>(generation, KingSteps(generation.From));
    if (KingSideRight(Us)) AddCastling<Us>(generation, Relative(Us, sqH1), stRight);
    if (QueenSideRight(Us)) AddCastling<Us>(generation, Relative(Us, sqA1), stLeft);
}

template <TSide Us>
void Generate(TSquare first, TSquare last) {
    TGeneration generation{CurrentPosition, first};
    for (TSquare& from = generation.From; Us == sdWhite ? from <= last : from >= last; from += Sign(Us)) {
        switch (PieceOn(from)) {
            case PieceOf(Us, pcPawn): AddPawnMoves<Us>(generation); break;
            case PieceOf(Us, pcKnight): AddSteps<Us>(generation, KnightSteps(from)); break;
            case PieceOf(Us, pcBishop): AddRays<Us>(generation, {stUpRight, stUpLeft, stDownRight, stDownLeft}); break;
            case PieceOf(Us, pcRook): AddRays<Us>(generation, {stUp, stDown, stLeft, stRight}); break;
            case PieceOf(Us, pcQueen):
                AddRays<Us>(generation, {stUpRight, stUpLeft, stDownRight, stDownLeft, stUp, stDown, stLeft, stRight});
                break;
            case PieceOf(Us, pcKing): AddKingMoves<Us>(generation); break;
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
    if (move == MoveList.end()) return false;
    extra = move->ExtraSquare;
    return true;
}

bool HasLegalMove(TSide side) {
    GenerateLegalMoves(side);
    return MoveList.Count > 0;
}
