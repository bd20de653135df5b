/*
 * Turns the first four fields of a FEN into the engine's global CurrentPosition and hands back the
 * side to move. LoadFen reads the fields, clears the position and lets the helpers fill it in a
 * fixed order: pieces, kings, castling rights, en passant, material. Later steps look at what
 * earlier ones stored. A failed check throws through Require and can leave CurrentPosition partly
 * filled.
 */
#include "tools/fen.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <string>

#include "engine/attack.h"
#include "engine/notation.h"
#include "engine/steps.h"

namespace {

void Require(bool condition, const char* otherwise) {
    if (!condition) throw std::runtime_error(otherwise);
}

TSide SideOfLetter(char letter) { return std::isupper(static_cast<unsigned char>(letter)) ? sdWhite : sdBlack; }

TPieceCode PieceOfLetter(char letter) {
    const auto index = std::string_view("KQBNRPkqbnrp").find(letter);
    Require(index != std::string_view::npos, "unknown piece letter");
    // The letters follow the order of the piece codes from pcKing on, once per colour. For 'n' the
    // index is 9, and 9 % 6 = 3 gives the same kind as 'N' at 3.
    return PieceOf(SideOfLetter(letter), static_cast<TPieceCode>(pcKing + index % 6));
}

void PlacePieces(const std::string& field) {
    int row = 0;
    int column = 0;
    for (const char letter : field) {
        if (letter == '/') {
            Require(column == 8, "a rank must have eight squares");
            ++row;
            column = 0;
        } else if (letter >= '1' && letter <= '8') {
            // A run of empty squares may overshoot, as "p8" does with 9 columns; the count at the
            // next '/' or at the end catches it.
            column += letter - '0';
        } else {
            Require(IsOnBoard(row, column), "a piece is off the board");
            PieceOn(SquareAt(row, column++)) = PieceOfLetter(letter);
        }
    }
    Require(row == 7 && column == 8, "the board must have eight ranks of eight squares");
}

void FindKing(TSide side) {
    const TBoard& board = CurrentPosition.Board;
    Require(std::ranges::count(board, PieceOf(side, pcKing)) == 1, "each side must have one king");
    KingSquare(side) = static_cast<std::int8_t>(std::ranges::find(board, PieceOf(side, pcKing)) - board.begin());
}

void GrantRights(const std::string& field) {
    if (field == "-") return;
    for (const char letter : field) {
        const TSide side = SideOfLetter(letter);
        const TPieceCode wing = Kind(PieceOfLetter(letter));
        // The king must stand on its home square, so FindKing has to run for both sides first.
        Require((wing == pcKing || wing == pcQueen) && KingSquare(side) == Relative(side, sqE1), "bad castling right");
        (wing == pcKing ? KingSideRight(side) : QueenSideRight(side)) = true;
    }
}

// FEN names the square that the pawn passed over; the engine, the one where it stands.
TSquare PassingPawn(const std::string& field, TSide owner) {
    if (field == "-") return sqNone;
    const TSquare passed = TextToSquare(field);
    // After e2e4 the field is "e3" and the owner White: e3 is on its third rank, and one step
    // forward a white pawn must stand on e4, which is returned. The sqNone test comes first, so
    // that the board is not indexed with it.
    Require(passed != sqNone && RelativeRank(owner, passed) == 3 &&
                PieceOn(passed + Forward(owner)) == PieceOf(owner, pcPawn),
            "bad en passant square");
    return passed + Forward(owner);
}

}  // namespace

TSide LoadFen(std::istream& fields) {
    std::string pieces, side, rights, passed;
    fields >> pieces >> side >> rights >> passed;
    Require(!fields.fail(), "a position has four fields");
    Require(side == "w" || side == "b", "the side to move must be w or b");
    const TSide sideToMove = side == "w" ? sdWhite : sdBlack;

    // PlacePieces writes only the occupied squares and GrantRights only the rights that are given,
    // so nothing may remain from an earlier position.
    CurrentPosition = {};
    PlacePieces(pieces);
    FindKing(sdWhite);
    FindKing(sdBlack);
    GrantRights(rights);
    // The pawn that has just passed belongs to the side that is not to move.
    CurrentPosition.EnPassantSquare = static_cast<std::int8_t>(PassingPawn(passed, Opponent(sideToMove)));
    RecountMaterial();
    Require(!InCheck(Opponent(sideToMove)), "the side that is not to move is in check");
    return sideToMove;
}
