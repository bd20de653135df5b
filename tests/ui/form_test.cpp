/*
 * Exercises the main form and the promotion dialog as widgets: their state at the start, the room
 * their texts need, a forced resize and the error box. Several tests compare what is visible
 * before and after an action, either as a TVisibleState or as a grabbed picture.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QWindow>

#include "engine/random.h"
#include "platform/tick_count.h"
#include "tests/ui/window.h"
#include "ui/promotion.h"

namespace {

using Form = Window;

TEST_F(Form, StartsIdleOnTheStartPosition) {
    EXPECT_EQ(Form1->Widget()->size(), QSize(240, 442));
    EXPECT_EQ(Form1->Widget()->windowTitle(), "Quorvex");
    EXPECT_EQ(DisplayPosition, StartPosition);
    EXPECT_EQ(TickedLevels(), "3 coups");
    EXPECT_EQ(EnabledButtons(), "");
    EXPECT_EQ(Caption(Form1->Label1), "");
    EXPECT_FALSE(Form2->Widget()->isVisible());

    // No game is active, so both taps must change nothing. A caption that the buttons cover must
    // not count as visible either.
    const TVisibleState before;
    Play("e2e4");
    Form1->Label5->SetCaption("hidden under the navigation buttons");
    EXPECT_EQ(TVisibleState(), before);
}

TEST_F(Form, SeedsTheGeneratorFromTheClockAfterBuildingTheAlphabet) {
    const std::uint32_t start = GetTickCount();
    Form1->FormCreate(Form1);
    bool seeded = false;
    for (std::uint32_t tick = start, end = GetTickCount() + 1; tick != end; ++tick) {
        // Comparing whole generators shows that no number has been drawn since the seeding. The
        // loop ends on inequality, so it also works when the tick count wraps to 0.
        seeded |= RandomGenerator == std::mt19937(tick);
    }
    EXPECT_TRUE(seeded);
}

TEST_F(Form, LongestTextsFit) {
    Form1->Label5->SetCaption("Meilleur coup : Dd8xd4. J'envisage : Dd8xd4");
    Form1->Label3->SetCaption("99.9 s");
    Form1->Label1->SetCaption("99 999 999 Evaluations");
    const auto place = [](TLabel* label) { return label->Widget()->geometry(); };
    // The label must have grown with its caption, or the check of its right edge would prove
    // little.
    EXPECT_GT(place(Form1->Label5).width(), 200);
    EXPECT_LT(place(Form1->Label5).right(), 240);
    EXPECT_LT(place(Form1->Label3).right(), place(Form1->Label1).left());
    EXPECT_LT(place(Form1->Label1).right(), place(Form1->Label6).left());

    for (const auto* button : Form2->Widget()->findChildren<QAbstractButton*>()) {
        EXPECT_GE(button->fontMetrics().height(), 11);
        EXPECT_TRUE(Form2->Widget()->rect().contains(button->geometry()));
        if (button->isCheckable()) {
            EXPECT_GE(button->width(), button->sizeHint().width());
        }
    }
}

TEST_F(Form, AcceptsASizeThatIsForcedOnItAndRedrawsTheShownPosition) {
    const QImage plain = Picture();
    NewGameAsWhite();
    Tap(sqE2);
    CurrentPosition = {};  // as if a search were at work

    Form1->Widget()->windowHandle()->resize(400, 600);
    QApplication::processEvents();
    QApplication::processEvents();

    EXPECT_EQ(Form1->Widget()->size(), QSize(400, 600));
    EXPECT_EQ(Form1->Image1->Widget()->x(), 0);
    // The redraw cannot have used CurrentPosition, which is empty here. The red frames of the
    // selected pawn are gone too.
    EXPECT_EQ(Picture(), plain);
}

TEST_F(Form, TheErrorBoxGoesOnUnlessTheUserQuits) {
    for (const TAnswer& goOn : {PressKey(Qt::Key_Return), PressKey(Qt::Key_Escape), CloseDialog()}) {
        Open("missing", {goOn});
        EXPECT_TRUE(Form1->Widget()->isVisible());
    }
    Open("missing", {Press("Quitter")});
    EXPECT_FALSE(Form1->Widget()->isVisible());
    // One box for each of the three ways to go on and one for quitting. Taking them also keeps
    // TearDown from reporting them.
    EXPECT_EQ(TakeMessages().size(), 4u);
}

}  // namespace
