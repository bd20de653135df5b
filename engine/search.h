// The fixed-depth negamax search below the root.
//
// `depth` is the number of plies left, the statically scored last one included, and `side` is to move in
// CurrentPosition. A cut-off returns without restoring the position, so every caller copies its own backup back.
#pragma once

#include "engine/board.h"

// Plain alpha-beta in generation order, cheap enough to order the moves of a deep node. depth >= 1.
int OrderingSearch(int depth, int alpha, int beta, TSide side);

// The last three plies, with the killer move first. The result may lie below alpha. 1 <= depth <= 3.
int AlphaBeta(int depth, int alpha, int beta, TSide side);

// The upper plies: the first move gets the full window, the others a null window. depth >= 3.
int PrincipalVariationSearch(int depth, int alpha, int beta, TSide side);
