/*
 * Moves through the record by replaying it: no move is ever undone, so a step back from half-move
 * 10 resets the board and plays the first 9 again.
 */
#include "ui/navigation.h"

#include "engine/position.h"
#include "ui/echec1.h"
#include "ui/game_record.h"
#include "ui/move_entry.h"

namespace {

void Navigate(int halfMoves) {
    GoToRecordPos(halfMoves);
    SetNavigationButtons(CanStepBack(), CanStepBack(), CanStepOn(), CanStepOn());
}

}  // namespace

// The buttons are also switched on without regard to RecordPos, so the click handlers test for
// themselves whether a step is possible.
void SetNavigationButtons(bool first, bool previous, bool next, bool last) {
    Form1->def0->SetEnabled(first);
    Form1->def->SetEnabled(previous);
    Form1->ref->SetEnabled(next);
    Form1->reftt->SetEnabled(last);
}

void GoToRecordPos(int halfMoves) {
    PieceSelected = false;
    InitPosition(CurrentPosition);
    RecordPos = halfMoves;
    ReplayRecord(RecordPos);
}

void TForm1::def0Click(TComponent*) {
    if (CanStepBack()) Navigate(0);
}

void TForm1::defClick(TComponent*) {
    if (CanStepBack()) Navigate(RecordPos - 1);
}

void TForm1::refClick(TComponent*) {
    if (CanStepOn()) Navigate(RecordPos + 1);
}

void TForm1::refttClick(TComponent*) {
    if (CanStepOn()) Navigate(RecordCount);
}
