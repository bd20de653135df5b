// The opening book. Games and lines are handled as square names, four characters a half-move: "e2e4e7e5".
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/board.h"
#include "engine/book_code.h"

inline std::string BookAlphabet;
inline std::array<std::string_view, BookLineCount> BookLines;  // still coded; line number 1 comes first

// The continuations that the last lookup found, one for each line that gives one; any beyond the limit are dropped.
constexpr int MaxBookCandidates = 1500;
inline std::array<TSquare, MaxBookCandidates> BookCandidateFrom;
inline std::array<TSquare, MaxBookCandidates> BookCandidateTo;
inline int BookCandidateCount;

// Completes StoredBookAlphabet with one drawn letter. Called before the generator is seeded, it always draws the same.
void BuildBookAlphabet();

void LoadOpeningBook();

// Replaces `line` by the square names of that line of the book, counted from 1.
void DecodeBookLine(int lineNumber, std::string& line);

// Draws one of the half-moves with which the book continues `game`, in whatever order each side played its moves.
// The caller checks that it is legal. Without any, returns false and leaves `from` and `to` alone.
bool FindBookMove(std::string_view game, TSquare& from, TSquare& to);
