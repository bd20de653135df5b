#include "ui/move_entry.h"

#include "engine/driver.h"
#include "engine/make_move.h"
#include "engine/move_generation.h"
#include "engine/position.h"
#include "platform/message_boxes.h"
#include "ui/board_drawing.h"
#include "ui/board_geometry.h"
#include "ui/computer_turn.h"
#include "ui/echec1.h"
#include "ui/game_record.h"
#include "ui/navigation.h"
#include "ui/promotion.h"
#include "ui/sides.h"

namespace {

// Also false during a search, since the user's move is recorded by then.
bool IsUsersTurn() { return SideToMoveAfter(RecordPos) == UserSide(); }

void SelectPiece(TSquare square) {
    SelectedSquare = square;
    GeneratePieceMoves(UserSide(), square);
    FrameMoveTargets();
    PieceSelected = MoveList.Count > 0;
}

void PlayUsersMove(TSquare from, TSquare to, TSquare extra) {
    const bool promotes = IsPromotion(from, to);
    MakeMove(from, to, extra);
    if (promotes) {
        PieceOn(to) = PieceOf(UserSide(), AskPromotionPiece());
        RecountMaterial();
    }
    RecordMove(from, to, extra);
    PushPositionHistory();
    DrawBoard(CurrentPosition);
    FrameSquare(Row(from), Column(from), UserFrameColor);
    FrameSquare(Row(to), Column(to), UserFrameColor);
}

// A tap on any square but a target only drops the selection, even on another piece of the user's.
void CompleteMove(TSquare to) {
    SetNavigationButtons(false, false, false, false);
    PieceSelected = false;
    TSquare extra = sqNone;
    if (!FindTargetMove(to, extra)) return DrawBoard(CurrentPosition);
    PlayUsersMove(SelectedSquare, to, extra);
    ComputerTurn();
}

}  // namespace

void TForm1::Image1MouseDown(TComponent*, TMouseButton button, int x, int y) {
    if (!GameActive) return;
    if (!IsUsersTurn()) return ShowMessage("Ce n'est pas votre tour de jouer !");

    if (button == TMouseButton::Left) {
        const TSquare square = SquareAtPixel(x, y);
        if (square == sqNone) return;
        if (!CanRecordMove()) return ShowMessage(RecordFullMessage);
        if (!PieceSelected && !BelongsTo(UserSide(), PieceOn(square))) return;
        PieceSelected ? CompleteMove(square) : SelectPiece(square);
    }
    // The forward buttons go off even if the record goes on; one step back brings them on again.
    SetNavigationButtons(true, true, false, false);
}
