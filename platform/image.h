// A control that keeps a picture, and the canvas that draws it. Coordinates are logical pixels.
#pragma once

#include <memory>
#include <span>

#include "platform/color.h"
#include "platform/controls.h"

class QImage;
class QPainter;

struct TPoint {
    int X, Y;

    bool operator==(const TPoint&) const = default;
};

enum class TBrushStyle { Solid, Clear };

class TCanvas {
public:
    explicit TCanvas(QWidget& owner);
    ~TCanvas();

    struct {
        TColor Color = Black;
        int Width = 1;
    } Pen;

    struct {
        TColor Color = White;
        TBrushStyle Style = TBrushStyle::Solid;
    } Brush;

    // Outlined with the pen and filled with the brush. A rectangle ends before `right` and `bottom`.
    void Polygon(std::span<const TPoint> points);
    void Rectangle(int left, int top, int right, int bottom);

    void MoveTo(TPoint point) { penPosition = point; }
    void LineTo(TPoint point);

    // For this layer.
    void PaintOnScreen() const;

private:
    void FitBitmap();
    void Begin(QPainter& painter);

    QWidget& screen;
    std::unique_ptr<QImage> bitmap;
    TPoint penPosition{};
};

class TImage : public TControl {
public:
    TImage(TForm& form, const TComponentDescription& description);

    TCanvas& Canvas() { return *canvas; }

private:
    std::unique_ptr<TCanvas> canvas;
};
