/*
 * Saves and opens games through the real file dialogs and compares the files byte by byte. A file
 * has a 9-byte header, with the user's colour in one byte (1 for white), then the shown position
 * and the number of half-moves. After it come 16 bytes for each half-move: from, to, extra square
 * and piece. All numbers but the colour are 32-bit, low byte first. The answers to a dialog are
 * queued before the menu command is chosen, since the dialog blocks until it is closed.
 */
#include <QFileDialog>
#include <QListView>
#include <QTest>
#include <optional>

#include "tests/ui/window.h"

namespace {

using GameFiles = Window;
using testing::AllOf;

constexpr const char* ReplaceQuestion = "Le fichier existe déja, voulez-vous le remplacer ?";

// clang-format off
const TBytes AfterE4{0x00,  0x01, 0, 0, 0,  0x01, 0, 0, 0,
                     0x34, 0, 0, 0,  0x24, 0, 0, 0,  0x34, 0, 0, 0,  0x06, 0, 0, 0};
// Squares count from a8 row by row, so e7 is 12 and e5 is 28. A plain move repeats its from square
// as the extra one. Black's pieces are negative: FA FF FF FF is -6.
const TBytes ReplyE5{0x0C, 0, 0, 0,  0x1C, 0, 0, 0,  0x0C, 0, 0, 0,  0xFA, 0xFF, 0xFF, 0xFF};
// clang-format on

// Clicks that entry of the list, which fills in the background.
TAnswer Pick(const QString& name) {
    return [=](QWidget& dialog) {
        auto* list = dialog.findChild<QListView*>("listView");
        QModelIndexList found;
        ASSERT_TRUE(QTest::qWaitFor([&] {
            found = list->model()->match(list->model()->index(0, 0, list->rootIndex()), Qt::DisplayRole, name);
            return !found.empty();
        }));
        Click(list->viewport(), list->visualRect(found.front()).center());
    };
}

// The computer varies its opening, so new games are started until it plays e2e4.
TEST_F(GameFiles, AreWrittenByteForByte) {
    Save("none");
    EXPECT_EQ(Folder.Read("none.qvx"), TBytes(9));

    NewGameAsWhite();
    Save("échecs.old");
    EXPECT_EQ(Folder.Read("échecs.old"), (TBytes{1, 0, 0, 0, 0, 0, 0, 0, 0}));

    while (RecordedMoves() != "e2e4") NewGameAsBlack();
    Save("e4");
    EXPECT_EQ(Folder.Read("e4.qvx"), AfterE4);

    Play("e7e5");
    Click(Form1->def);
    Save("e5");
    const TBytes bytes = Folder.Read("e5.qvx");
    ASSERT_EQ(bytes.size(), 9u + 3 * 16);
    // The user's move and the computer's reply make 3 half-moves, and one step back leaves
    // position 2.
    EXPECT_EQ(TBytes(bytes.begin(), bytes.begin() + 9), (TBytes{0, 2, 0, 0, 0, 3, 0, 0, 0}));
    EXPECT_EQ(TBytes(bytes.begin() + 25, bytes.begin() + 41), ReplyE5);
}

TEST_F(GameFiles, OpenAtTheSavedPositionAndIgnoreWhatFollowsTheRecord) {
    TBytes bytes = AfterE4;
    // Raises the count from 1 to 2 while the position stays at 1, so e7e5 is in the record but not
    // yet on the board. The game takes 9 + 2 * 16 = 41 bytes; the rest is filler.
    bytes[5] = 2;
    bytes.insert(bytes.end(), ReplyE5.begin(), ReplyE5.end());
    bytes.resize(100000, 0xEE);
    Folder.Write("game.qvx", bytes);

    Open("game");

    EXPECT_EQ(RecordedMoves(), "e2e4 e7e5");
    EXPECT_EQ(EnabledButtons(), "<< < > >>");
    Tap(sqE7);
    EXPECT_EQ(Framed(Qt::red), "e6 e5");
}

TEST_F(GameFiles, AreSavedAndOpenedUnderTheNameTyped) {
    Folder.Write("Espagnole.qvx", AfterE4);
    std::filesystem::create_directory(Folder / "club");
    std::filesystem::create_directory(Folder / "l\"an");
    // Makes ~ stand for the club folder in the case that starts with it.
    qputenv("HOME", QByteArray::fromStdString(Folder / "club"));
    // QFileDialog takes quotes in its name field as marks around several names, so names that
    // contain them are the hard cases. The extension is added only where the typed name has none.
    const std::pair<std::string, std::string> cases[] = {
        {"ma partie d'été", "ma partie d'été.qvx"},
        {R"(partie "Espagnole" 1)", R"(partie "Espagnole" 1.qvx)"},
        {R"(partie "Espagnole" 2.old)", R"(partie "Espagnole" 2.old)"},
        {R"(au "club")", R"(au "club".qvx)"},
        {R"(un"seul)", R"(un"seul.qvx)"},
        {R"(fin")", R"(fin".qvx)"},
        {":-) gagnée", ":-) gagnée.qvx"},
        {R"(./l"an/partie)", R"(l"an/partie.qvx)"},
        {R"(~/"chez moi")", R"(club/"chez moi".qvx)"},
        {Folder / R"(club/ma "belle" partie)", R"(club/ma "belle" partie.qvx)"},
    };
    for (const auto& [typed, file] : cases) {
        SCOPED_TRACE(typed);
        NewGameAsWhite();
        // The first answer only moves the dialog into the folder, and it stays open for the next
        // two.
        Answers = {TypeName(Folder / ""), FillIn(typed), Press("Enregistrer")};
        Choose("Fichier", "Enregistrer");
        EXPECT_EQ(Folder.Read(file), GameFile(sdWhite, ""));

        // A different game from the one just saved, so that the moves prove which file was read.
        Folder.Write(file, GameFile(sdWhite, "d2d4 d7d5"));
        Answers = {TypeName(Folder / ""), TypeName(typed)};
        Choose("Fichier", "Ouvrir");
        EXPECT_EQ(RecordedMoves(), "d2d4 d7d5");
    }
    EXPECT_EQ(Folder.Read("Espagnole.qvx"), AfterE4);
}

TEST_F(GameFiles, FoldersAreEnteredAndFilesPickedWhateverTheirNames) {
    std::filesystem::create_directories(Folder / R"(le "club"/hiver)");
    Folder.Write(R"(le "club"/hiver/belle.qvx)", AfterE4);
    Folder.Write(R"(le "club"/hiver/ma "belle" partie.qvx)", GameFile(sdWhite, "d2d4"));
    const std::pair<const char*, const char*> cases[] = {{"belle.qvx", "e2e4"}, {R"(ma "belle" partie.qvx)", "d2d4"}};
    for (const auto& [file, moves] : cases) {
        Answers = {TypeName(Folder / R"(le "club")"),
                   FillIn(R"(pas "celle-ci")"),
                   Pick("hiver"),
                   Press("Ouvrir"),
                   Pick(file),
                   Press("Ouvrir")};
        Choose("Fichier", "Ouvrir");
        EXPECT_EQ(RecordedMoves(), moves);
    }
}

TEST_F(GameFiles, OnlyYesReplacesOne) {
    Folder.Write("game.qvx", AfterE4);
    for (const TAnswer& keep : {Press("Non"), PressKey(Qt::Key_Escape), PressKey(Qt::Key_Return), CloseDialog()}) {
        Save("game", {keep});
        EXPECT_THAT(TakeMessages(), ElementsAre(ReplaceQuestion));
        EXPECT_EQ(Folder.Read("game.qvx"), AfterE4);
    }
    Save("game", {Press("Oui")});
    EXPECT_THAT(TakeMessages(), ElementsAre(ReplaceQuestion));
    // No game was started, so the new file is a bare header of zeros.
    EXPECT_EQ(Folder.Read("game.qvx"), TBytes(9));
}

TEST_F(GameFiles, EitherDialogHasTheFilterAndCancellingItChangesNothing) {
    const auto checkFilter = [](QWidget& dialog) {
        EXPECT_EQ(static_cast<QFileDialog&>(dialog).nameFilters().join('|').toStdString(), "Fichier Quorvex (*.qvx)");
    };
    OpenGame(sdWhite, "e2e4 e7e5");
    Tap(sqG1);
    const TVisibleState before;
    for (const char* command : {"Enregistrer", "Ouvrir"}) {
        // The filter check leaves the dialog open, so the cancelling click goes to the same one.
        Answers = {checkFilter, Press("Annuler")};
        Choose("Fichier", command);
        EXPECT_EQ(TVisibleState(), before);
    }
}

TEST_F(GameFiles, AFailedSaveKeepsTheEarlierFileAndLeavesNoOther) {
    Folder.Write("game.qvx", AfterE4);
    std::optional<TFileSizeLimit> limit;
    // Four bytes are fewer than the 9 of an empty game, so the write cannot be completed.
    const auto limitAndConfirm = [&](QWidget& question) {
        limit.emplace(4);  // no sooner, since Qt's warnings may be going to a file too
        Press("Oui")(question);
    };
    Save("game", {limitAndConfirm, Press("Continuer")});
    Save("new", {Press("Continuer")});
    limit.reset();

    const auto failure = [&](const char* name) { return AllOf(HasSubstr(Folder / name), HasSubstr("taille permise")); };
    EXPECT_THAT(TakeMessages(), ElementsAre(ReplaceQuestion, failure("game.qvx"), failure("new.qvx")));
    EXPECT_EQ(Folder.Read("game.qvx"), AfterE4);
    EXPECT_THAT(Folder.Names(), ElementsAre("game.qvx"));
}

class BrokenFiles : public Window {
protected:
    void SetUp() override {
        Window::SetUp();
        // Stops in the middle of the record, and the tap then selects a piece, so that there are
        // frames, buttons and later moves for a refused file to spoil.
        OpenGame(sdWhite, "d2d4 d7d5 c2c4 e7e6", 2);
        Tap(sqG1);
    }

