/*
 * Plays games through taps on the board and follows what the computer does: book replies,
 * searches, special moves, the end of a game and the depth of analysis. Play returns after the
 * computer has answered, so a test can read GameRecord, the labels and the collected boxes at
 * once. EvaluationCount tells the two sources of a reply apart, as it is 0 when the move came from
 * the book.
 */
#include <QTest>
#include <map>

#include "engine/evaluation.h"
#include "engine/scores.h"
#include "tests/ui/window.h"

namespace {

using Game = Window;

TEST_F(Game, AsWhiteTheBookAnswers) {
    NewGameAsWhite();
    Tap(sqE2);
    EXPECT_EQ(Framed(Qt::red), "e4 e3");
    Tap(sqE4);

    ASSERT_EQ(RecordCount, 2);
    const TRecordEntry reply = GameRecord[1];
    EXPECT_EQ(EvaluationCount, 0);
    EXPECT_EQ(PositionHistory[0], CurrentPosition);
    // The newest position comes first. The en passant square is the one the pawn stands on, e4,
    // not the one it passed.
    EXPECT_EQ(PositionHistory[1].EnPassantSquare, sqE4);
    EXPECT_EQ(Framed(Qt::blue), SquareToText(reply.FromSquare) + " " + SquareToText(reply.ToSquare));
    EXPECT_EQ(Framed(Qt::red), "");
    EXPECT_THAT(Caption(Form1->Label4), HasSubstr(SquareToText(reply.FromSquare) + "-" + SquareToText(reply.ToSquare)));
    EXPECT_EQ(EnabledButtons(), "<< <");
    EXPECT_TRUE(Form1->Panel2->Widget()->isVisible());
}

TEST_F(Game, TheBookAnswersUpToTheTwelfthHalfMove) {
    OpenGame(sdWhite, "a2a3 c7c5 c2c3 d7d5 d2d4 e7e6 c1f4 f8d6 f4d6 d8d6");
    // Ten half-moves are given, so this is the eleventh and the reply the twelfth.
    Play("b2b4");
    EXPECT_EQ(RecordCount, 12);
    EXPECT_EQ(EvaluationCount, 0);
}

TEST_F(Game, AsBlackTheComputerOpensAndThenSearches) {
    std::map<std::string, int> openings;
    for (int game = 0; game < 140; ++game) {
        NewGameAsBlack();
        ++openings[RecordedMoves()];
    }
    // One in seven of 140 games is 20, and the bounds leave room for chance. Four such openings
    // leave three sevenths, about 60 games, for e2e4.
    const auto aboutOneInSeven = testing::AllOf(testing::Gt(8), testing::Lt(35));
    using testing::Pair;
    EXPECT_THAT(openings,
                ElementsAre(Pair("b2b4", aboutOneInSeven), Pair("c2c4", aboutOneInSeven), Pair("d2d4", aboutOneInSeven),
                            Pair("e2e4", testing::Gt(40)), Pair("f2f4", aboutOneInSeven)));
    EXPECT_EQ(DisplayPosition, CurrentPosition);

    Play("h7h5");
    Play("h8h6");
    EXPECT_EQ(RecordCount, 5);
    EXPECT_GT(EvaluationCount, 0);
    EXPECT_EQ(Caption(Form1->Label1), IntToGroupedText(EvaluationCount) + " Evaluations");
    EXPECT_THAT(Caption(Form1->Label3), testing::MatchesRegex("[0-9.]+ s"));
}

TEST_F(Game, OnlyALeftTapOnTheBoardOrANewPositionEndsASelection) {
    NewGameAsWhite();
    Tap(sqE7);
    Tap(sqE4);
    EXPECT_EQ(EnabledButtons(), "");
    Tap(sqA1);  // which has no move
    EXPECT_FALSE(PieceSelected);
    EXPECT_EQ(EnabledButtons(), "<< <");

    Tap(sqE2);
    Click(Form1->Image1->Widget(), CentreOf(sqE4), Qt::RightButton);
    Click(Form1->Image1->Widget(), {15, 250});
    // Called directly, as no click can reach a point left of the window. -5 / 30 is 0 in integer
    // division, so such an x is easily taken for the first column.
    Form1->Image1MouseDown(Form1->Image1, TMouseButton::Left, -5, 15);
    Choose("Niveaux", "3 coups");
    EXPECT_EQ(TickedLevels(), "3 coups");
    Save("game");
    EXPECT_TRUE(PieceSelected);

    // d2 is no target for the selected pawn: the tap ends the selection and does not start one
    // with the piece on d2.
    Tap(sqD2);
    EXPECT_FALSE(PieceSelected);
    EXPECT_EQ(Framed(Qt::red), "");

    // If a new game or an opened file kept the selection, the tap on e4 would play e2e4 and the
    // record would not be empty.
    Tap(sqE2);
    NewGameAsWhite();
    Tap(sqE4);
    Tap(sqE2);
    Open("game");
    Tap(sqE4);
    EXPECT_EQ(RecordCount, 0);
}

TEST_F(Game, ADoubleClickIsTwoTaps) {
    NewGameAsWhite();
    const QPoint pawn = Form1->Image1->Widget()->mapTo(Form1->Widget(), CentreOf(sqE2));
    QTest::mouseDClick(Form1->Widget()->windowHandle(), Qt::LeftButton, {}, pawn);
    // The first press selects the pawn and the second drops it again. Qt sends the second as a
    // double-click event; if that were ignored, the pawn would stay selected.
    EXPECT_EQ(SelectedSquare, sqE2);
    EXPECT_FALSE(PieceSelected);
}

TEST_F(Game, CastlingAndEnPassant) {
    OpenGame(sdWhite, "e2e4 a7a6 g1f3 a6a5 f1e2 h7h6");
    Play("e1g1");
    EXPECT_EQ(GameRecord[6], (TRecordEntry{sqE1, sqG1, sqE1, pcKing}));
    EXPECT_EQ(PieceOn(sqF1), pcRook);

    OpenGame(sdBlack, "h2h3 a7a5 h3h4 a5a4 b2b4");
    Play("a4b3");
    EXPECT_EQ(GameRecord[5], (TRecordEntry{sqA4, sqB3, sqB4, -pcPawn}));
    // One step back takes away the computer's reply and leaves the position after a4b3, where the
    // taken pawn must still be gone.
    Click(Form1->def);
    EXPECT_TRUE(IsEmpty(sqB4));
}

TEST_F(Game, TheBookTakesEnPassantOnlyWhileItMay) {
    OpenGame(sdBlack, "e2e4 e7e5 g1f3 g8f6 d2d4 e5d4 e4e5 f6e4 d1d4");
    Play("d7d5");
    EXPECT_EQ(EvaluationCount, 0);
    EXPECT_EQ(GameRecord[10], (TRecordEntry{sqE5, sqD6, sqD5, pcPawn}));
    EXPECT_TRUE(IsEmpty(sqD5));

    // The pieces end up exactly as above, but d7d5 is no longer the last move, so e5d6 would be
    // illegal.
    OpenGame(sdBlack, "e2e4 e7e5 g1f3 g8f6 d2d4 e5d4 e4e5 d7d5 d1d4");
    Play("f6e4");
    EXPECT_GT(EvaluationCount, 0);
    EXPECT_EQ(PieceOn(sqD6), pcEmpty);
}

TEST_F(Game, APromotionAsksForThePieceAndRemembersTheAnswer) {
    // The order matters: closing the dialog gives a rook because the case before chose one.
    const struct {
        std::deque<TAnswer> Answers;
        TPieceCode Kind;
    } cases[] = {
        {{Press("Valider")}, pcQueen},
        {{Press("Tour ?"), Press("Valider")}, pcRook},
        {{CloseDialog()}, pcRook},
        {{Press("Fou ?"), PressKey(Qt::Key_Escape)}, pcBishop},
    };
    for (const auto& [answers, kind] : cases) {
        StartFrom("k7/8/8/8/8/7K/1p6/8 b - -");
        Answers = answers;
        Play("b2b1");
        EXPECT_EQ(PieceOn(sqB1), -kind);
    }
}

TEST_F(Game, AnUnderPromotionSurvivesNavigationAndASave) {
    OpenGame(sdWhite, "a2a4 b7b5 a4b5 a7a6 b5a6 c8b7 a6b7 h7h6");
    Answers = {Press("Cavalier ?"), Press("Valider")};
    Play("b7a8");
    Click(Form1->def0);
    // Stepping forward must take the knight from the record. If it asked again, the dialog would
    // find no answer queued and fail the test.
    Click(Form1->reftt);
    EXPECT_EQ(PieceOn(sqA8), pcKnight);

    Save("game");
    NewGameAsBlack();
    Open("game");
    EXPECT_EQ(PieceOn(sqA8), pcKnight);
}

TEST_F(Game, CheckMateAndStalemateAreReported) {
    // GameActive turns false when the computer has no move but stays true when the user has none.
    // Without a reply to show, the Analyse caption stays. Moves use French piece letters, T for
    // the rook and R for the king.
    const struct {
        const char *Name, *Fen, *Move, *Reply, *Check;
        std::vector<std::string> Messages;
        bool StillActive;
    } cases[] = {
        {"check", "r3k3/8/8/8/8/8/8/R3K3 w - -", "e1f1", "Ta8xa1", "Echec", {}, true},
        {"computer mated", "6k1/5ppp/8/8/8/8/8/R3K3 w - -", "a1a8", "Analyse : 4.5 coups", "", {"Mat !"}, false},
        {"user mated", "6k1/p4ppp/8/8/8/8/8/1R2K3 b - -", "a7a6", "Tb1-b8", "Echec", {"Mat"}, true},
        {"computer stalemated", "7k/8/5K2/8/8/8/6Q1/8 w - -", "g2g6", "Analyse : 4.5 coups", "", {"Nulle"}, false},
        {"user stalemated", "k7/8/8/8/1Q6/6p1/5q1p/7K w - -", "b4b7", "Ra8xb7", "", {"Nulle"}, true},
    };
    for (const auto& [name, fen, move, reply, check, boxes, stillActive] : cases) {
        SCOPED_TRACE(name);
        StartFrom(fen);
        Play(move);
        EXPECT_EQ(Caption(Form1->Label4), reply);
        EXPECT_EQ(Caption(Form1->Label2), check);
        EXPECT_EQ(TakeMessages(), boxes);
        EXPECT_EQ(GameActive, stillActive);
        EXPECT_EQ(EnabledButtons(), "<< <");
        EXPECT_TRUE(Form1->Panel2->Widget()->isVisible());
    }
}

TEST_F(Game, TheLabelsLastUntilTheComputersNextTurn) {
    OpenGame(sdWhite, "f2f3 e7e5");
    Play("g2g4");
    EXPECT_THAT(TakeMessages(), ElementsAre("Mat"));
    Click(Form1->def0);
    OpenGame(sdBlack, "e2e4");
    // Neither the opened game nor the new one gives the computer a turn, so the labels still show
    // the earlier mate.
    NewGameAsWhite();
    EXPECT_EQ(Caption(Form1->Label2), "Echec");
    EXPECT_EQ(Caption(Form1->Label4), "Dd8-h4");

    Play("e2e4");
    EXPECT_EQ(Caption(Form1->Label2), "");
}

// White stalemates black, so that the announcement stays on show. The second rank only adds weight.
TEST_F(Game, TheDepthGrowsAsMaterialGoes) {
    // The phase adds up the men: 1 for a pawn, 4 for a knight or bishop, 5 for a rook, 10 for a
    // queen. QQQRN3 gives 30 + 5 + 4, and the pawn on a7 makes it 40. The rows lie on both sides
    // of each threshold, such as 40 and 41.
    const std::tuple<std::string, int, std::string> cases[] = {
        {"8", 1, "5.5"},     {"P7", 2, "5.5"},      {"PP6", 3, "5"},    {"N7", 5, "5"},
        {"R7", 6, "4.5"},    {"QPP5", 13, "4.5"},   {"QPPP4", 14, "4"}, {"QQB5", 25, "4"},
        {"QQR5", 26, "3.5"}, {"QQQRN3", 40, "3.5"}, {"QQQQ4", 41, "3"},
    };
    for (const auto& [secondRank, phase, moves] : cases) {
        StartFrom("k7/P7/2K5/8/8/8/" + secondRank + "/8 w - -");
        Play("c6b6");
        EXPECT_EQ(GamePhase, phase);
        EXPECT_EQ(Caption(Form1->Label4), "Analyse : " + moves + " coups");
        EXPECT_THAT(TakeMessages(), ElementsAre("Nulle"));
    }

    // Without the pawn on a7 black can go to b8, so this is no stalemate and no box comes.
    StartFrom("k7/8/2K5/8/8/8/8/8 w - -");
    Play("c6b6");
    EXPECT_EQ(SearchDepth, 6);
}

}  // namespace
