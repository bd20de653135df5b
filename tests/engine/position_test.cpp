/*
 * Checks how positions are reset, remembered and changed by moves. Most cases compare a position
 * reached by playing moves with the same position loaded from text, so board, castling rights and
 * en passant square are covered together. All of this goes through the one global CurrentPosition,
 * so a result must be copied before the next one is set up.
 */
#include "engine/position.h"

#include "tests/chess.h"

namespace {

TEST(Position, InitResetsEverythingAndForgetsTheHistory) {
    SetPosition(StartFen);
    const TPosition start = CurrentPosition;
    // Leaves traces of castling, a double step and a history entry, which the reset must remove.
    SetPosition("r3k3/8/8/8/8/8/P7/4K2R w Kq -", "e1g1 e8c8 a2a4");
    PushPositionHistory();

    InitPosition(CurrentPosition);

    EXPECT_EQ(CurrentPosition, start);
    EXPECT_EQ(DisplayPosition, start);
    for (const TPosition& entry : PositionHistory) EXPECT_EQ(entry, TPosition{});
}

TEST(Position, HistoryKeepsTheLastNineNewestFirst) {
    for (int push = 1; push <= 10; ++push) {
        CurrentPosition.Material = push;
        PushPositionHistory();
    }
    // Ten pushes into nine places: entry 0 holds 10, entry 8 holds 2, and the first push has
    // dropped out.
    for (int i = 0; i < 9; ++i) EXPECT_EQ(PositionHistory[i].Material, 10 - i);
}

TEST(MakeMove, UpdatesBoardRightsEnPassantAndMaterial) {
    const char* corners = "r3k2r/8/8/8/8/8/8/R3K2R w KQkq -";
    // A rook move can cost rights on both sides: h1h8 takes K because the rook left h1, and k
    // because the rook on h8 is gone, so only Qq remains.
    const struct {
        const char *Name, *Before, *Moves, *After;
        bool Castled = false;
    } cases[] = {
        {"double step", "4k3/8/8/8/8/8/4P3/4K3 w - -", "e2e4", "4k3/8/8/8/4P3/8/8/4K3 b - e3"},
        {"en passant lapses", "4k3/8/8/8/8/8/4P3/4K3 w - -", "e2e4 e8e7", "8/4k3/8/8/4P3/8/8/4K3 w - -"},
        {"en passant", "4k3/3p4/8/4P3/8/8/8/4K3 b - -", "d7d5 e5d6", "4k3/8/3P4/8/8/8/8/4K3 b - -"},
        {"promotions", "1r6/P6k/8/8/8/7K/p7/8 w - -", "a7b8 a2a1", "1Q6/7k/8/8/8/7K/8/q7 w - -"},
        {"castling", corners, "e1g1 e8c8", "2kr3r/8/8/8/8/8/8/R4RK1 w - -", true},
        {"other castling", corners, "e1c1 e8g8", "r4rk1/8/8/8/8/8/8/2KR3R w - -", true},
        {"king step", corners, "e1f1", "r3k2r/8/8/8/8/8/8/R4K1R b kq -"},
        {"rook steps", corners, "h1h2 a8a7", "4k2r/r7/8/8/8/8/7R/R3K3 w Qk -"},
        {"h8 rook taken", corners, "h1h8", "r3k2R/8/8/8/8/8/8/R3K3 b Qq -"},
        {"a8 rook taken", corners, "a1a8", "R3k2r/8/8/8/8/8/8/4K2R b Kk -"},
        {"h1 rook taken", "4k3/1b6/8/8/8/8/8/R3K2R b KQ -", "b7h1", "4k3/8/8/8/8/8/8/R3K2b w Q -"},
        {"a1 rook taken", "4k3/6b1/8/8/8/8/8/R3K2R b KQ -", "g7a1", "4k3/8/8/8/8/8/8/b3K2R w K -"},
    };
    for (const auto& [name, before, moves, after, castled] : cases) {
        SCOPED_TRACE(name);
        // The expected result is loaded first and copied, because playing the moves overwrites
        // CurrentPosition.
        SetPosition(after);
        TPosition expected = CurrentPosition;
        // The position text has no field for having castled, so the flags are set by hand. In the
        // cases marked so, both sides castle.
        expected.WhiteCastled = expected.BlackCastled = castled;
        SetPosition(before, moves);
        EXPECT_EQ(CurrentPosition, expected);
    }
}

TEST(MakeMove, PromotionKeepsTheZeroPointOfMaterial) {
    SetPosition("8/4P2k/8/8/8/nn6/bb6/7K w - -");
    CurrentPosition.Material = 0;
    MakeWhiteMove(sqE7, sqE8, sqE7);
    // Promotion adds the queen's 1050 and takes off the pawn's 110, which gives 940. Counting the
    // board afresh would bring in the black knights and bishops and miss this.
    EXPECT_EQ(CurrentPosition.Material, 1050 - 110);
}

}  // namespace
