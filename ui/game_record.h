// Every half-move of the game, from the start position.
#pragma once

#include <array>
#include <cstdint>

#include "engine/board.h"

struct TRecordEntry {
    std::int32_t FromSquare;
    std::int32_t ToSquare;
    std::int32_t ExtraSquare;  // as in TMoveEntry
    std::int32_t Piece;        // on ToSquare after the move, so it tells what a pawn was promoted to

    bool operator==(const TRecordEntry&) const = default;
};

constexpr int MaxHalfMoves = 200;
constexpr const char* RecordFullMessage = "La partie a atteint la limite de 200 demi-coups.";

inline std::array<TRecordEntry, MaxHalfMoves> GameRecord;
inline int RecordCount;  // the half-moves in the record
inline int RecordPos;    // those of them that lead to the position on the board

constexpr TSide SideToMoveAfter(int halfMoves) { return halfMoves % 2 == 0 ? sdWhite : sdBlack; }

inline bool CanStepBack() { return RecordPos > 0; }
inline bool CanStepOn() { return RecordPos < RecordCount; }
inline bool CanRecordMove() { return RecordPos < MaxHalfMoves; }

// Records the move just made on CurrentPosition, in place of all that followed RecordPos.
void RecordMove(TSquare from, TSquare to, TSquare extra);

// Makes the entry's move on CurrentPosition.
void MakeRecordedMove(const TRecordEntry& entry);

// Plays the first `count` half-moves on CurrentPosition, which InitPosition has just reset, and shows the result.
void ReplayRecord(int count);
