// Finding one side's pieces without testing the 64 squares one by one, which the processor cannot predict.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

#include "engine/position.h"

using TSquareSet = std::uint64_t;  // bit n for square n

// The piece codes of a row as the eight bytes of a word, file a lowest.
inline std::uint64_t RowAsWord(int row) {
    static_assert(std::endian::native == std::endian::little);
    std::uint64_t word;
    std::memcpy(&word, &PieceOn(SquareAt(row, 0)), sizeof word);
    return word;
}

inline TSquareSet SquaresOf(TSide side) {
    constexpr std::uint64_t SignBits = 0x8080808080808080;
    constexpr std::uint64_t GatherSignBits = 0x0002040810204081;  // a product with it has the eight in its top byte

    TSquareSet squares = 0;
    for (int row = 0; row < 8; ++row) {
        const std::uint64_t pieces = RowAsWord(row);
        const std::uint64_t black = pieces & SignBits;
        // Adding 127 to the low seven bits of a code carries into its sign bit, unless the square is empty.
        const std::uint64_t occupied = ((pieces & ~SignBits) + ~SignBits) & SignBits;
        const std::uint64_t ours = side == sdWhite ? occupied ^ black : black;
        squares |= (ours * GatherSignBits >> 56) << 8 * row;
    }
    return squares;
}

// Remove the lowest or the highest square from a set that is not empty, and return it.
inline TSquare TakeFirst(TSquareSet& squares) {
    const TSquare square = std::countr_zero(squares);
    squares &= squares - 1;
    return square;
}

inline TSquare TakeLast(TSquareSet& squares) {
    const TSquare square = sqH1 - std::countl_zero(squares);
    squares ^= TSquareSet{1} << square;
    return square;
}
