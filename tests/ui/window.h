// The whole program on Qt's offscreen platform, used as a player uses it: by mouse, menus and dialogs.
#pragma once

#include <gmock/gmock.h>

#include <QImage>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/driver.h"
#include "tests/chess.h"
#include "tests/scratch.h"
#include "ui/echec1.h"
#include "ui/game_format.h"
#include "ui/game_record.h"
#include "ui/move_entry.h"
#include "ui/sides.h"

using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* NotYourTurn = "Ce n'est pas votre tour de jouer !";

// What the player does with a dialog.
using TAnswer = std::function<void(QWidget& dialog)>;

TAnswer Press(const QString& caption);
TAnswer PressKey(Qt::Key key);
TAnswer CloseDialog();
TAnswer FillIn(const std::string& name);
TAnswer TypeName(const std::string& name);  // fills it in and presses Return

void Click(QWidget* widget, QPoint point, Qt::MouseButton button = Qt::LeftButton);
void Click(TComponent* control);
void Choose(const QString& menu, const QString& item);
void NewGameAsWhite();
void NewGameAsBlack();

QPoint CentreOf(TSquare square);
void Tap(TSquare square);
void Play(const std::string& move);

// Starts a game from that position, with the user to move and the book out of reach.
void StartFrom(const std::string& fen);

// The bytes of a file with these moves, such as "e2e4 e7e5", shown at `position` or else at their end.
TBytes GameFile(TSide user, const std::string& moves, int position = -1);

std::string Caption(TLabel* label);
std::string EnabledButtons();  // "<< <"
std::string TickedLevels();
std::string RecordedMoves();  // "e2e4 e7e5"
QImage Picture();

// The squares that have a frame of this colour: "e2 e4".
std::string Framed(QColor color);

// All of the game that the user could notice, now or by playing on.
struct TVisibleState {
    TPosition Current = CurrentPosition;
    TPosition Displayed = DisplayPosition;
    decltype(PositionHistory) History = PositionHistory;
    std::string Record = RecordedMoves();
    int Position = RecordPos;
    TSide User = UserSide();
    bool Active = GameActive;
    bool Selected = PieceSelected;
    std::string Targets = PieceSelected ? ListedMoves() : "";
    QImage Window = Form1->Widget()->grab().toImage();

    bool operator==(const TVisibleState&) const = default;
};

class Window : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Each takes the answers to the dialogs that follow the file dialog.
    void Save(const std::string& name, const std::vector<TAnswer>& then = {}) {
        RunFileCommand("Enregistrer", name, then);
    }
    void Open(const std::string& name, const std::vector<TAnswer>& then = {}) { RunFileCommand("Ouvrir", name, then); }
    void OpenGame(TSide user, const std::string& moves, int position = -1);

    // The texts of the boxes shown since the last call.
    std::vector<std::string> TakeMessages();

    // Runs `action` once, nested in the next search, as soon as `ready` holds if that is given.
    void DuringSearch(std::function<void()> action, std::function<bool()> ready = {});

    // For the next dialogs, in order. An information box needs none: it is read and closed.
    std::deque<TAnswer> Answers;
    TScratchFolder Folder;

private:
    void AnswerDialog();
    void RunFileCommand(const QString& item, const std::string& name, const std::vector<TAnswer>& then);

    std::vector<std::string> messages;
    bool actionPending = false;
};
