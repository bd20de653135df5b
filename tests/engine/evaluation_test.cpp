/*
 * Checks the static score against sums worked out by hand, one small position for each rule. Each
 * position is scored for both sides, and the two results must be exact opposites. Phase and
 * material are globals set by hand, so a case depends on neither a game's course nor the loader's
 * count.
 */
#include "engine/evaluation.h"

#include "tests/chess.h"

namespace {

// The kings on e1 and e8 are worth 4 to white in the middlegame, and nothing in the endgame.
TEST(Evaluation, TermsWorkedByHand) {
    // Scores are from white's side, one number for each term. Rows count down from the eighth rank
    // as 0, so pawns on e2 and e7 give 6 - 1. Phase 24 still uses endgame terms and 25 the
    // middlegame ones. Some terms need an exact number: two bishops earn 10, three earn nothing.
    const struct {
        const char *Name, *Fen, *Played;
        int Phase, Score;
    } cases[] = {
        {"start", StartFen, "", 88, 4},
        {"after e4", StartFen, "e2e4", 88, 52},
        {"pawn rows", "4k3/4p3/8/8/8/8/4P3/4K3 w - -", "", 2, 6 - 1},
        {"doubled", "4k3/8/8/8/8/P7/P7/4K3 w - -", "", 2, 6 + 5 - 20},
        {"tripled", "4k3/8/8/8/P7/P7/P7/4K3 w - -", "", 3, 6 + 5 + 4},
        {"last endgame phase", "4k3/8/8/8/3K4/8/8/8 w - -", "", 24, 60 - 30},
        {"first middlegame phase", "4k3/8/8/8/3K4/8/8/8 w - -", "", 25, -8 + 4},
        {"isolated, and unopposed", "4k3/8/8/8/8/8/P7/4K3 w - -", "", 25, 4 - 10 + 10},
        {"facing two pawns", "4k3/pp6/8/8/8/8/P7/4K3 w - -", "", 25, 4 - 10 - 10},
        {"a rook on the seventh", "4k3/R7/8/8/8/8/8/4K3 w - -", "", 25, 4 + 10},
        {"three rooks on the seventh", "4k3/RRR5/8/8/8/8/8/4K3 w - -", "", 25, 4 + 3 * 10 + 2 * 30},
        {"two bishops", "4k3/8/8/8/8/8/1BB5/4K3 w - -", "", 25, 4 + 10},
        {"three bishops", "4k3/8/8/8/8/8/1BBB4/4K3 w - -", "", 25, 4},
        {"a blocked centre pawn", "4k3/8/8/8/8/3Q4/3P4/4K3 w - -", "", 25, 4 - 40 - 15},
        {"black castled behind g7 and h6", "4k2r/6p1/7p/8/8/8/8/4K3 b k -", "e8g8", 25, -4 - 40 - 20 - 10 - 1 - 2 * 10},
    };
    for (const auto& [name, fen, played, phase, score] : cases) {
        SCOPED_TRACE(name);
        SetPosition(fen, played);
        GamePhase = phase;
        EvaluationCount = 0;
        // Set after the moves, which may change it. A value other than zero shows that material is
        // added with the right sign for each side.
        CurrentPosition.Material = 1050;
        EXPECT_EQ(Evaluate(sdWhite), score + 1050);
        EXPECT_EQ(Evaluate(sdBlack), -score - 1050);
        EXPECT_EQ(EvaluationCount, 2);
    }
}

}  // namespace
