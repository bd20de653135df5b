/*
 * Decides whether a square is attacked in two stages. BuildMap first marks in the shared AttackMap
 * what one side's pieces could reach, which is more than they do reach, since rays run on through
 * the defender's pieces. SquareAttacked then reads the marks of one square, and ConfirmAttack
 * looks outward from it on the real board for just the kinds of attacker marked. A missing mark
 * settles the answer at once; a mark is only a reason to look.
 */
#include "engine/attack.h"

#include <algorithm>
#include <cstdlib>

#include "engine/position.h"
#include "engine/square_set.h"
#include "engine/steps.h"

namespace {

void MarkAttack(TSquare square, std::uint8_t bits) { AttackMap[square] |= bits; }

// A ray ends on a piece of its own colour, except on the pawn that a capture en passant could take off the line.
template <TSide Us>
void MarkRayOf(TSquare from, int step, int count, std::uint8_t bit) {
    // The square is marked before the test, so a ray includes the piece of its own colour that
    // ends it: a king must not take a defended piece. A count of 0 marks nothing.
    for (TSquare square = from; square != from + count * step;) {
        square += step;
        MarkAttack(square, bit);
        if (BelongsTo(Us, PieceOn(square)) && square != CurrentPosition.EnPassantSquare) return;
    }
}

constexpr auto MarkWhiteRay = MarkRayOf<sdWhite>;
constexpr auto MarkBlackRay = MarkRayOf<sdBlack>;

template <TSide Us>
constexpr auto MarkRay = Us == sdWhite ? MarkWhiteRay : MarkBlackRay;

template <TSide Us>
void MarkToEdge(TSquare from, int step, std::uint8_t bit) {
    MarkRay<Us>(from, step, RayLength(from, step), bit);
}

template <TSide Us>
void MarkDiagonals(TSquare from) {
    // Upward steps lead to lower square numbers, so the slider has the higher one. A bishop on c1
    // (58) marks d2 (51) as attacked from higher.
    MarkToEdge<Us>(from, stUpRight, amDiagonalFromHigher);
    MarkToEdge<Us>(from, stUpLeft, amDiagonalFromHigher);
    MarkToEdge<Us>(from, stDownRight, amDiagonalFromLower);
    MarkToEdge<Us>(from, stDownLeft, amDiagonalFromLower);
}

template <TSide Us>
void MarkLines(TSquare from) {
    MarkToEdge<Us>(from, stUp, amLineFromHigher);
    MarkToEdge<Us>(from, stDown, amLineFromLower);
    MarkToEdge<Us>(from, stLeft, amLineFromHigher);
    MarkToEdge<Us>(from, stRight, amLineFromLower);
}

template <TSide Us>
void MarkPawnCaptures(TSquare from) {
    // Only the two captures are marked, not the push. The ray length keeps a pawn on the a- or
    // h-file from wrapping round to the opposite edge.
    for (const int step : {Forward(Us) + stLeft, Forward(Us) + stRight}) {
        if (RayLength(from, step) > 0) MarkAttack(from + step, amPawn);
    }
}

// There is no edge test here, so the list must hold only steps that stay on the board from this
// square.
void MarkSteps(TSquare from, std::span<const int> steps, std::uint8_t bit) {
    for (const int step : steps) MarkAttack(from + step, bit);
}

template <TSide Us>
void BuildMap() {
    AttackMap = {};
    for (TSquareSet pieces = SquaresOf(Us); pieces != 0;) {
        const TSquare from = TakeFirst(pieces);
        switch (PieceOn(from)) {
            case PieceOf(Us, pcPawn): MarkPawnCaptures<Us>(from); break;
            case PieceOf(Us, pcKnight): MarkSteps(from, KnightSteps(from), amKnight); break;
            case PieceOf(Us, pcKing): MarkSteps(from, KingSteps(from), amKing); break;
            case PieceOf(Us, pcBishop): MarkDiagonals<Us>(from); break;
            case PieceOf(Us, pcRook): MarkLines<Us>(from); break;
            case PieceOf(Us, pcQueen):
                MarkDiagonals<Us>(from);
                MarkLines<Us>(from);
                break;
        }
    }
}

// A ray without a piece gives pcEmpty, which equals no attacker's code, so callers need no
// separate test.
TPieceCode FirstPieceOnRay(TSquare square, int step) {
    for (int count = RayLength(square, step); count > 0; --count) {
        square += step;
        if (!IsEmpty(square)) return PieceOn(square);
    }
    return pcEmpty;
}

// One mark stands for two directions, so both are tried, and a queen counts as either kind of
// slider.
bool SliderAttacks(TSide attacker, TSquare square, TPieceCode kind, int step, int otherStep) {
    const auto slidesHere = [=](TPieceCode piece) {
        return piece == PieceOf(attacker, kind) || piece == PieceOf(attacker, pcQueen);
    };
    return slidesHere(FirstPieceOnRay(square, step)) || slidesHere(FirstPieceOnRay(square, otherStep));
}

bool KnightAttacks(TSide attacker, TSquare square) {
    return std::ranges::any_of(KnightSteps(square),
                               [=](int step) { return PieceOn(square + step) == PieceOf(attacker, pcKnight); });
}

// Looks backwards along the capture. A white pawn on e4 (36) attacks d5 (27), so from d5 the pawn
// is found one row back and one column to the right.
bool PawnAttacks(TSide attacker, TSquare square) {
    const auto pawnAt = [=](int step) {
        return RayLength(square, step) > 0 && PieceOn(square + step) == PieceOf(attacker, pcPawn);
    };
    return pawnAt(stLeft - Forward(attacker)) || pawnAt(stRight - Forward(attacker));
}

bool KingAttacks(TSide attacker, TSquare square) {
    const TSquare king = KingSquare(attacker);
    return std::abs(Row(king) - Row(square)) <= 1 && std::abs(Column(king) - Column(square)) <= 1;
}

// The rays run opposite to those that set the marks: a slider with the lower number lies above or
// to the left of the square.
bool ConfirmAttack(TSide attacker, TSquare square, std::uint8_t marks) {
    return (marks & amDiagonalFromLower && SliderAttacks(attacker, square, pcBishop, stUpRight, stUpLeft)) ||
           (marks & amDiagonalFromHigher && SliderAttacks(attacker, square, pcBishop, stDownRight, stDownLeft)) ||
           (marks & amLineFromLower && SliderAttacks(attacker, square, pcRook, stUp, stLeft)) ||
           (marks & amLineFromHigher && SliderAttacks(attacker, square, pcRook, stDown, stRight)) ||
           (marks & amKnight && KnightAttacks(attacker, square)) ||  //
           (marks & amPawn && PawnAttacks(attacker, square)) ||      //
           (marks & amKing && KingAttacks(attacker, square));
}

}  // namespace

void BuildWhiteAttackMap() { BuildMap<sdWhite>(); }
void BuildBlackAttackMap() { BuildMap<sdBlack>(); }

// Marks can overstate but not miss an attack. A white rook on a1 marks a8 even past a black knight
// on a4; the look down from a8 then meets the knight first and answers no.
bool SquareAttacked(TSquare square, int defender, bool MapValid) {
    const TSide attacker = defender == Sign(sdBlack) ? sdWhite : sdBlack;
    if (!MapValid) BuildAttackMap(attacker);
    const std::uint8_t marks = AttackMap[square];
    return marks != 0 && ConfirmAttack(attacker, square, marks);
}

bool InCheck(TSide side) { return SquareAttacked(KingSquare(side), Sign(side), /*MapValid=*/false); }
