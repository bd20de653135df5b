/*
 * Converts between board squares, the cells that show them and pixels. BoardToDisplayCell and
 * DisplayToBoardSquare must stay exact inverses, or a pixel would be matched to a different square
 * from the one painted there.
 */
#include "ui/board_geometry.h"

#include <cmath>
#include <span>
#include <utility>

void BoardToDisplayCell(int& row, int& column) {
    // One turn takes (row, column) to (column, 7 - row), so a8 at (0, 0) moves to (0, 7), the top
    // right.
    for (int turn = 0; turn < BoardRotation; ++turn) row = std::exchange(column, 7 - row);
}

void DisplayToBoardSquare(int& row, int& column, int& square) {
    row = Row(square);
    column = Column(square);
    // Undoes one turn at a time: (0, 7) goes back to (0, 0).
    for (int turn = 0; turn < BoardRotation; ++turn) column = std::exchange(row, 7 - column);
    square = SquareAt(row, column);
}

TSquare SquareAtPixel(int x, int y) {
    int row = y / SquareSize;
    int column = x / SquareSize;
    if (x < 0 || y < 0 || !IsOnBoard(row, column)) return sqNone;  // a small negative pixel also divides to 0
    TSquare square = SquareAt(row, column);
    DisplayToBoardSquare(row, column, square);
    return square;
}

int Nearest(float value) { return static_cast<int>(std::lrint(value)); }

std::vector<TPoint> OutlineCorners(TPoint centre, const TOutline& outline) {
    std::vector<TPoint> corners;
    // Only the first Count entries of Points belong to the outline.
    for (const auto [x, y] : std::span(outline.Points).first(outline.Count)) {
        corners.push_back({centre.X + Nearest(x * SquareSize), centre.Y + Nearest(y * SquareSize)});
    }
    return corners;
}
