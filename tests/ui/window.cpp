/*
 * Starts the program for each test, clicks and types like a user, and reads captions, frames and
 * pixels back. Dialogs block the code that opens them, so a timer started in SetUp looks for an
 * open one and gives it the next entry of Answers. When an entry leaves its dialog open, the next
 * one goes to the same dialog. TearDown checks that no box, answer or search is left over before
 * it shuts the application down.
 */
#include "tests/ui/window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>
#include <utility>

#include "engine/random.h"
#include "platform/application.h"
#include "ui/board_drawing.h"
#include "ui/start_up.h"

namespace {

template <class TItem>
TItem* WithText(const QList<TItem*>& items, const QString& text) {
    for (TItem* item : items) {
        // text() returns a copy, so dropping the & of the shortcut leaves the item itself alone.
        if (item->text().remove('&') == text) return item;
    }
    // Ends the process, so callers need no check for null.
    qFatal("nothing reads '%s'", qPrintable(text));
}

}  // namespace

TAnswer Press(const QString& caption) {
    return [=](QWidget& dialog) {
        QAbstractButton* button = WithText(dialog.findChildren<QAbstractButton*>(), caption);
        // Near the left edge, since a radio button wider than its caption does not react over its
        // whole width.
        Click(button, {10, button->height() / 2});
    };
}

TAnswer PressKey(Qt::Key key) {
    return [=](QWidget& dialog) { QTest::keyClick(&dialog, key); };
}

TAnswer CloseDialog() {
    return [](QWidget& dialog) { dialog.close(); };
}

TAnswer FillIn(const std::string& name) {
    return [=](QWidget& dialog) { dialog.findChild<QLineEdit*>()->setText(QString::fromStdString(name)); };
}

TAnswer TypeName(const std::string& name) {
    return [=](QWidget& dialog) {
        FillIn(name)(dialog);
        QTest::keyClick(dialog.findChild<QLineEdit*>(), Qt::Key_Return);
    };
}

// Sent to the window, so that it is Qt that finds the widget under the pointer.
void Click(QWidget* widget, QPoint point, Qt::MouseButton button) {
    QTest::mouseClick(widget->window()->windowHandle(), button, {}, widget->mapTo(widget->window(), point));
}

void Click(TComponent* control) { Click(control->Widget(), control->Widget()->rect().center()); }

void Choose(const QString& menu, const QString& item) {
    auto* bar = static_cast<QMenuBar*>(Form1->MainMenu1->Widget());
    QAction* title = WithText(bar->actions(), menu);
    Click(bar, bar->actionGeometry(title).center());
    QMenu* popup = title->menu();
    ASSERT_TRUE(popup->isVisible());
    Click(popup, popup->actionGeometry(WithText(popup->actions(), item)).center());
}

void NewGameAsWhite() { Choose("Fichier", "Nouvelle partie avec les blancs"); }
void NewGameAsBlack() { Choose("Fichier", "Nouvelle partie avec les noirs"); }

QPoint CentreOf(TSquare square) {
    // Squares run from a8 = 0 to h1 = 63. e2 is 52, row 6 and column 4, so its centre is (135,
    // 195); with the user black it is in cell 11, at (105, 45). Before the first game
    // HumanPlaysWhite is false although the board is not turned, hence the look at GameActive.
    const int cell = GameActive && !HumanPlaysWhite ? sqH1 - square : square;
    return {Column(cell) * 30 + 15, Row(cell) * 30 + 15};
}

void Tap(TSquare square) { Click(Form1->Image1->Widget(), CentreOf(square)); }

void Play(const std::string& move) {
    Tap(FromOf(move));
    Tap(ToOf(move));
}

void StartFrom(const std::string& fen) {
    const TSide user = SetPosition(fen);
    SetUserSide(user);
    GameRecord = {};  // moves from a8 to a8, which no book line has
    // The parity has to match the side to move: an even count means that it is white's turn.
    RecordCount = RecordPos = user == sdWhite ? 2 : 1;
    PositionHistory = {};
    GameActive = true;
    ShowCurrentPosition();
}

TBytes GameFile(TSide user, const std::string& moves, int position) {
    // The moves are made on the global position, so the game in progress is put aside and restored
    // afterwards.
    const TPosition backup = std::exchange(CurrentPosition, StartPosition);
    const TMoveList moveList = MoveList;
    std::vector<TRecordEntry> entries;
    for (const std::string& move : Words(moves)) {
        // The number of entries so far tells whose turn it is. The piece is read after the move,
        // so a promotion is recorded as the new piece.
        const TSquare extra = MakeLegalMove(SideToMoveAfter(static_cast<int>(entries.size())), move);
        entries.push_back({FromOf(move), ToOf(move), extra, PieceOn(ToOf(move))});
    }
    CurrentPosition = backup;
    MoveList = moveList;
    // A negative position stands for the end of the record.
    return EncodeGame({user, position < 0 ? static_cast<int>(entries.size()) : position, entries});
}

