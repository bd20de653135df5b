/*
 * Saves the game record to a file the user picks, and resumes a game from one. Errors of the file
 * or of its contents are caught on the way, reworded with the file's name and thrown on out of the
 * click handler.
 */
#include "ui/game_files.h"

#include <algorithm>

#include "engine/driver.h"
#include "platform/files.h"
#include "platform/message_boxes.h"
#include "ui/echec1.h"
#include "ui/game_format.h"
#include "ui/game_record.h"
#include "ui/navigation.h"
#include "ui/sides.h"

namespace {

// The application object shows it in the error box.
std::runtime_error Failure(const std::string& action, const std::exception& reason) {
    // For a truncated file this gives "Impossible d'ouvrir « path » : le fichier est incomplet."
    return std::runtime_error("Impossible " + action + " « " + GameFileName + " » : " + reason.what() + ".");
}

void WriteGame() try {
    WriteFile(GameFileName,
              EncodeGame({UserSide(), RecordPos, {GameRecord.begin(), GameRecord.begin() + RecordCount}}));
} catch (const std::runtime_error& reason) {
    throw Failure("d'enregistrer", reason);
}

TSavedGame ReadGame() try {
    return DecodeGame(ReadFile(GameFileName, MaxGameFileSize));
} catch (const std::runtime_error& reason) {
    throw Failure("d'ouvrir", reason);
}

void Resume(const TSavedGame& game) {
    // The side comes first because GoToRecordPos draws the board, and RecordCount is set before it
    // because ReplayRecord asserts that it stays within that count. The copy fits, since
    // DecodeGame refuses more than MaxHalfMoves.
    SetUserSide(game.UserSide);
    std::ranges::copy(game.HalfMoves, GameRecord.begin());
    RecordCount = static_cast<int>(game.HalfMoves.size());
    GoToRecordPos(game.RecordPos);
    GameActive = true;
    SetNavigationButtons(true, true, CanStepOn(), CanStepOn());
}

}  // namespace

void TForm1::MenuItem7Click(TComponent*) {
    if (Thinking || !SaveDialog1->Execute()) return;
    GameFileName = SaveDialog1->FileName();
    if (FileExists(GameFileName) && !Confirm("Le fichier existe déja, voulez-vous le remplacer ?")) return;
    WriteGame();
}

void TForm1::MenuItem8Click(TComponent*) {
    if (Thinking || !OpenDialog2->Execute()) return;
    GameFileName = OpenDialog2->FileName();
    // ReadGame finishes before Resume changes anything, so a failure leaves the game in progress
    // untouched.
    Resume(ReadGame());
}
