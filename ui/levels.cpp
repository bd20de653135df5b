/*
 * Stores the chosen search depth and ticks its menu item, so the menu and LevelDepth change
 * together.
 */
#include "ui/levels.h"

#include "ui/echec1.h"

void SetLevel(int depth) {
    LevelDepth = depth;
    Form1->MenuItem3->SetChecked(depth == ThreeMovesDepth);
    Form1->MenuItem4->SetChecked(depth == ThreeAndAHalfMovesDepth);
}

void TForm1::MenuItem3Click(TComponent*) { SetLevel(ThreeMovesDepth); }
void TForm1::MenuItem4Click(TComponent*) { SetLevel(ThreeAndAHalfMovesDepth); }
