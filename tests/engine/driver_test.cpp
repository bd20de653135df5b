/*
 * Runs the computer's whole turn with a host that records what it is asked to show. Each test
 * loads a position, calls Think, and then compares the chosen move, the log and the messages.
 * Think resets the engine's globals, so several calls can follow each other in one test, but the
 * clock and its start tick keep their values between calls. The status texts are French, as the
 * program shows them.
 */
#include "engine/driver.h"

#include <gmock/gmock.h>

#include "engine/evaluation.h"
#include "engine/scores.h"
#include "tests/chess.h"
#include "tools/silent_host.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

// The rook mates on a8, because the king on g8 is shut in by its own pawns.
constexpr const char* MateInOne = "6k1/5ppp/8/8/8/8/8/R3K3 w - -";
// The queen on g2 gives check and covers g1 and h2, but nothing protects it, so the king must take
// it.
constexpr const char* OneLegalMove = "k7/8/8/8/8/8/6q1/7K w - -";

// Logs what the driver asks of its host. A run of calls to ProcessMessages is one entry.
class Driver : public testing::Test, TSilentHost {
protected:
    std::string Think(const char* fen, int timesInHistory = 0) {
        const TSide side = SetPosition(fen);
        // Emptied before each run, so that `timesInHistory` is exactly the number of entries
        // holding this position.
        PositionHistory = {};
        for (int i = 0; i < timesInHistory; ++i) {
            PushPositionHistory();
            PositionHistory.front().BlackCastled = i % 2;  // only the board counts
        }
        return Think(side);
    }

    std::string Think(TSide side) {
        Log.clear();
        Messages.clear();
        GamePhase = 30;
        SearchDepth = 6;
        EvaluationCount = 0;
        GameActive = true;
        TPosition root = DisplayPosition = CurrentPosition;
        // The driver must restore the position it searched, except that Material is left at 0. The
        // copy therefore differs from the starting position in that field.
        root.Material = 0;

        ComputerThink(side);

        EXPECT_EQ(CurrentPosition, root);
        EXPECT_FALSE(Thinking);
        // The driver clears GameActive when the side to move has no move, and BestFrom and BestTo
        // then say nothing.
        return GameActive ? SquaresToText(BestFrom, BestTo) : "none";
    }

    std::vector<std::string> Log;
    std::vector<std::string> Messages;
    // Also resets the global start tick for each test, so Now is the elapsed time in milliseconds
    // unless a test moves the start.
    std::uint32_t Now = ThinkStartTick = 0;

private:
    void ShowStatus(const std::string& text) override { Log.push_back(text); }
    void ShowEvaluationCount(const std::string& text) override { Log.push_back(text); }
    void ShowThinkTime(const std::string& text) override { Log.push_back(text); }
    void ShowMessage(const std::string& text) override {
        EXPECT_TRUE(Thinking);
        Messages.push_back(text);
    }
    void DisableNavigation() override { Log.emplace_back("(disable)"); }
    void DrawBoard(const TPosition& position) override {
        // The address is compared, not the contents: the board on screen must be drawn from
        // DisplayPosition, not from the position the search is changing.
        Log.emplace_back(&position == &DisplayPosition ? "(draw)" : "?");
    }
    std::uint32_t GetTickCount() override { return Now; }
    void ProcessMessages() override {
        EXPECT_TRUE(Thinking);
        // Reads the last entry, so a status text must have been logged before the first call.
        // Merging a run of calls keeps the log independent of how often the search gives way to
        // the host.
        if (Log.back() != "(messages)") Log.emplace_back("(messages)");
    }
};

TEST_F(Driver, ReportsItsProgressInOrder) {
    Now = 12345;
    EXPECT_EQ(Think(OneLegalMove), "h1g2");
    // The count shown halfway isn't kept anywhere, so only its ending is checked. The final one
    // must equal EvaluationCount.
    EXPECT_THAT(Log,
                ElementsAre("Je réfléchis...", "(disable)", "(messages)", "(draw)", testing::EndsWith(" Evaluations"),
                            "12.3 s", "Meilleur coup : Rh1xg2. J'envisage : Rh1xg2", "(messages)", "Je réfléchis...",
                            IntToGroupedText(EvaluationCount) + " Evaluations", "12.3 s"));
    EXPECT_THAT(Messages, IsEmpty());
}

