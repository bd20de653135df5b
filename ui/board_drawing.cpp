/*
 * Paints squares, pieces and frames on the canvas of Image1. Callers give board coordinates, and
 * TopLeft turns them into pixels, so the drawing follows BoardRotation. The canvas keeps one pen
 * and one brush for all these functions: whoever changes them must put back the resting state,
 * because FrameSquare relies on the clear brush. DrawBoard only paints, while ShowCurrentPosition
 * also updates DisplayPosition.
 */
#include "ui/board_drawing.h"

#include <array>

#include "engine/move_list.h"
#include "ui/board_geometry.h"
#include "ui/echec1.h"

namespace {

constexpr int FormHeight = 442;
constexpr TColor DarkSquareColor = 0x808000;
constexpr TColor LightSquareColor = 0xF0FBF5;

TCanvas& Canvas() { return Form1->Image1->Canvas(); }

void SetPen(TColor color, int width) { Canvas().Pen = {color, width}; }

// Between drawings the pen is thin and black, and the brush is clear.
void ResetPen() { SetPen(Black, 1); }

TPoint TopLeft(int row, int column) {
    // This changes the local copies into the cell. With 50-pixel squares and BlackAtBottom, row 6,
    // column 4 becomes cell row 1, column 3, so the corner is x = 150, y = 50.
    BoardToDisplayCell(row, column);
    return {column * SquareSize, row * SquareSize};
}

void DrawPieceOutline(TPoint centre, const TOutline& outline) { Canvas().Polygon(OutlineCorners(centre, outline)); }

void DrawStroke(float x1, float y1, float x2, float y2) {
    Canvas().MoveTo({Nearest(x1), Nearest(y1)});
    Canvas().LineTo({Nearest(x2), Nearest(y2)});
}

void DrawSlit(TPoint centre) {
    const auto [x, y] = centre;
    const double unit = 0.032 * SquareSize;
    const double rise = 0.15 * SquareSize;
    // With 50-pixel squares the slit runs from 3 left and 12 above the centre to 3 right and 3
    // above it, after rounding.
    DrawStroke(x - unit * 2, y - unit * 3 - rise, x + unit * 2, y + unit * 3 - rise);
}

void DrawCross(TPoint centre, TColor color, int width) {
    const auto [x, y] = centre;
    const int size = SquareSize;
    SetPen(color, width);
    DrawStroke(x, y - 0.1 * size, x, y - 0.3 * size);
    DrawStroke(x - 0.1 * size, y - 0.2 * size, x + 0.1 * size, y - 0.2 * size);
}

// An empty square matches no case, so only the pen and brush colours change, and DrawSquare sets
// those again.
void DrawPiece(TPieceCode piece, TPoint centre) {
    const TColor body = BelongsTo(sdBlack, piece) ? Black : White;
    const TColor rim = BelongsTo(sdBlack, piece) ? White : Black;
    Canvas().Brush.Color = body;
    SetPen(rim, 1);
    switch (Kind(piece)) {
        case pcPawn: DrawPieceOutline(centre, PieceOutlines[olPawn]); break;
        case pcRook: DrawPieceOutline(centre, PieceOutlines[olRook]); break;
        case pcKnight: DrawPieceOutline(centre, PieceOutlines[olKnight]); break;
        case pcQueen: DrawPieceOutline(centre, PieceOutlines[olQueen]); break;
        case pcBishop:
            DrawPieceOutline(centre, PieceOutlines[olBishop]);
            DrawSlit(centre);
            break;
        case pcKing:
            DrawPieceOutline(centre, PieceOutlines[olKing]);
            // The wide cross in the rim colour goes first; the narrower one over it leaves a rim
            // of (5 - 3) / 2 = 1 pixel on each side.
            DrawCross(centre, rim, 5);
            DrawCross(centre, body, 3);
            break;
    }
}

void DrawSquare(TSquare square, TPieceCode piece) {
    const auto [left, top] = TopLeft(Row(square), Column(square));
    const int right = left + SquareSize;
    const int bottom = top + SquareSize;
    // Board coordinates count here, not the cell, so a square keeps its colour when the board is
    // turned: a8 gives 0 and is light, a1 gives 7 and is dark.
    const bool dark = (Row(square) + Column(square)) % 2 == 1;

    // The style must be made solid again, since it rests at clear. DrawPiece sets only the colour
    // and depends on this style to fill the outline.
    Canvas().Brush = {dark ? DarkSquareColor : LightSquareColor, TBrushStyle::Solid};
    Canvas().Polygon(std::array<TPoint, 4>{{{left, top}, {left, bottom}, {right, bottom}, {right, top}}});
    DrawPiece(piece, {Nearest(left + 0.5f * SquareSize), Nearest(top + 0.5f * SquareSize)});
    // With a solid brush, the rectangles of FrameSquare would paint over the piece they surround.
    Canvas().Brush.Style = TBrushStyle::Clear;
    ResetPen();
}

}  // namespace

void DrawBoard(const TPosition& position) {
    Form1->SetWidth(8 * SquareSize);
    Form1->SetHeight(FormHeight);
    Form1->Image1->SetWidth(8 * SquareSize);
    Form1->Image1->SetHeight(8 * SquareSize);
    for (TSquare square = sqA8; square <= sqH1; ++square) DrawSquare(square, position.Board[square]);
}

void ShowCurrentPosition() {
    DrawBoard(CurrentPosition);
    DisplayPosition = CurrentPosition;
}

void FrameSquare(int row, int column, TColor color) {
    const auto [left, top] = TopLeft(row, column);
    SetPen(color, 4);
    Canvas().Rectangle(left, top, left + SquareSize, top + SquareSize);
    Canvas().Rectangle(left + 1, top + 1, left + SquareSize, top + SquareSize);
    ResetPen();
}

void FrameMoveTargets() {
    for (const TMoveEntry& move : MoveList) FrameSquare(Row(move.ToSquare), Column(move.ToSquare), UserFrameColor);
}
