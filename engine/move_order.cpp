/*
 * Orders move lists for the search, with an in-place quicksort and one remembered killer per
 * remaining depth. The killer has to go to the front after the sort, which would otherwise move it
 * again.
 */
#include "engine/move_order.h"

#include <algorithm>
#include <cassert>
#include <utility>

void SortMovesByScore(std::span<TMoveEntry> moves) {
    assert(!moves.empty() && moves.size() <= MaxMoves);
    struct TRange {
        int Low, High;
    };
    std::array<TRange, MaxMoves / 2> pending;  // they never overlap, and each holds two moves or more
    int pendingCount = 0;
    pending[pendingCount++] = {0, static_cast<int>(moves.size()) - 1};

    while (pendingCount > 0) {
        auto [low, high] = pending[--pendingCount];
        while (low < high) {
            // Both scans stop at scores equal to the pivot, so they need no bounds test. Scores 1,
            // 3, 2 have pivot 3 and become 3, 1, 2; the range from 1 to 2 is left pending and ends
            // as 3, 2, 1.
            const int pivot = moves[(low + high) / 2].Score;
            int i = low;
            int j = high;
            while (i <= j) {
                while (moves[i].Score > pivot) ++i;
                while (moves[j].Score < pivot) --j;
                if (i <= j) std::swap(moves[i++], moves[j--]);
            }
            if (i < high) pending[pendingCount++] = {i, high};
            high = j;
        }
    }
}

void ClearKillers() {
    KillerFrom = {};
    KillerTo = {};
}

void RememberKiller(int depth, const TMoveEntry& move) {
    KillerFrom[depth] = move.FromSquare;
    KillerTo[depth] = move.ToSquare;
}

void PutKillerFirst(int depth, TMoveList& moves) {
    TMoveEntry* killer = std::ranges::find_if(moves, [depth](const TMoveEntry& move) {
        return move.FromSquare == KillerFrom[depth] && move.ToSquare == KillerTo[depth];
    });
    // A, B, killer, C becomes killer, A, B, C.
    if (killer != moves.end()) std::rotate(moves.begin(), killer, killer + 1);
}
