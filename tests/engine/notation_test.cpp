/*
 * Checks the conversions between squares, moves or numbers and the texts shown for them. Move
 * texts depend on the board, so a position has to be loaded first; the other conversions need no
 * such preparation.
 */
#include "engine/notation.h"

#include "tests/chess.h"

namespace {

TEST(Notation, SquareNames) {
    EXPECT_EQ(SquareToText(0), "a8");
    // Squares run along the ranks from a8: 52 is 6 * 8 + 4, the seventh row from the top and the
    // fifth file.
    EXPECT_EQ(SquareToText(52), "e2");
    for (TSquare square = sqA8; square <= sqH1; ++square) EXPECT_EQ(TextToSquare(SquareToText(square)), square);
    for (const char* text : {"E2", "e9", "e0", "i1", "e", "e2 ", ""}) EXPECT_EQ(TextToSquare(text), sqNone) << text;
}

TEST(Notation, MoveTexts) {
    // The moves need not be played. The text takes its piece letter from the board, and "x" from a
    // piece on the target square, so the en passant capture e5d6 is written with "-".
    SetPosition("1k1r4/4P3/8/3pP3/8/2N5/8/2BQK2R w K d6");
    const std::pair<const char*, const char*> cases[] = {
        {"e5e6", "e5-e6"},  {"e5d6", "e5-d6"},  {"e7d8", "e7xd8"},  {"c3d5", "Cc3xd5"},
        {"c1f4", "Fc1-f4"}, {"d1d5", "Dd1xd5"}, {"e1g1", "Re1-g1"}, {"d8d7", "Td8-d7"},
    };
    for (const auto& [move, text] : cases) EXPECT_EQ(MoveToText(FromOf(move), ToOf(move)), text);
}

TEST(Notation, Numbers) {
    // Each full group of three digits has a space before it, even at the front: 123 becomes "
    // 123", but 1234 becomes "1 234".
    const std::pair<int, const char*> integers[] = {
        {0, "0"}, {42, "42"}, {123, " 123"}, {1234, "1 234"}, {123456, " 123 456"}, {1234567, "1 234 567"},
    };
    for (const auto& [number, text] : integers) EXPECT_EQ(IntToGroupedText(number), text);

    // To eight digits, the float nearest to 131.1 reads 131.10001, while the one nearest to 131.3
    // reads 131.3.
    const std::pair<float, const char*> reals[] = {
        {0.f, "0"}, {100.f, "100"}, {0.1f, "0.1"}, {12.3f, "12.3"}, {131.1f, "131.10001"}, {131.3f, "131.3"},
    };
    for (const auto& [number, text] : reals) EXPECT_EQ(RealToText(number), text);
}

}  // namespace
