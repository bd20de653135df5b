// The bytes of a game file: the user's colour in one byte, then RecordPos, RecordCount and the four fields of each
// half-move as little-endian 32-bit integers.
#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

#include "platform/files.h"
#include "ui/game_record.h"

constexpr std::size_t MaxGameFileSize = 9 + 16 * MaxHalfMoves;

struct TSavedGame {
    TSide UserSide;
    int RecordPos;
    std::vector<TRecordEntry> HalfMoves;
};

// what() is the reason, in French.
struct TInvalidGame : std::runtime_error {
    using std::runtime_error::runtime_error;
};

TBytes EncodeGame(const TSavedGame& game);

// Throws TInvalidGame unless the bytes begin with a whole, legal game. The game in progress is left as it is.
TSavedGame DecodeGame(std::span<const std::uint8_t> bytes);