TEST_F(Driver, NamesEveryMoveItStudiesAndStopsAtAMate) {
    EXPECT_NE(Think(StartFen), "b1a3");
    // White has 20 moves at the start and each gets a status line, which names the best move so
    // far and the one under study.
    EXPECT_THAT(Log, Contains(StartsWith("Meilleur coup : ")).Times(20));
    EXPECT_THAT(Log, Contains(testing::EndsWith(". J'envisage : Cb1-a3")).Times(1));
    EXPECT_THAT(Log, testing::Not(Contains(StartsWith("Meilleur coup : Cb1-a3"))));

    EXPECT_EQ(Think(MateInOne), "a1a8");
    // The mate is found with the first move studied, and the remaining moves get no status line.
    EXPECT_THAT(Log, Contains(StartsWith("Meilleur coup : ")).Times(1));
}

TEST_F(Driver, GivesTheSquareOfAPawnTakenEnPassant) {
    EXPECT_EQ(Think("7k/8/4p3/3pP3/8/8/5q2/7K w - d6"), "e5d6");
    // The pawn taken stands on d5, beside the square e5 and not on the target d6, so it has to be
    // reported separately.
    EXPECT_EQ(BestExtra, sqD5);
}

TEST_F(Driver, RoundsTheTimeToEvenTenthsAcrossAWrap) {
    // Halves go to the even tenth: 150 ms is 1.5 tenths and gives 0.2, and 250 ms is 2.5 tenths
    // and gives 0.2 as well.
    const std::pair<std::uint32_t, const char*> cases[] = {
        {50, "0 s"}, {51, "0.1 s"}, {150, "0.2 s"}, {250, "0.2 s"}, {60000, "60 s"},
    };
    for (const auto& [milliseconds, text] : cases) {
        // With 150 ms the clock passes its maximum and reads 49. Unsigned subtraction of the start
        // tick still gives 150.
        ThinkStartTick = UINT32_MAX - 100;
        Now = ThinkStartTick + milliseconds;
        Think(OneLegalMove);
        EXPECT_EQ(Log.back(), text);
    }
}

TEST_F(Driver, ReportsItsOwnMateAndStalemate) {
    const std::pair<const char*, const char*> cases[] = {
        {"7k/6Q1/5K2/8/8/8/8/8 b - -", "Mat !"},
        {"8/8/8/8/8/6q1/5k2/7K w - -", "Nulle"},
    };
    for (const auto& [fen, message] : cases) {
        EXPECT_EQ(Think(fen), "none");
        EXPECT_THAT(Messages, ElementsAre(message));
        // The driver stops before it draws the board or lets messages through, since there is
        // nothing to search.
        EXPECT_THAT(Log, ElementsAre("Je réfléchis...", "(disable)"));
    }
}

TEST_F(Driver, WarnsOfAThirdRepetitionOnceAndPlaysAnotherMoveIfItCan) {
    EXPECT_EQ(Think(MateInOne, 2), "a1a8");
    EXPECT_THAT(Messages, IsEmpty());

    // With three entries instead of two, the mating move is named in a message and given up for
    // another.
    EXPECT_NE(Think(MateInOne, 3), "a1a8");
    EXPECT_THAT(Messages, ElementsAre("L'ordinateur pouvait annuler en jouant : a1a8"));

    // Here no other move exists, so the move is played in spite of the message.
    EXPECT_EQ(Think(OneLegalMove, 3), "h1g2");
    EXPECT_THAT(Messages, ElementsAre("L'ordinateur pouvait annuler en jouant : h1g2"));
}

TEST_F(Driver, DoesNotTakeThreeGamesAlikeForARepetition) {
    for (int game = 0; game < 3; ++game) {
        // Starting a game clears the history. Otherwise the third round would find the position
        // after g2g4 three times and bring up the message.
        InitPosition(CurrentPosition);
        for (const char* move : {"f2f3", "e7e5", "g2g4"}) {
            MakeMove(FromOf(move), ToOf(move), FromOf(move));
            PushPositionHistory();
        }
        EXPECT_EQ(Think(sdBlack), "d8h4");
        EXPECT_THAT(Messages, IsEmpty());
    }
}

}  // namespace
