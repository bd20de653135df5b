// Positions and moves as short texts, for the tests.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "engine/make_move.h"
#include "engine/move_generation.h"
#include "engine/notation.h"
#include "engine/position.h"
#include "tools/fen.h"

inline constexpr const char* StartFen = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -";

// Returns the side to move.
inline TSide SetPosition(const std::string& fen) {
    std::istringstream fields(fen);
    return LoadFen(fields);
}

inline std::vector<std::string> Words(const std::string& text) {
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), {}};
}

inline void AppendWord(std::string& text, const std::string& word) { text += (text.empty() ? "" : " ") + word; }

// "e2e3 e2e4"
inline std::string ListedMoves() {
    std::string text;
    for (const TMoveEntry& move : MoveList) AppendWord(text, SquaresToText(move.FromSquare, move.ToSquare));
    return text;
}

// Makes a move such as "e2e4" and returns its extra square. Throws if it is not legal for that side.
inline TSquare MakeLegalMove(TSide side, const std::string& move) {
    TSquare extra = sqNone;
    GeneratePieceMoves(side, FromOf(move));
    if (!FindTargetMove(ToOf(move), extra)) throw std::runtime_error("illegal move " + move);
    MakeMove(FromOf(move), ToOf(move), extra);
    return extra;
}

// Sets the position, makes the moves and returns the side to move.
inline TSide SetPosition(const std::string& fen, const std::string& moves) {
    TSide side = SetPosition(fen);
    for (const std::string& move : Words(moves)) {
        MakeLegalMove(side, move);
        side = Opponent(side);
    }
    return side;
}
