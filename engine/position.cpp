/*
 * Sets up, records and recounts the shared position state.
 */
#include "engine/position.h"

#include <algorithm>

#include "engine/book.h"

void InitPosition(TPosition& position) {
    position = StartPosition;
    PositionHistory = {};
    LoadOpeningBook();
    DisplayPosition = position;
}

void PushPositionHistory() {
    // The shift must come first: it frees the front entry, which would otherwise be overwritten
    // before it was kept.
    std::shift_right(PositionHistory.begin(), PositionHistory.end(), 1);
    PositionHistory.front() = CurrentPosition;
}

void RecountMaterial() {
    CurrentPosition.Material = 0;
    for (const TPieceCode piece : CurrentPosition.Board) CurrentPosition.Material += PieceValue[piece];
}
