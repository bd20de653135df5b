/*
 * Compares the attack map with tables worked out by hand, then asks about single squares where a
 * blocked line or the board's edge matters. The map is one global for both sides: building it for
 * one side replaces what the other left, so each check follows its own build.
 */
#include "engine/attack.h"

#include "tests/chess.h"

namespace {

TEST(AttackMap, OfTheStartPosition) {
    // clang-format off
    const TPerSquare<std::uint8_t> black{
        0x00, 0x02, 0x40, 0x10, 0x02, 0x10, 0x40, 0x00,
        0x02, 0x01, 0x01, 0x17, 0x15, 0x10, 0x01, 0x02,
        0x0C, 0x08, 0x0C, 0x08, 0x08, 0x0C, 0x08, 0x0C,
    };
    const std::vector<std::uint8_t> whiteRanks{
        0x0C, 0x08, 0x0C, 0x08, 0x08, 0x0C, 0x08, 0x0C,
        0x40, 0x20, 0x20, 0x74, 0x34, 0x10, 0x20, 0x40,
        0x00, 0x02, 0x40, 0x10, 0x02, 0x10, 0x40, 0x00,
    };
    // clang-format on
    TPerSquare<std::uint8_t> white{};
    // Squares count from a8 = 0, so a3 is 40 and these 24 entries fill the board to its end.
    std::ranges::copy(whiteRanks, white.begin() + sqA3);

    SetPosition(StartFen);
    BuildWhiteAttackMap();
    EXPECT_EQ(AttackMap, white);
    BuildBlackAttackMap();
    EXPECT_EQ(AttackMap, black);
}

TEST(AttackMap, RaysPassTheDefenderButAttacksDoNot) {
    SetPosition("7k/8/8/8/n7/8/8/R6K w - -");
    EXPECT_TRUE(SquareAttacked(sqA4, -1, false));
    // The black knight on a4 stops the rook's attack, yet the line mark runs on to a8.
    EXPECT_EQ(AttackMap[sqA8], amLineFromHigher);
    EXPECT_FALSE(SquareAttacked(sqA8, -1, true));

    SetPosition("7k/8/8/8/N7/8/8/R6K w - -");
    BuildWhiteAttackMap();
    // A piece of the rook's own side ends the line: a4 is marked as defended, a5 stays empty.
    EXPECT_EQ(AttackMap[sqA4], amLineFromHigher);
    EXPECT_EQ(AttackMap[sqA5], 0);
}

TEST(AttackMap, PawnsDoNotAttackAroundTheEdge) {
    SetPosition("4k3/8/p6p/8/8/P6P/8/4K3 w - -");
    for (TSquare square = sqA6; square <= sqH3; ++square) {
        // Adding 9 to h6 (23) gives 32, which is a4 and not a neighbouring file. Such wrapped
        // squares must come out as not attacked.
        EXPECT_EQ(SquareAttacked(square, +1, false), square == sqB5 || square == sqG5) << SquareToText(square);
        EXPECT_EQ(SquareAttacked(square, -1, false), square == sqB4 || square == sqG4) << SquareToText(square);
    }
}

}  // namespace
