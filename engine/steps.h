// How the pieces step across the board. The order of the steps is the order of the generated moves, on which play
// depends.
#pragma once

#include <algorithm>
#include <array>
#include <span>

#include "engine/board.h"

// Differences of squares, with rank 8 up and file a to the left.
enum : int {
    stUpLeft = -9,
    stUp = -8,
    stUpRight = -7,
    stLeft = -1,
    stRight = 1,
    stDownLeft = 7,
    stDown = 8,
    stDownRight = 9,
};

constexpr int Forward(TSide side) { return side == sdWhite ? stUp : stDown; }

// Whether a king's step or a knight's jump neither leaves the board nor wraps around to its other edge.
constexpr bool StaysOnBoard(TSquare from, int step) {
    const TSquare to = from + step;
    const int columns = Column(to) - Column(from);
    return to >= sqA8 && to <= sqH1 && columns >= -2 && columns <= 2;
}

inline constexpr auto RayLengths = [] {
    TPerSquare<std::array<std::int8_t, stDownRight - stUpLeft + 1>> lengths{};
    for (TSquare from = sqA8; from <= sqH1; ++from) {
        for (const int step : {stUpLeft, stUp, stUpRight, stLeft, stRight, stDownLeft, stDown, stDownRight}) {
            for (TSquare square = from; StaysOnBoard(square, step); square += step) ++lengths[from][step - stUpLeft];
        }
    }
    return lengths;
}();

// The number of squares between `from` and the edge of the board.
constexpr int RayLength(TSquare from, int step) { return RayLengths[from][step - stUpLeft]; }

// Each list goes once around the piece and then starts again. The steps that stay on the board are one stretch of
// that circle, so they can be read from index First to index Last without wrapping and without a bounds test.
inline constexpr std::array KingOffsets{-8, -9, -1, 7, 8, 9, 1, -7, -8, -9, -1};
inline constexpr std::array KnightOffsets{-17, -10, 6, 15, 17, 10, -6, -15, -17, -10, 6, 15, 17};

using TRunTable = TPerSquare<std::int8_t>;

consteval TRunTable RunStarts(std::span<const int> offsets) {
    TRunTable first{};
    for (TSquare square = sqA8; square <= sqH1; ++square) {
        for (std::int8_t i = 1; i < 8; ++i) {
            if (StaysOnBoard(square, offsets[i]) && !StaysOnBoard(square, offsets[i - 1])) first[square] = i;
        }
    }
    return first;
}

consteval TRunTable RunEnds(std::span<const int> offsets) {
    TRunTable last = RunStarts(offsets);
    for (TSquare square = sqA8; square <= sqH1; ++square) {
        const auto steps =
            std::ranges::count_if(offsets.first(8), [=](int step) { return StaysOnBoard(square, step); });
        last[square] = static_cast<std::int8_t>(last[square] + steps - 1);
    }
    return last;
}

inline constexpr TRunTable KingFirst = RunStarts(KingOffsets);
inline constexpr TRunTable KingLast = RunEnds(KingOffsets);
inline constexpr TRunTable KnightFirst = RunStarts(KnightOffsets);
inline constexpr TRunTable KnightLast = RunEnds(KnightOffsets);

constexpr std::span<const int> KingSteps(TSquare from) {
    return {KingOffsets.data() + KingFirst[from], KingOffsets.data() + KingLast[from] + 1};
}

constexpr std::span<const int> KnightSteps(TSquare from) {
    return {KnightOffsets.data() + KnightFirst[from], KnightOffsets.data() + KnightLast[from] + 1};
}
