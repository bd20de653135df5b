// Is a square attacked? A map says where an attack may come from, and a look at the board confirms it.
#pragma once

#include <cstdint>

#include "engine/board.h"

// "Lower" and "higher" compare the slider's square number with that of the marked square.
enum : std::uint8_t {
    amDiagonalFromLower = 0x01,
    amLineFromLower = 0x02,
    amKnight = 0x04,
    amPawn = 0x08,
    amKing = 0x10,
    amDiagonalFromHigher = 0x20,
    amLineFromHigher = 0x40,
};

// What one side's pieces could reach. Rays pass the defender's pieces, so one map stays good for every move the
// defender can make.
inline TPerSquare<std::uint8_t> AttackMap;

// Replace AttackMap by the map of that side's pieces in CurrentPosition.
void BuildWhiteAttackMap();
void BuildBlackAttackMap();

inline void BuildAttackMap(TSide attacker) { attacker == sdWhite ? BuildWhiteAttackMap() : BuildBlackAttackMap(); }

// `defender` is -1 for black and +1 for white. With `MapValid` the caller vouches that AttackMap is the attacker's,
// for this position or for the one before the defender's last move; without it the map is built first.
bool SquareAttacked(TSquare square, int defender, bool MapValid);

// Leaves the opponent's map in AttackMap.
bool InCheck(TSide side);
