#include "ui/computer_turn.h"

#include <algorithm>
#include <span>

#include "engine/attack.h"
#include "engine/book.h"
#include "engine/driver.h"
#include "engine/evaluation.h"
#include "engine/make_move.h"
#include "engine/move_generation.h"
#include "engine/notation.h"
#include "engine/position.h"
#include "engine/scores.h"
#include "platform/message_boxes.h"
#include "platform/tick_count.h"
#include "ui/board_drawing.h"
#include "ui/echec1.h"
#include "ui/game_record.h"
#include "ui/levels.h"
#include "ui/navigation.h"
#include "ui/sides.h"

namespace {

int PhaseWeight(TPieceCode piece) {
    switch (Kind(piece)) {
        case pcPawn: return 1;
        case pcKnight:
        case pcBishop: return 4;
        case pcRook: return 5;
        case pcQueen: return 10;
        default: return 0;
    }
}

// The fewer the pieces, the deeper a search can go in the same time. Between two bare kings there is nothing to find.
int DepthBonus(int phase) {
    if (phase <= 0) return 0;
    if (phase <= 2) return 5;
    if (phase <= 5) return 4;
    if (phase <= 13) return 3;
    if (phase <= 25) return 2;
    if (phase <= 40) return 1;
    return 0;
}

void PrepareSearch() {
    GamePhase = 0;
    for (const TPieceCode piece : CurrentPosition.Board) GamePhase += PhaseWeight(piece);
    SearchDepth = LevelDepth + DepthBonus(GamePhase);
    Form1->Label4->SetCaption("Analyse : " + IntToGroupedText(SearchDepth / 2) + (SearchDepth % 2 == 1 ? ".5" : "") +
                              " coups");
    ThinkStartTick = GetTickCount();
    EvaluationCount = 0;
}

// The book takes transpositions on trust, so its move is used only if it is legal here.
bool ChooseBookMove() {
    OpeningLine.clear();
    for (const TRecordEntry& entry : std::span(GameRecord).first(std::min(RecordCount, MaxBookHalfMoves))) {
        OpeningLine += SquaresToText(entry.FromSquare, entry.ToSquare);
    }
    if (!FindBookMove(OpeningLine, BestFrom, BestTo)) return false;
    GeneratePieceMoves(ComputerSide(), BestFrom);
    return FindTargetMove(BestTo, BestExtra);
}

// Leaves the reply in BestFrom, BestTo and BestExtra. If there is none, the user has been told why.
bool ChooseMove() {
    if (!CanRecordMove() && HasLegalMove(ComputerSide())) {
        ShowMessage(RecordFullMessage);
        return false;
    }
    if (!ChooseBookMove()) ComputerThink(ComputerSide());
    return GameActive;
}

void PlayChosenMove() {
    Form1->Label4->SetCaption(MoveToText(BestFrom, BestTo));
    MakeMove(BestFrom, BestTo, BestExtra);
    PushPositionHistory();
    RecordMove(BestFrom, BestTo, BestExtra);
    ShowCurrentPosition();
    FrameSquare(Row(BestTo), Column(BestTo), ComputerFrameColor);
    FrameSquare(Row(BestFrom), Column(BestFrom), ComputerFrameColor);
}

}  // namespace

void ComputerTurn() {
    Form1->Panel2->SetVisible(false);
    SetNavigationButtons(false, false, false, false);
    DisplayPosition = CurrentPosition;
    PrepareSearch();

    const bool replies = ChooseMove();
    if (replies) PlayChosenMove();

    const bool check = InCheck(UserSide());
    Form1->Label2->SetCaption(check ? "Echec" : "");
    if (replies && !HasLegalMove(UserSide())) ShowMessage(check ? "Mat" : "Nulle");

    SetNavigationButtons(true, true, false, false);
    Form1->Panel2->SetVisible(true);
}
