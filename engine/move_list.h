// Generated moves, and the one list that every generation appends to.
#pragma once

#include <array>
#include <cassert>
#include <cstdint>

#include "engine/board.h"

struct TMoveEntry {
    std::int16_t FromSquare;
    std::int16_t ToSquare;     // for castling, the king's
    std::int16_t ExtraSquare;  // the pawn taken en passant; for every other move, FromSquare again
    std::int16_t Score;        // written and read only to order the moves
};

constexpr int MaxMoves = 256;  // no legal position has more than 218

struct TMoveList {
    std::array<TMoveEntry, MaxMoves> Moves;
    int Count;

    void Add(TSquare from, TSquare to, TSquare extra) {
        assert(Count < MaxMoves);
        Moves[Count++] = {static_cast<std::int16_t>(from), static_cast<std::int16_t>(to),
                          static_cast<std::int16_t>(extra), 0};
    }

    TMoveEntry* begin() { return Moves.data(); }
    TMoveEntry* end() { return Moves.data() + Count; }
    const TMoveEntry* begin() const { return Moves.data(); }
    const TMoveEntry* end() const { return Moves.data() + Count; }
};

inline TMoveList MoveList;