    void ExpectRefused(const std::string& name, const std::string& reason) {
        const TVisibleState before;
        Open(name, {Press("Continuer")});
        EXPECT_THAT(TakeMessages(), ElementsAre(AllOf(HasSubstr(Folder / name), HasSubstr(reason))));
        EXPECT_EQ(TVisibleState(), before);
    }
};

TEST_F(BrokenFiles, AreRefusedWithTheGameUnchanged) {
    // Half-move 5 is en passant, 9 promotes with check, and the position saved is before them all.
    const TBytes good = GameFile(sdBlack, "e2e4 a7a6 e4e5 d7d5 e5d6 a6a5 d6c7 a5a4 c7d8 e8d8", 1);
    enum { Position = 1, Count = 5, From = 0, To = 4, Extra = 8, Piece = 12 };
    // Half-move 3 starts at 9 + 16 * 2 = 41, so its piece is at 53.
    const auto at = [](int halfMove, int field) { return 9 + 16 * (halfMove - 1) + field; };
    // 1 << 28 half-moves of 16 bytes make 2^32 bytes, which is 0 in 32 bits. Adding 65536 or 256
    // leaves the low 16 or 8 bits right, so narrowing a value before checking it would let it
    // pass. The space after the number in a reason keeps n° 1 from matching n° 10.
    const struct {
        const char* Name;
        std::vector<std::pair<int, std::int32_t>> Changes;
        const char* Reason;
    } cases[] = {
        {"colour 2", {{0, 2}}, "couleur"},
        {"negative count", {{Count, -1}}, "nombre de demi-coups"},
        {"201 half-moves", {{Count, 201}}, "nombre de demi-coups"},
        {"huge count", {{Count, 1 << 28}}, "nombre de demi-coups"},
        {"negative position", {{Position, -1}}, "position"},
        {"position beyond the record", {{Position, 11}}, "position"},
        {"from below the board", {{at(1, From), -1}}, "n° 1 "},
        {"from beyond the board", {{at(1, From), 64}}, "n° 1 "},
        {"to, right in its low half", {{at(2, To), sqA6 + 65536}}, "n° 2 "},
        {"a pawn's leap", {{at(1, To), sqE5}}, "n° 1 "},
        {"black first", {{at(1, From), sqE7}, {at(1, To), sqE5}, {at(1, Extra), sqE7}, {at(1, Piece), -6}}, "n° 1 "},
        {"an extra square that takes the king", {{at(3, Extra), sqE8}}, "n° 3 "},
        {"en passant without its pawn", {{at(5, Extra), sqE5}}, "n° 5 "},
        {"an early queen", {{at(3, Piece), pcQueen}}, "n° 3 "},
        {"piece, right in its low byte", {{at(3, Piece), pcPawn + 256}}, "n° 3 "},
        {"promotion to a king", {{at(9, Piece), pcKing}}, "n° 9 "},
        {"promotion to a pawn", {{at(9, Piece), pcPawn}}, "n° 9 "},
        {"promotion to a black queen", {{at(9, Piece), -pcQueen}}, "n° 9 "},
        {"staying in check", {{at(10, To), sqD7}}, "n° 10 "},
    };
    for (const auto& [name, changes, reason] : cases) {
        SCOPED_TRACE(name);
        TBytes bytes = good;
        for (const auto& [offset, value] : changes) {
            // Four bytes, low one first. At offset 0 this also clears the low bytes of the
            // position, from 1 to 0, but it is still the colour that must be reported.
            for (int i = 0; i < 4; ++i) bytes[offset + i] = static_cast<std::uint8_t>(value >> 8 * i);
        }
        Folder.Write("broken.qvx", bytes);
        ExpectRefused("broken.qvx", reason);
    }

    // The knight selected in SetUp is still selected, so one tap completes g1f3.
    Tap(sqF3);
    EXPECT_THAT(RecordedMoves(), testing::StartsWith("d2d4 d7d5 g1f3 "));
    // The unchanged bytes open, so each refusal above was due to its change.
    Folder.Write("good.qvx", good);
    Open("good");
    EXPECT_EQ(RecordCount, 10);
}

TEST_F(BrokenFiles, SoAreCutMissingAndIrregularOnes) {
    // Covers each length short of the full 25 bytes, with cuts inside the header as well as inside
    // the half-move.
    for (std::size_t size = 0; size < AfterE4.size(); ++size) {
        SCOPED_TRACE(size);
        Folder.Write("cut.qvx", TBytes(AfterE4.begin(), AfterE4.begin() + size));
        ExpectRefused("cut.qvx", "incomplet");
    }
    ExpectRefused("missing.qvx", "n'existe pas");
    // Nine zero bytes are a valid empty game, so the endless device has to be refused for its kind
    // and not for its contents.
    std::filesystem::create_symlink("/dev/zero", Folder / "device.qvx");
    ExpectRefused("device.qvx", "pas un fichier ordinaire");
}

}  // namespace
