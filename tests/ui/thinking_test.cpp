/*
 * Plays a user who does not wait: the tests tap, choose commands and close the window while the
 * computer searches. DuringSearch queues an action that a timer runs inside the search, so it has
 * to be called before the move that starts the search.
 */
#include <QApplication>

#include "engine/evaluation.h"
#include "platform/application.h"
#include "platform/tick_count.h"
#include "tests/ui/window.h"

namespace {

using WhileThinking = Window;

constexpr const char* OutOfBook = "h2h4 a7a5 h1h3 e7e5";

// Notices even a box that is gone again before anybody could answer it.
struct TBoxSpy : QObject {
    TBoxSpy() { qApp->installEventFilter(this); }
    // Only watches: returning false passes each event on to its receiver.
    bool eventFilter(QObject* object, QEvent* event) override {
        BoxShown |= event->type() == QEvent::Show && object->inherits("QMessageBox");
        return false;
    }
    bool BoxShown = false;
};

TEST_F(WhileThinking, NothingTheUserDoesDisturbsTheSearch) {
    OpenGame(sdWhite, OutOfBook);
    Play("h3g3");
    // The reference run. The disturbed game below must give the same moves with the same number of
    // evaluations.
    const std::string undisturbed = RecordedMoves();
    const int evaluations = EvaluationCount;

    OpenGame(sdWhite, OutOfBook);
    DuringSearch([] {
        EXPECT_EQ(Caption(Form1->Label4), "Analyse : 3 coups");
        EXPECT_EQ(Caption(Form1->Label5), "Je réfléchis...");
        EXPECT_FALSE(Form1->Panel2->Widget()->isVisible());
        EXPECT_EQ(EnabledButtons(), "");
        EXPECT_EQ(Framed(Qt::red), "g3 h3");
        EXPECT_EQ(DisplayPosition.Board[sqG3], pcRook);
        Tap(sqE2);
        NewGameAsWhite();
        NewGameAsBlack();
        Choose("Fichier", "Enregistrer");
        Choose("Fichier", "Ouvrir");
        // Counts from the next search on: the running one must keep its depth, and the second
        // DuringSearch sees the new caption.
        Choose("Niveaux", "3.5 coups");
    });
    Play("h3g3");

    EXPECT_THAT(TakeMessages(), ElementsAre(NotYourTurn));
    EXPECT_EQ(RecordedMoves(), undisturbed);
    EXPECT_EQ(EvaluationCount, evaluations);
    EXPECT_EQ(TickedLevels(), "3.5 coups");

    DuringSearch([] { EXPECT_EQ(Caption(Form1->Label4), "Analyse : 3.5 coups"); });
    Play("a2a3");
    EXPECT_EQ(RecordCount, 8);
}

TEST_F(WhileThinking, TheLabelsFollowTheSearchOverTheUsersMove) {
    OpenGame(sdWhite, OutOfBook);
    Choose("Niveaux", "3.5 coups");
    const auto studiesAMove = [] { return Caption(Form1->Label5).starts_with("Meilleur coup : "); };
    DuringSearch(
        [] {
            EXPECT_THAT(Caption(Form1->Label1), testing::EndsWith(" Evaluations"));
            EXPECT_EQ(Framed(Qt::red), "");
            EXPECT_EQ(Picture().pixelColor(CentreOf(sqG3)), Qt::white);
        },
        studiesAMove);
    const std::uint32_t start = GetTickCount();
    Play("h3g3");
    // Unsigned differences survive a wrap of the tick count. A ThinkStartTick from before the
    // start would give a huge number and fail.
    EXPECT_LE(ThinkStartTick - start, GetTickCount() - start);
}

TEST_F(WhileThinking, ClosingHidesTheWindowAndEndsTheProgramAfterTheMoveWithoutABox) {
    OpenGame(sdWhite, "f2f3 e7e5");
    DuringSearch([] {
        Form1->Widget()->close();
        EXPECT_FALSE(Form1->Widget()->isVisible());
    });
    // Queued beforehand, because Run does not return until the program ends.
    QTimer::singleShot(0, [] {
        Tap(sqG2);
        // Calls the handler directly, since a click also sends a release, and by then the window
        // is hidden.
        Form1->Image1MouseDown(Form1->Image1, TMouseButton::Left, CentreOf(sqG4).x(), CentreOf(sqG4).y());
    });

    TBoxSpy spy;

    Application.Run();

    // d8h4 is mate, which brings up a box when the window is still open.
    EXPECT_EQ(RecordedMoves(), "f2f3 e7e5 g2g4 d8h4");
    EXPECT_FALSE(spy.BoxShown);
}

}  // namespace
