#include "ui/new_game.h"

#include <array>
#include <string_view>

#include "engine/driver.h"
#include "engine/make_move.h"
#include "engine/notation.h"
#include "engine/random.h"
#include "ui/board_drawing.h"
#include "ui/board_geometry.h"
#include "ui/echec1.h"
#include "ui/game_record.h"
#include "ui/navigation.h"

namespace {

// The computer opens with one of these, without asking the book.
constexpr std::array<std::array<std::string_view, 2>, 7> FirstMoves{
    {{"e2", "e4"}, {"e2", "e4"}, {"e2", "e4"}, {"d2", "d4"}, {"f2", "f4"}, {"c2", "c4"}, {"b2", "b4"}}};

void SetLevel(int depth) {
    LevelDepth = depth;
    Form1->MenuItem3->SetChecked(depth == ThreeMovesDepth);
    Form1->MenuItem4->SetChecked(depth == ThreeAndAHalfMovesDepth);
}

void PlayComputersFirstMove() {
    const auto& [fromName, toName] = FirstMoves[RandomBelow(FirstMoves.size())];
    const TSquare from = TextToSquare(fromName);
    const TSquare to = TextToSquare(toName);
    MakeMove(from, to, from);
    ShowCurrentPosition();
    RecordMove(from, to, from);
}

void StartNewGame(TSide userSide) {
    if (Thinking) return;
    SetUserSide(userSide);
    RecordCount = 0;
    GoToRecordPos(0);
    if (userSide == sdBlack) PlayComputersFirstMove();
    GameActive = true;
}

}  // namespace

void SetUserSide(TSide side) {
    HumanPlaysWhite = side == sdWhite;
    BoardRotation = HumanPlaysWhite ? WhiteAtBottom : BlackAtBottom;
}

void TForm1::MenuItem3Click(TComponent*) { SetLevel(ThreeMovesDepth); }
void TForm1::MenuItem4Click(TComponent*) { SetLevel(ThreeAndAHalfMovesDepth); }
void TForm1::MenuItem5Click(TComponent*) { StartNewGame(sdWhite); }
void TForm1::MenuItem6Click(TComponent*) { StartNewGame(sdBlack); }
