#include "ui/game_record.h"

#include <cassert>
#include <span>

#include "engine/make_move.h"
#include "engine/position.h"
#include "ui/board_drawing.h"

void RecordMove(TSquare from, TSquare to, TSquare extra) {
    assert(CanRecordMove());
    GameRecord[RecordPos] = {from, to, extra, PieceOn(to)};
    RecordCount = ++RecordPos;
}

void MakeRecordedMove(const TRecordEntry& entry) {
    MakeMove(entry.FromSquare, entry.ToSquare, entry.ExtraSquare);
    PieceOn(entry.ToSquare) = static_cast<TPieceCode>(entry.Piece);
}

void ReplayRecord(int count) {
    assert(count >= 0 && count <= RecordCount);
    for (const TRecordEntry& entry : std::span(GameRecord).first(count)) {
        // Before the move, whereas play pushes after it, so the repetition warning never counts the position reached.
        PushPositionHistory();
        MakeRecordedMove(entry);
    }
    ShowCurrentPosition();
}
