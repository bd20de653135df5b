/*
 * Checks how the board is laid out and painted, first by arithmetic alone and then by reading
 * pixels back from the running window. The geometry tests need no window and set SquareSize and
 * BoardRotation themselves. The others grab a picture of the board and look at single points given
 * as offsets from a square's centre, which CentreOf finds whichever way round the board stands.
 */
#include "tests/ui/window.h"
#include "ui/board_drawing.h"
#include "ui/board_geometry.h"

namespace {

const QColor Dark(0, 128, 128);
const QColor Light(245, 251, 240);

TEST(BoardGeometry, CellsAndSquaresConvertBothWaysInEveryRotation) {
    SquareSize = 30;
    // Indexed by BoardRotation. Each step is a quarter turn clockwise: a8 starts at the top left,
    // and at rotation 1 it is at the top right with a1 in its old place.
    const TSquare topLeft[] = {sqA8, sqA1, sqH1, sqH8};
    const TSquare topRight[] = {sqH8, sqA8, sqA1, sqH1};
    for (BoardRotation = 0; BoardRotation < 4; ++BoardRotation) {
        EXPECT_EQ(SquareAtPixel(0, 29), topLeft[BoardRotation]);
        EXPECT_EQ(SquareAtPixel(239, 0), topRight[BoardRotation]);
        for (int cell = 0; cell < SquareCount; ++cell) {
            int row, column, square = cell;
            DisplayToBoardSquare(row, column, square);
            EXPECT_EQ(square, SquareAt(row, column));
            BoardToDisplayCell(row, column);
            EXPECT_EQ(SquareAt(row, column), cell);
        }
    }
    // Integer division cuts towards zero, so -1 / 30 and -29 / 30 both give 0. A range check made
    // only after dividing would take these pixels for the first column or row.
    for (const auto [x, y] : {TPoint{-1, 0}, {0, -29}, {240, 0}, {0, 240}}) EXPECT_EQ(SquareAtPixel(x, y), sqNone);
}

TEST(BoardGeometry, HalfPixelsGoToTheEvenNeighbour) {
    SquareSize = 30;
    // clang-format off
    const std::vector<TPoint> pawn{{21, 27}, {21, 24}, {17, 24}, {17, 18}, {18, 18}, {18, 12},
                                   {12, 12}, {12, 18}, {13, 18}, {13, 24}, {9, 24}, {9, 27}};
    // A second centre, because its parity decides where a half goes: 15 + 2.5 = 17.5 rounds to 18,
    // but 0 + 2.5 rounds to 2.
    const std::vector<TPoint> bishop{{9, 12}, {9, 9}, {2, 9}, {2, 0}, {4, -4}, {2, -9},
                                     {-2, -9}, {-4, -4}, {-2, 0}, {-2, 9}, {-9, 9}, {-9, 12}};
    // clang-format on
    EXPECT_EQ(OutlineCorners({15, 15}, PieceOutlines[olPawn]), pawn);
    EXPECT_EQ(OutlineCorners({0, 0}, PieceOutlines[olBishop]), bishop);
}

using Board = Window;

TEST_F(Board, IsPaintedInItsColours) {
    const struct {
        const char* Name;
        TSquare Square;
        QPoint FromCentre;
        QColor Color;
    } cases[] = {
        {"a8", sqA8, {-13, 0}, Light},
        {"a1", sqA1, {-13, 0}, Dark},
        {"an empty square", sqE4, {0, 0}, Light},
        {"the grid", sqE4, {-15, 0}, Qt::black},
        {"a white pawn", sqB2, {0, 0}, Qt::white},
        {"its outline", sqB2, {0, -3}, Qt::black},
        {"a black pawn", sqA7, {0, 0}, Qt::black},
        {"its outline", sqA7, {0, -3}, Qt::white},
        {"a rook's turret", sqA1, {8, -10}, Qt::white},
        {"a knight's nose", sqG1, {-5, -2}, Qt::white},
        {"the air below it", sqG1, {-3, 3}, Dark},
        {"a queen's middle point", sqD8, {0, -5}, Qt::black},
        {"her flank", sqD8, {-4, 3}, Qt::black},
        {"a white bishop's slit", sqC1, {-1, -6}, Qt::black},
        {"a black bishop's slit", sqC8, {-1, -6}, Qt::white},
        {"a white king's cross", sqE1, {0, -9}, Qt::white},
        {"its rim", sqE1, {2, -10}, Qt::black},
        {"a black king's cross", sqE8, {0, -9}, Qt::black},
        {"its rim", sqE8, {2, -10}, Qt::white},
    };
    for (const bool turned : {false, true}) {
        // Pieces stay upright on a turned board, so the same offsets must hold.
        if (turned) OpenGame(sdBlack, "");
        const QImage picture = Picture();
        ASSERT_EQ(picture.size(), QSize(240, 240));
        for (const auto& [name, square, offset, color] : cases) {
            EXPECT_EQ(picture.pixelColor(CentreOf(square) + offset), color) << name << (turned ? ", turned" : "");
        }
    }
}

TEST_F(Board, FramesLeaveThePieceVisibleAndGoWithTheNextDrawing) {
    const QImage plain = Picture();
    FrameSquare(Row(sqE2), Column(sqE2), ComputerFrameColor);
    EXPECT_EQ(Framed(Qt::blue), "e2");
    EXPECT_EQ(Picture().pixelColor(CentreOf(sqE2)), Qt::white);
    DrawBoard(CurrentPosition);
    EXPECT_EQ(Picture(), plain);
}

class ScaledBoard : public Window {
protected:
    // Qt reads the factor when it starts, so it has to be set before SetUp, which runs after the
    // constructor.
    ScaledBoard() { qputenv("QT_SCALE_FACTOR", "2"); }
    ~ScaledBoard() override { qunsetenv("QT_SCALE_FACTOR"); }
};

TEST_F(ScaledBoard, IsDrawnInTheScreensOwnPixelsAndTappedInLogicalOnes) {
    const QImage picture = Picture();
    ASSERT_EQ(picture.size(), QSize(480, 480));
    const QImage halved = picture.scaled(240, 240);
    // A picture made of doubled pixels would come back unchanged from shrinking and enlarging. The
    // formats are matched first, because images of different formats compare unequal anyway.
    EXPECT_NE(picture.convertToFormat(halved.format()), halved.scaled(480, 480)) << "only a small bitmap, enlarged";
    EXPECT_EQ(picture.pixelColor(59, 200), Dark);
    // The grid line at logical x 30 covers device pixels 60 and 61.
    EXPECT_EQ(picture.pixelColor(60, 200), Qt::black);
    EXPECT_EQ(picture.pixelColor(61, 200), Qt::black);
    EXPECT_EQ(picture.pixelColor(62, 200), Light);

    NewGameAsWhite();
    Tap(sqG1);
    EXPECT_EQ(ListedMoves(), "g1h3 g1f3");
}

}  // namespace
