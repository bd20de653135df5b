// The two commands that start a game.
#include <array>
#include <string_view>

#include "engine/driver.h"
#include "engine/make_move.h"
#include "engine/notation.h"
#include "engine/random.h"
#include "ui/board_drawing.h"
#include "ui/echec1.h"
#include "ui/game_record.h"
#include "ui/navigation.h"
#include "ui/sides.h"

namespace {

// The computer opens with one of these, without asking the book.
constexpr std::array<std::array<std::string_view, 2>, 7> FirstMoves{
    {{"e2", "e4"}, {"e2", "e4"}, {"e2", "e4"}, {"d2", "d4"}, {"f2", "f4"}, {"c2", "c4"}, {"b2", "b4"}}};

// With e2e4 listed three times among seven entries, an even draw picks it three times in seven.
void PlayComputersFirstMove() {
    const auto& [fromName, toName] = FirstMoves[RandomBelow(FirstMoves.size())];
    const TSquare from = TextToSquare(fromName);
    const TSquare to = TextToSquare(toName);
    // The third argument is also what the record keeps, and IsLegal compares it with the
    // generator's when a saved game is opened.
    MakeMove(from, to, from);
    ShowCurrentPosition();
    // Comes after MakeMove, because RecordMove reads the piece from the target square.
    RecordMove(from, to, from);
}

void StartNewGame(TSide userSide) {
    if (Thinking) return;
    SetUserSide(userSide);
    RecordCount = 0;
    // Resets the board, which the computer's first move needs, and draws it with the side set
    // above.
    GoToRecordPos(0);
    if (userSide == sdBlack) PlayComputersFirstMove();
    GameActive = true;
}

}  // namespace

void TForm1::MenuItem5Click(TComponent*) { StartNewGame(sdWhite); }
void TForm1::MenuItem6Click(TComponent*) { StartNewGame(sdBlack); }
