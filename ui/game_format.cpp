/*
 * Turns a game into bytes and back. Decoding trusts nothing in the file: it checks the header,
 * then plays every half-move from the start position through the engine's own move generator, and
 * throws at the first that does not fit. That replay borrows the engine's global position and move
 * list, so it must not run during a search.
 */
#include "ui/game_format.h"

#include <string>

#include "engine/make_move.h"
#include "engine/move_generation.h"
#include "engine/position.h"

namespace {

// Lowest byte first: 200 is written as C8 00 00 00.
void AppendInteger(TBytes& bytes, std::int32_t value) {
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<std::uint8_t>(value >> shift));
}

// Also shortens the caller's span, so successive calls walk through the file.
std::uint8_t TakeByte(std::span<const std::uint8_t>& bytes) {
    if (bytes.empty()) throw TInvalidGame("le fichier est incomplet");
    const std::uint8_t byte = bytes.front();
    bytes = bytes.subspan(1);
    return byte;
}

std::int32_t TakeInteger(std::span<const std::uint8_t>& bytes) {
    // Unsigned, so that a top byte of 80 or more can be shifted in without overflowing; the cast
    // then restores negative values.
    std::uint32_t value = 0;
    for (int shift = 0; shift < 32; shift += 8) value |= std::uint32_t{TakeByte(bytes)} << shift;
    return static_cast<std::int32_t>(value);
}

// Reads the board before the move is made, when the moving piece is still on FromSquare. A
// promotion may leave any of four pieces, but only in the mover's colour.
bool LeavesRightPiece(TSide side, const TRecordEntry& entry) {
    if (!IsPromotion(entry.FromSquare, entry.ToSquare)) return entry.Piece == PieceOn(entry.FromSquare);
    return entry.Piece == PieceOf(side, pcQueen) || entry.Piece == PieceOf(side, pcRook) ||
           entry.Piece == PieceOf(side, pcBishop) || entry.Piece == PieceOf(side, pcKnight);
}

bool IsLegal(TSide side, const TRecordEntry& entry) {
    // The number comes straight from the file, so its range is checked before it is used as a
    // square. ToSquare needs no such test, as it is only looked up among the generated moves.
    if (entry.FromSquare < sqA8 || entry.FromSquare > sqH1) return false;
    GeneratePieceMoves(side, entry.FromSquare);
    TSquare extra = sqNone;
    return FindTargetMove(entry.ToSquare, extra) && entry.ExtraSquare == extra && LeavesRightPiece(side, entry);
}

// The rules work on the engine's one position and move list, which this gives back as they were.
struct TBorrowedEngine {
    TPosition Position = CurrentPosition;
    TMoveList Moves = MoveList;

    // Being a destructor, it also runs when an illegal half-move throws.
    ~TBorrowedEngine() {
        CurrentPosition = Position;
        MoveList = Moves;
    }
};

void CheckHalfMoves(const std::vector<TRecordEntry>& halfMoves) {
    const TBorrowedEngine borrowed;
    CurrentPosition = StartPosition;
    int made = 0;
    for (const TRecordEntry& entry : halfMoves) {
        // The parity of the moves already made gives the side: 0 made means white, 1 means black.
        if (!IsLegal(SideToMoveAfter(made), entry)) {
            throw TInvalidGame("le demi-coup n° " + std::to_string(made + 1) + " n'est pas légal");
        }
        MakeRecordedMove(entry);
        ++made;
    }
}

}  // namespace

// The size is 9 + 16 bytes per half-move, so a full record of 200 takes 3209, which is
// MaxGameFileSize.
TBytes EncodeGame(const TSavedGame& game) {
    TBytes bytes{game.UserSide == sdWhite};
    AppendInteger(bytes, game.RecordPos);
    AppendInteger(bytes, static_cast<std::int32_t>(game.HalfMoves.size()));
    for (const auto& [from, to, extra, piece] : game.HalfMoves) {
        for (const std::int32_t field : {from, to, extra, piece}) AppendInteger(bytes, field);
    }
    return bytes;
}

TSavedGame DecodeGame(std::span<const std::uint8_t> bytes) {
    const std::uint8_t playsWhite = TakeByte(bytes);
    const std::int32_t position = TakeInteger(bytes);
    const std::int32_t count = TakeInteger(bytes);
    if (playsWhite > 1) throw TInvalidGame("la couleur du joueur n'est pas valide");
    // Checked before the vector is allocated, so a corrupt count cannot ask for a huge or negative
    // size.
    if (count < 0 || count > MaxHalfMoves) throw TInvalidGame("le nombre de demi-coups n'est pas valide");
    if (position < 0 || position > count) throw TInvalidGame("la position dans la partie n'est pas valide");

    TSavedGame game{playsWhite ? sdWhite : sdBlack, position, std::vector<TRecordEntry>(count)};
    for (auto& [from, to, extra, piece] : game.HalfMoves) {
        for (std::int32_t* field : {&from, &to, &extra, &piece}) *field = TakeInteger(bytes);
    }
    // Bytes after the last half-move are ignored.
    CheckHalfMoves(game.HalfMoves);
    return game;
}
