// The two playing levels.
#pragma once

constexpr int ThreeMovesDepth = 6;
constexpr int ThreeAndAHalfMovesDepth = 7;

inline int LevelDepth;  // in plies

// Also ticks the level's menu item. A search under way keeps the depth it started with.
void SetLevel(int depth);
