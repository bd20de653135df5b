// The form in which the opening lines are stored: one letter a square. The build writes them so from openings.txt.
#pragma once

#include <array>
#include <string_view>

constexpr int BookLineCount = 2367;
constexpr int MinBookHalfMoves = 2;
constexpr int MaxBookHalfMoves = 12;

// In line number k, square s is written as letter s + LineShift(k), both letters and squares counted from 0.
inline constexpr std::string_view StoredBookAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789!#$%&()*+,-.:;=";

constexpr int LineShiftPeriod = 14;
constexpr int LineShift(int lineNumber) { return lineNumber % LineShiftPeriod; }

static_assert(StoredBookAlphabet.size() == 77);
static_assert(63 + LineShiftPeriod - 1 < StoredBookAlphabet.size(), "no line may need the letter drawn at start-up");

extern const std::array<std::string_view, BookLineCount> StoredBookLines;
