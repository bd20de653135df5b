// Squares, moves and numbers as text.
#pragma once

#include <cassert>
#include <string>
#include <string_view>

#include "engine/board.h"

inline constexpr std::string_view FileLetters = "abcdefgh";  // by column
inline constexpr std::string_view RankDigits = "87654321";   // by row

// "e2"
inline std::string SquareToText(TSquare square) {
    assert(square >= sqA8 && square <= sqH1);
    return {FileLetters[Column(square)], RankDigits[Row(square)]};
}

// sqNone if the text is not a square's name.
constexpr TSquare TextToSquare(std::string_view text) {
    if (text.size() != 2) return sqNone;
    const auto column = FileLetters.find(text[0]);
    const auto row = RankDigits.find(text[1]);
    if (column == std::string_view::npos || row == std::string_view::npos) return sqNone;
    return SquareAt(static_cast<int>(row), static_cast<int>(column));
}

// "e2e4"
inline std::string SquaresToText(TSquare from, TSquare to) { return SquareToText(from) + SquareToText(to); }

// The two squares of such a text.
constexpr TSquare FromOf(std::string_view halfMove) { return TextToSquare(halfMove.substr(0, 2)); }
constexpr TSquare ToOf(std::string_view halfMove) { return TextToSquare(halfMove.substr(2, 2)); }

constexpr bool IsHalfMoveText(std::string_view text) {
    return text.size() == 4 && FromOf(text) != sqNone && ToOf(text) != sqNone;
}

// "e2-e4" or "Cf3xe5", with the French piece letters, for a move not yet made on CurrentPosition.
std::string MoveToText(TSquare from, TSquare to);

// "12 345". A blank goes before every full group of three, the first too: " 123 456".
std::string IntToGroupedText(int number);

// Five decimals at most, without trailing zeros, and with a point whatever the locale.
std::string RealToText(float number);