std::string Caption(TLabel* label) { return static_cast<QLabel*>(label->Widget())->text().toStdString(); }

std::string EnabledButtons() {
    std::string captions;
    for (const auto* button : Form1->Panel2->Widget()->findChildren<QAbstractButton*>()) {
        if (button->isEnabled()) AppendWord(captions, button->text().toStdString());
    }
    return captions;
}

std::string TickedLevels() {
    std::string captions;
    for (const QAction* level : Form1->MenuItem2->Widget()->actions()) {
        if (level->isChecked()) AppendWord(captions, level->text().toStdString());
    }
    return captions;
}

std::string RecordedMoves() {
    std::string moves;
    for (int i = 0; i < RecordCount; ++i) {
        AppendWord(moves, SquaresToText(GameRecord[i].FromSquare, GameRecord[i].ToSquare));
    }
    return moves;
}

QImage Picture() { return Form1->Image1->Widget()->grab().toImage(); }

std::string Framed(QColor color) {
    const QImage picture = Picture();
    std::string squares;
    for (TSquare square = sqA8; square <= sqH1; ++square) {
        // The points lie on the left, right and upper edges near the corners, where a frame runs
        // but no piece reaches. They are logical coordinates, so this works only at scale 1.
        const auto has = [&](int x, int y) { return picture.pixelColor(CentreOf(square) + QPoint(x, y)) == color; };
        if (has(-13, -10) && has(13, -10) && has(-10, -13)) AppendWord(squares, SquareToText(square));
    }
    return squares;
}

void Window::SetUp() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(Folder / "."));
    HumanPlaysWhite = PieceSelected = false;  // as in a fresh process
    RecordCount = RecordPos = 0;

    StartUp();
    // Comes after StartUp, because FormCreate seeds the generator from the clock and would undo
    // it.
    RandomGenerator.seed(1);
    Form1->Widget()->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form1->Widget()));

    // A modal dialog runs an event loop of its own, in which this timer goes on firing.
    auto* watch = new QTimer(qApp);
    QObject::connect(watch, &QTimer::timeout, [this] { AnswerDialog(); });
    watch->start(1);
}

void Window::TearDown() {
    EXPECT_THAT(messages, testing::IsEmpty()) << "boxes that the test did not expect";
    EXPECT_TRUE(Answers.empty()) << "an expected dialog never came";
    EXPECT_FALSE(actionPending) << "an expected search never came";
    Application.Finalize();
}

void Window::AnswerDialog() {
    QWidget* dialog = QApplication::activeModalWidget();
    if (!dialog) return;
    EXPECT_EQ(dialog->parentWidget(), Form1->Widget());

    if (const auto* box = qobject_cast<QMessageBox*>(dialog)) {
        EXPECT_EQ(box->windowTitle().toStdString(), "Quorvex");
        messages.push_back(box->text().toStdString());
        // Plain notices are recorded and confirmed here, without using up an answer.
        if (box->icon() == QMessageBox::Information) return Press("OK")(*dialog);
    }
    if (Answers.empty()) {
        ADD_FAILURE() << "a dialog that the test did not expect";
        // Otherwise the dialog would stay open and the test would hang.
        dialog->close();
        return;
    }
    // A copy, since pop_front destroys the entry before it is run.
    const TAnswer answer = Answers.front();
    Answers.pop_front();
    answer(*dialog);
}

void Window::RunFileCommand(const QString& item, const std::string& name, const std::vector<TAnswer>& then) {
    Answers.assign(then.begin(), then.end());
    // The name is typed first, and the other answers serve whatever follows, such as the question
    // about replacing.
    Answers.push_front(TypeName(Folder / name));
    Choose("Fichier", item);
    EXPECT_TRUE(Answers.empty());
}

void Window::OpenGame(TSide user, const std::string& moves, int position) {
    // Goes through the real menu command and dialog, and leaves given.qvx behind in Folder.
    Folder.Write("given.qvx", GameFile(user, moves, position));
    Open("given.qvx");
}

std::vector<std::string> Window::TakeMessages() { return std::exchange(messages, {}); }

void Window::DuringSearch(std::function<void()> action, std::function<bool()> ready) {
    // One flag serves all calls, so a second action should be queued only after the first has run.
    actionPending = true;
    auto* watch = new QTimer(qApp);
    QObject::connect(watch, &QTimer::timeout, [=, this] {
        if (!Thinking || (ready && !ready())) return;
        // Stopped first, so that the action runs once however many events it processes.
        watch->stop();
        actionPending = false;
        action();
    });
    watch->start(0);
}
