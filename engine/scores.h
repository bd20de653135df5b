// The scale of the search's scores, which are always from the view of the side to move.
#pragma once

constexpr int ScoreFloor = -30000;
constexpr int ScoreCeiling = 30000;
constexpr int StalemateScore = 0;
constexpr int MateThreshold = 29980;  // only a mate scores more

inline int SearchDepth;  // the plies of the current search, 12 at most

// A mate nearer the root scores lower for the side that is mated.
inline int MatedScore(int remainingDepth) { return ScoreFloor + SearchDepth - remainingDepth; }
