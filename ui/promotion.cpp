/*
 * Asks for the promotion piece and waits for the answer; queen is the result when no other button
 * is checked.
 */
#include "ui/promotion.h"

void TForm2::Button1Click(TComponent*) { Close(); }

TPieceCode AskPromotionPiece() {
    Form2->ShowModal();
    if (Form2->RadioButton2->Checked()) return pcRook;
    if (Form2->RadioButton3->Checked()) return pcBishop;
    if (Form2->RadioButton4->Checked()) return pcKnight;
    return pcQueen;
}
