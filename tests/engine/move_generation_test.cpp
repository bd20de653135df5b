/*
 * Checks the generator in two ways: by counting all legal sequences to a given depth against known
 * totals, and by comparing the exact list of moves in chosen positions. The order of the list is
 * tested too, so a change that only rearranges moves fails here. Results arrive in the global
 * MoveList and depend on the global CurrentPosition.
 */
#include "engine/move_generation.h"

#include "tests/chess.h"
#include "tools/text_file.h"

namespace {

// The number of legal move sequences, in which a promotion counts once for each of the four pieces.
std::int64_t Perft(TSide side, int depth) {
    if (depth == 0) return 1;
    const TPosition backup = CurrentPosition;
    GenerateLegalMoves(side);
    // Generating moves may try them on the board, but must leave the position as it found it.
    EXPECT_TRUE(CurrentPosition == backup);
    // A copy is needed, because the calls further down refill the global list while this loop is
    // still running.
    const TMoveList moves = MoveList;

    std::int64_t count = 0;
    for (const TMoveEntry& move : moves) {
        const bool promotes = IsPromotion(move.FromSquare, move.ToSquare);
        for (const TPieceCode kind : {pcQueen, pcRook, pcBishop, pcKnight}) {
            MakeMove(move);
            // The list holds a promotion once and MakeMove puts a queen on the square. Replacing
            // that piece gives the four cases: b7b8 leads to four different subtrees.
            if (promotes) PieceOn(move.ToSquare) = PieceOf(side, kind);
            count += Perft(Opponent(side), depth - 1);
            CurrentPosition = backup;
            // A plain move would otherwise be counted four times.
            if (!promotes) break;
        }
    }
    return count;
}

TEST(MoveGeneration, CountsEveryLegalSequence) {
    const int lines = ForEachLine(SOURCE_DIR "/tests/data/perft.txt", [](const std::string& line, int) {
        std::istringstream fields(line);
        // LoadFen stops after the position's fields, so the depth and the expected count can be
        // read from the same stream.
        const TSide side = LoadFen(fields);
        int depth = 0;
        std::int64_t count = 0;
        fields >> depth >> count;
        EXPECT_EQ(Perft(side, depth), count) << line;
    });
    // An empty file would run no checks and still pass.
    EXPECT_GT(lines, 0);
}

TEST(MoveGeneration, OrderFromTheStartPosition) {
    SetPosition(StartFen);
    GenerateLegalMoves(sdWhite);
    EXPECT_EQ(ListedMoves(),
              "a2a3 a2a4 b2b3 b2b4 c2c3 c2c4 d2d3 d2d4 e2e3 e2e4 f2f3 f2f4 g2g3 g2g4 h2h3 h2h4 b1c3 b1a3 g1h3 g1f3");
    GenerateLegalMoves(sdBlack);
    EXPECT_EQ(ListedMoves(),
              "h7h6 h7h5 g7g6 g7g5 f7f6 f7f5 e7e6 e7e5 d7d6 d7d5 c7c6 c7c5 b7b6 b7b5 a7a6 a7a5 g8f6 g8h6 b8a6 b8c6");
}

TEST(MoveGeneration, MovesOfOnePiece) {
    // Castling needs the king's own path free of attack: with f1 and b1 attacked, e1g1 is gone but
    // e1c1 stays, since the king crosses only d1 and c1. In the en passant case with the bare
    // king, b5 and c5 would leave the fifth rank together and open it to the rook on h5.
    const struct {
        const char *Name, *Fen, *Played;
        TSquare From;
        const char* Moves;
    } cases[] = {
        {"castling last", "4k3/8/8/8/8/8/8/R3K2R w KQ -", "", sqE1, "e1f1 e1f2 e1e2 e1d2 e1d1 e1g1 e1c1"},
        {"f1 and b1 attacked", "1r2kr2/8/8/8/8/8/8/R3K2R w KQ -", "", sqE1, "e1e2 e1d2 e1d1 e1c1"},
        {"g1 and d1 attacked", "3rk1r1/8/8/8/8/8/8/R3K2R w KQ -", "", sqE1, "e1f1 e1f2 e1e2"},
        {"in check", "4r1k1/8/8/8/8/8/8/R3K2R w KQ -", "", sqE1, "e1f1 e1f2 e1d2 e1d1"},
        {"another rook in the corner", "4k3/1b6/8/8/8/7R/8/4K2R b K -", "b7h1 h3h1 e8e7", sqE1,
         "e1f1 e1f2 e1e2 e1d2 e1d1"},
        {"en passant last", "4k3/3p4/5n2/4P3/8/8/8/4K3 b - -", "d7d5", sqE5, "e5e6 e5f6 e5d6"},
        {"en passant would bare the king", "7k/2p5/8/KP5r/8/8/8/8 b - -", "c7c5", sqB5, "b5b6"},
        {"promotions", "r1r4k/1P6/8/8/8/8/8/7K w - -", "", sqB7, "b7b8 b7a8 b7c8"},
        {"pinned", "4k3/8/8/4r3/8/4Q3/8/4K3 w - -", "", sqE3, "e3e4 e3e5 e3e2"},
        {"the opponent's piece", StartFen, "", sqE7, ""},
    };
    for (const auto& [name, fen, played, from, moves] : cases) {
        GeneratePieceMoves(SetPosition(fen, played), from);
        EXPECT_EQ(ListedMoves(), moves) << name;
    }
}

}  // namespace
