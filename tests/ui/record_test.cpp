/*
 * Tests the record of half-moves: stepping through it, playing on from inside it, repetitions and
 * the limit of 200. RecordPos is the place shown and RecordCount the length, and a move made
 * inside the record cuts off what followed.
 */
#include "tests/ui/window.h"

namespace {

using Record = Window;

constexpr const char* RecordIsFull = "La partie a atteint la limite de 200 demi-coups.";

// 196 half-moves that end in the start position.
std::string LongDance() {
    // 49 rounds of 4 half-moves make 196. The trailing space lets a test append its own moves.
    std::string moves;
    for (int i = 0; i < 49; ++i) moves += "g1f3 g8f6 f3g1 f6g8 ";
    return moves;
}

TEST_F(Record, TheButtonsStepThroughIt) {
    OpenGame(sdWhite, "e2e4 e7e5 g1f3");
    EXPECT_EQ(EnabledButtons(), "<< <");
    EXPECT_EQ(PositionHistory[0].EnPassantSquare, sqE5) << "a replay pushes the position before each move";
    const QImage last = Picture();
    // def steps back and ref forward, def0 goes to the start and reftt to the end, so from 3 the
    // positions run 2, 0, 1, 0, 3, 2, 3.
    const struct {
        TComponent* Button;
        int Position;
        const char* Enabled;
    } steps[] = {
        {Form1->def, 2, "<< < > >>"}, {Form1->def0, 0, "> >>"},  {Form1->ref, 1, "<< < > >>"},
        {Form1->def, 0, "> >>"},      {Form1->reftt, 3, "<< <"}, {Form1->def, 2, "<< < > >>"},
        {Form1->ref, 3, "<< <"},
    };
    for (const auto& [button, position, enabled] : steps) {
        Click(button);
        EXPECT_EQ(RecordPos, position);
        EXPECT_EQ(EnabledButtons(), enabled);
        EXPECT_EQ(Picture() == last, position == 3);
        EXPECT_EQ(DisplayPosition, CurrentPosition);
    }

    NewGameAsWhite();  // which leaves the buttons enabled
    Click(Form1->def);
    EXPECT_EQ(RecordPos, 0);
    EXPECT_EQ(EnabledButtons(), "<< <");
}

TEST_F(Record, TheUserPlaysOnFromAnEarlierTurnOfHisOwn) {
    OpenGame(sdWhite, "e2e4 e7e5 g1f3 b8c6 f1b5 a7a6");
    Tap(sqB5);
    // Three steps back from 6 lead to position 3, where it is black's turn.
    for (int i = 0; i < 3; ++i) Click(Form1->def);
    EXPECT_FALSE(PieceSelected);
    Tap(sqD2);
    EXPECT_THAT(TakeMessages(), ElementsAre(NotYourTurn));

    Click(Form1->def);
    Tap(sqB1);
    EXPECT_EQ(EnabledButtons(), "<< <");
    Tap(sqC3);
    // Two half-moves are kept, then come b1c3 and the reply; the old later ones are gone.
    EXPECT_EQ(RecordCount, 4);
    EXPECT_THAT(RecordedMoves(), testing::StartsWith("e2e4 e7e5 b1c3 "));
}

TEST_F(Record, ARepetitionInTheGameIsReportedButNotOneAcrossGames) {
    // Each round reaches the same positions, so a history carried from game to game would hold
    // them three times by the last round.
    for (int game = 0; game < 3; ++game) {
        OpenGame(sdWhite, "f2f3 e7e5");
        Play("g2g4");
        EXPECT_THAT(TakeMessages(), ElementsAre("Mat"));
    }
    // The position after g2g4 comes back after each c3b1, so the move played here brings it up for
    // the third time.
    OpenGame(sdWhite, "f2f3 e7e5 g2g4 b8c6 b1c3 c6b8 c3b1 b8c6 b1c3 c6b8");
    Play("c3b1");
    EXPECT_THAT(TakeMessages(), ElementsAre("L'ordinateur pouvait annuler en jouant : d8h4"));
}

TEST_F(Record, WhenFullItRefusesTheUsersMove) {
    OpenGame(sdWhite, LongDance() + "e2e4 e7e5");
    // This is half-move 199, and the reply fills the record.
    Play("d2d3");
    EXPECT_EQ(RecordCount, 200);

    const TVisibleState full;
    Tap(sqA2);
    EXPECT_THAT(TakeMessages(), ElementsAre(RecordIsFull));
    EXPECT_EQ(TVisibleState(), full);

    Save("game");
    // That is 9 + 200 * 16.
    EXPECT_EQ(Folder.Read("game.qvx").size(), 3209u);
    Open("game");
    Click(Form1->def);
    Click(Form1->def);
    // Two steps back make room for this move, at index 198, and for the reply.
    Play("a2a3");
    EXPECT_EQ(RecordPos, 200);
    EXPECT_EQ(GameRecord[198].ToSquare, sqA3);
}

TEST_F(Record, WhenFullItRefusesTheComputersMoveButNotItsMate) {
    OpenGame(sdBlack, LongDance() + "f2f3 e7e5 g2g4");
    // This is half-move 200, which leaves no room for a reply.
    Play("a7a6");
    EXPECT_THAT(TakeMessages(), ElementsAre(RecordIsFull));
    EXPECT_EQ(RecordCount, 200);
    EXPECT_TRUE(Form1->Panel2->Widget()->isVisible());

    Click(Form1->def);
    // Mate needs no reply, so the full record must not be mentioned.
    Play("d8h4");
    EXPECT_THAT(TakeMessages(), ElementsAre("Mat !"));

    Click(Form1->def0);
    Tap(sqE2);  // ignored once the computer is mated, even out of turn
}

}  // namespace
