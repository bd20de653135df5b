// Stepping through the record with the four buttons.
#pragma once

void SetNavigationButtons(bool first, bool previous, bool next, bool last);

// Shows the position after that many half-moves of the record, and drops a pending selection.
void GoToRecordPos(int halfMoves);
