// The last ply of the search, where most of its time goes.
#pragma once

#include "engine/board.h"

// The static score after that side's best move, or the first score that reaches `bound`. CurrentPosition is kept.
int WhiteLeafSearch(int bound);
int BlackLeafSearch(int bound);

inline int LeafSearch(TSide side, int bound) {
    return side == sdWhite ? WhiteLeafSearch(bound) : BlackLeafSearch(bound);
}
