/*
 * Sets up the program when the main form is created and redraws the board when the form is
 * resized. GameActive stays false until a game is started or opened, so clicks on this first board
 * are ignored.
 */
#include "ui/echec1.h"

#include "engine/book.h"
#include "engine/driver.h"
#include "engine/position.h"
#include "engine/random.h"
#include "platform/tick_count.h"
#include "ui/board_drawing.h"
#include "ui/board_geometry.h"
#include "ui/engine_host.h"
#include "ui/levels.h"

void TForm1::FormCreate(TComponent*) {
    ConnectEngineToForm();
    Thinking = false;
    GameActive = false;

    BuildBookAlphabet();
    RandomGenerator.seed(GetTickCount());
    InitPosition(CurrentPosition);

    SetLevel(ThreeMovesDepth);
    Label1->SetCaption("");

    SetDoubleBuffered(true);
    SetLeft(10);
    SetTop(10);
    SquareSize = 30;
    // Only a default for this first drawing: SetUserSide turns the board for each game.
    BoardRotation = WhiteAtBottom;
    DrawBoard(CurrentPosition);
}

// Not CurrentPosition, which a search may be working on.
void TForm1::FormResize(TComponent*) { DrawBoard(DisplayPosition); }
