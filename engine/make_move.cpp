/*
 * Plays a move on CurrentPosition, keeping the board, Material, king squares, castling rights and
 * en passant square in step. Make does the part common to all pieces and then hands pawns, rooks
 * and kings to their own finishing steps. Legality is not tested and nothing is recorded for
 * undoing, so a caller that wants to go back must save the position first.
 */
#include "engine/make_move.h"

#include "engine/position.h"
#include "engine/steps.h"

namespace {

// Called with the square a rook leaves and with the square of any arrival; squares other than the
// corners change nothing.
void ClearCornerRight(TSquare square) {
    switch (square) {
        case sqA1: CurrentPosition.WhiteQueenSideRight = false; break;
        case sqH1: CurrentPosition.WhiteKingSideRight = false; break;
        case sqA8: CurrentPosition.BlackQueenSideRight = false; break;
        case sqH8: CurrentPosition.BlackKingSideRight = false; break;
    }
}

template <TSide Us>
void FinishPawnMove(TSquare from, TSquare to) {
    if (RelativeRank(Us, to) == 8) {
        PieceOn(to) = PieceOf(Us, pcQueen);
        // Not a recount, which would lose the zero point that a search has set at its root.
        CurrentPosition.Material += PieceValue[PieceOf(Us, pcQueen)] - PieceValue[PieceOf(Us, pcPawn)];
    } else if (to - from == 2 * Forward(Us)) {
        // This is the square of the pawn itself, not the one it passed over; the attack map relies
        // on that.
        CurrentPosition.EnPassantSquare = static_cast<std::int8_t>(to);
    }
}

template <TSide Us>
void MoveCastlingRook(TSquare from, TSquare to) {
    PieceOn(Relative(Us, from)) = pcEmpty;
    PieceOn(Relative(Us, to)) = PieceOf(Us, pcRook);
    Castled(Us) = true;
}

template <TSide Us>
void FinishKingMove(TSquare from, TSquare to) {
    KingSquare(Us) = static_cast<std::int8_t>(to);
    // A king that starts elsewhere has already lost its rights. From e1, reaching g1 or c1 takes
    // two columns, so it can only be castling.
    if (from != Relative(Us, sqE1)) return;
    KingSideRight(Us) = false;
    QueenSideRight(Us) = false;
    if (to == Relative(Us, sqG1)) MoveCastlingRook<Us>(sqH1, sqF1);
    if (to == Relative(Us, sqC1)) MoveCastlingRook<Us>(sqA1, sqD1);
}

template <TSide Us>
void Make(TSquare from, TSquare to, TSquare extra) {
    const TPieceCode piece = PieceOn(from);
    // The captured values must be read before the board is overwritten. They are subtracted
    // without regard to side, so PieceValue has to carry the sign of the colour.
    CurrentPosition.Material -= PieceValue[PieceOn(to)];
    // An ordinary move passes `extra` equal to `from`. When white takes en passant from e5 to d6,
    // `extra` is d5, where the captured pawn stands.
    if (extra != from) CurrentPosition.Material -= PieceValue[PieceOn(extra)];
    PieceOn(to) = piece;
    PieceOn(from) = pcEmpty;
    PieceOn(extra) = pcEmpty;
    // Must come before the switch, where a double pawn step sets it anew.
    CurrentPosition.EnPassantSquare = sqNone;
    ClearCornerRight(to);  // a captured rook takes its right with it

    switch (piece) {
        case PieceOf(Us, pcPawn): FinishPawnMove<Us>(from, to); break;
        case PieceOf(Us, pcRook): ClearCornerRight(from); break;
        case PieceOf(Us, pcKing): FinishKingMove<Us>(from, to); break;
    }
}

}  // namespace

void MakeWhiteMove(TSquare from, TSquare to, TSquare extra) { Make<sdWhite>(from, to, extra); }
void MakeBlackMove(TSquare from, TSquare to, TSquare extra) { Make<sdBlack>(from, to, extra); }

// The piece on `from` decides the side, so this must be called before the board changes; an empty
// square would count as black.
void MakeMove(TSquare from, TSquare to, TSquare extra) {
    BelongsTo(sdWhite, PieceOn(from)) ? MakeWhiteMove(from, to, extra) : MakeBlackMove(from, to, extra);
}

// Also to be asked before the move is made. Either end row will do, since a pawn never moves back
// to its own.
bool IsPromotion(TSquare from, TSquare to) { return Kind(PieceOn(from)) == pcPawn && (Row(to) == 0 || Row(to) == 7); }
