#include "platform/image.h"

#include <QImage>
#include <QPainter>

#include "platform/qt_support.h"

TCanvas::TCanvas(QWidget& owner) : screen(owner), bitmap(std::make_unique<QImage>()) {}
TCanvas::~TCanvas() = default;

// The bitmap takes the control's size at the first drawing, and has one pixel for each of the screen's.
void TCanvas::FitBitmap() {
    const qreal ratio = screen.devicePixelRatio();
    if (bitmap->isNull()) {
        *bitmap = QImage(screen.size() * ratio, QImage::Format_RGB32);
        bitmap->fill(Qt::black);
    } else if (bitmap->devicePixelRatio() != ratio) {
        *bitmap = bitmap->scaled((bitmap->deviceIndependentSize() * ratio).toSize());
    }
    bitmap->setDevicePixelRatio(ratio);
}

void TCanvas::Begin(QPainter& painter) {
    FitBitmap();
    painter.begin(bitmap.get());
    painter.setPen(QPen(ToQColor(Pen.Color), Pen.Width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(QBrush(ToQColor(Brush.Color), Brush.Style == TBrushStyle::Solid ? Qt::SolidPattern : Qt::NoBrush));
    // A pen of odd width runs through the middle of the pixels, so that it covers whole ones at any scale.
    if (Pen.Width % 2 == 1) painter.translate(0.5, 0.5);
    screen.update();
}

void TCanvas::Polygon(std::span<const TPoint> points) {
    QPolygon polygon;
    for (const TPoint& point : points) polygon.append({point.X, point.Y});
    QPainter painter;
    Begin(painter);
    painter.drawPolygon(polygon, Qt::WindingFill);
}

void TCanvas::Rectangle(int left, int top, int right, int bottom) {
    QPainter painter;
    Begin(painter);
    painter.drawRect(left, top, right - left - 1, bottom - top - 1);
}

void TCanvas::LineTo(TPoint point) {
    QPainter painter;
    Begin(painter);
    painter.drawLine(penPosition.X, penPosition.Y, point.X, point.Y);
    penPosition = point;
}

void TCanvas::PaintOnScreen() const { QPainter(&screen).drawImage(0, 0, *bitmap); }

TImage::TImage(TForm& form, const TComponentDescription& description) {
    Adopt(new QWidget, form, description);
    canvas = std::make_unique<TCanvas>(*widget);
    WatchEvents(widget, [this](QEvent& event) {
        if (event.type() == QEvent::Paint) canvas->PaintOnScreen();
        return false;
    });
}
