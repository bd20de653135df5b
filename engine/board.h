// The vocabulary of the engine: squares, sides and pieces.
#pragma once

#include <array>
#include <cstdint>

// Row * 8 + column, where row 0 is rank 8 and column 0 is file a.
using TSquare = int;

// clang-format off
enum : TSquare {
    sqNone = -1,
    sqA8, sqB8, sqC8, sqD8, sqE8, sqF8, sqG8, sqH8,
    sqA7, sqB7, sqC7, sqD7, sqE7, sqF7, sqG7, sqH7,
    sqA6, sqB6, sqC6, sqD6, sqE6, sqF6, sqG6, sqH6,
    sqA5, sqB5, sqC5, sqD5, sqE5, sqF5, sqG5, sqH5,
    sqA4, sqB4, sqC4, sqD4, sqE4, sqF4, sqG4, sqH4,
    sqA3, sqB3, sqC3, sqD3, sqE3, sqF3, sqG3, sqH3,
    sqA2, sqB2, sqC2, sqD2, sqE2, sqF2, sqG2, sqH2,
    sqA1, sqB1, sqC1, sqD1, sqE1, sqF1, sqG1, sqH1,
};
// clang-format on

constexpr int SquareCount = 64;

constexpr int Row(TSquare square) { return square / 8; }
constexpr int Column(TSquare square) { return square % 8; }
constexpr TSquare SquareAt(int row, int column) { return row * 8 + column; }
constexpr bool IsOnBoard(int row, int column) { return row >= 0 && row < 8 && column >= 0 && column < 8; }

enum TSide : std::uint8_t { sdWhite, sdBlack };

constexpr TSide Opponent(TSide side) { return side == sdWhite ? sdBlack : sdWhite; }
constexpr int Sign(TSide side) { return side == sdWhite ? +1 : -1; }

// The square that is to `side` what `square` is to white: Relative(sdBlack, sqE1) is e8.
constexpr TSquare Relative(TSide side, TSquare square) { return side == sdWhite ? square : square ^ sqA1; }

// The rank as `side` counts it, from its own back rank (1) to the one where its pawns promote (8).
constexpr int RelativeRank(TSide side, TSquare square) { return 8 - Row(Relative(side, square)); }

// White pieces are positive and black pieces negative. Game files store these numbers.
using TPieceCode = std::int8_t;

enum : TPieceCode { pcEmpty, pcKing, pcQueen, pcBishop, pcKnight, pcRook, pcPawn };

constexpr TPieceCode PieceOf(TSide side, TPieceCode kind) { return static_cast<TPieceCode>(Sign(side) * kind); }
constexpr TPieceCode Kind(TPieceCode piece) { return static_cast<TPieceCode>(piece < 0 ? -piece : piece); }
constexpr bool BelongsTo(TSide side, TPieceCode piece) { return side == sdWhite ? piece > 0 : piece < 0; }

template <class T>
using TPerSquare = std::array<T, SquareCount>;

// A table indexed by piece code, from the black pawn (-6) to the white pawn (6).
template <class T>
struct TPerPiece {
    std::array<T, 2 * pcPawn + 1> Entries;

    constexpr T& operator[](int piece) { return Entries[piece + pcPawn]; }
    constexpr const T& operator[](int piece) const { return Entries[piece + pcPawn]; }
};

using TBoard = TPerSquare<TPieceCode>;
