// The position that the game and the search work on, and its short history.
#pragma once

#include <array>
#include <cstdint>

#include "engine/board.h"

// A move is never undone: the whole record is copied back instead. The callers know whose turn it is.
struct TPosition {
    TBoard Board;
    bool WhiteKingSideRight;
    bool WhiteQueenSideRight;
    bool BlackKingSideRight;
    bool BlackQueenSideRight;
    bool WhiteCastled;
    bool BlackCastled;
    std::int8_t EnPassantSquare;  // where the pawn stands that has just advanced two squares, or sqNone
    std::int32_t Material;        // white minus black; during a search, the change since its root
    std::int8_t WhiteKingSquare;
    std::int8_t BlackKingSquare;

    bool operator==(const TPosition&) const = default;
};

// clang-format off
inline constexpr TBoard InitialBoard{
    -pcRook, -pcKnight, -pcBishop, -pcQueen, -pcKing, -pcBishop, -pcKnight, -pcRook,
    -pcPawn, -pcPawn,   -pcPawn,   -pcPawn,  -pcPawn, -pcPawn,   -pcPawn,   -pcPawn,
     0,       0,         0,         0,        0,       0,         0,         0,
     0,       0,         0,         0,        0,       0,         0,         0,
     0,       0,         0,         0,        0,       0,         0,         0,
     0,       0,         0,         0,        0,       0,         0,         0,
     pcPawn,  pcPawn,    pcPawn,    pcPawn,   pcPawn,  pcPawn,    pcPawn,    pcPawn,
     pcRook,  pcKnight,  pcBishop,  pcQueen,  pcKing,  pcBishop,  pcKnight,  pcRook,
};

inline constexpr TPerPiece<std::int16_t> PieceValue{
//  pawn  rook  knight bishop queen  king  empty  king  queen bishop knight rook  pawn
    -110, -500, -400,  -400,  -1050, 0,    0,     0,    1050, 400,   400,   500,  110,
};
// clang-format on

inline constexpr TPosition StartPosition{
    .Board = InitialBoard,
    .WhiteKingSideRight = true,
    .WhiteQueenSideRight = true,
    .BlackKingSideRight = true,
    .BlackQueenSideRight = true,
    .WhiteCastled = false,
    .BlackCastled = false,
    .EnPassantSquare = sqNone,
    .Material = 0,
    .WhiteKingSquare = sqE1,
    .BlackKingSquare = sqE8,
};

inline TPosition CurrentPosition;
inline TPosition DisplayPosition;                 // the one on the screen, which a search leaves alone
inline std::array<TPosition, 9> PositionHistory;  // newest first; unused entries are empty boards

// The fields of CurrentPosition, by square and by side.
inline TPieceCode& PieceOn(TSquare square) { return CurrentPosition.Board[square]; }
inline bool IsEmpty(TSquare square) { return PieceOn(square) == pcEmpty; }

inline std::int8_t& KingSquare(TSide side) {
    return side == sdWhite ? CurrentPosition.WhiteKingSquare : CurrentPosition.BlackKingSquare;
}
inline bool& KingSideRight(TSide side) {
    return side == sdWhite ? CurrentPosition.WhiteKingSideRight : CurrentPosition.BlackKingSideRight;
}
inline bool& QueenSideRight(TSide side) {
    return side == sdWhite ? CurrentPosition.WhiteQueenSideRight : CurrentPosition.BlackQueenSideRight;
}
inline bool& Castled(TSide side) {
    return side == sdWhite ? CurrentPosition.WhiteCastled : CurrentPosition.BlackCastled;
}

// Sets `position` and DisplayPosition to the start position, empties the history and reloads the opening book.
void InitPosition(TPosition& position);

// Makes CurrentPosition the newest entry of PositionHistory and drops the oldest.
void PushPositionHistory();

// Sets Material to the full balance of the board.
void RecountMaterial();
