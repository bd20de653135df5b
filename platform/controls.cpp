/*
 * Builds the Qt widget behind each control and turns its signals or mouse events into calls of the
 * described handlers. Each constructor makes its widget and hands it to Adopt, which parents,
 * places and styles it, then connects it: buttons by their clicked signal, other widgets through
 * HandleMouse. The connections hold references to the form and the description, so both must
 * outlive the widget.
 */
#include "platform/controls.h"

#include <QLabel>
#include <QLayout>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QtMath>

#include "platform/qt_support.h"

namespace {

// Turns the mouse events of a widget that has no signal for them into the control's events.
bool HandleMouse(QEvent& event, TForm& form, TControl* control, const TComponentDescription& description) {
    // Qt reports the second of two quick presses as a double click instead.
    const bool pressed = event.type() == QEvent::MouseButtonPress || event.type() == QEvent::MouseButtonDblClick;
    if (!pressed && event.type() != QEvent::MouseButtonRelease) return false;

    const auto& mouse = static_cast<QMouseEvent&>(event);
    const TMouseButton button = mouse.button() == Qt::LeftButton ? TMouseButton::Left : TMouseButton::Other;
    // Rounding down keeps a position just left of the widget outside it: -0.4 becomes -1, where a
    // cast to int would give 0.
    const QPoint pixel(qFloor(mouse.position().x()), qFloor(mouse.position().y()));
    if (pressed) {
        Fire(description.OnMouseDown, form, control, button, pixel.x(), pixel.y());
    } else if (button == TMouseButton::Left && control->Widget()->rect().contains(pixel)) {
        Fire(description.OnClick, form, control);
    }
    return true;
}

QLabel* NewLabel(const std::string& caption) {
    auto* label = new QLabel(QString::fromStdString(caption));
    // Qt would otherwise guess the format, and could read a caption with tags in it as rich text.
    label->setTextFormat(Qt::PlainText);
    return label;
}

}  // namespace

void TControl::Adopt(QWidget* newWidget, TForm& form, const TComponentDescription& description) {
    widget = newWidget;
    widget->setParent(ParentWidget(form, description));
    const auto [left, top, width, height] = description.Bounds;
    widget->setGeometry(left, top, width, height);
    widget->setEnabled(description.Enabled);
    widget->setAutoFillBackground(description.Opaque);
    if (description.Font) ApplyFont(widget, *description.Font);
    if (!description.TabStop) widget->setFocusPolicy(Qt::ClickFocus);
    // The form's layout decides the place and width of a stacked control, so of the bounds only
    // the height still counts.
    if (description.Align == TAlign::Top) {
        SetHeight(height);
        form.StackAtTop(*this);
    }

    // Qt emits clicked for the keyboard too, which mouse events alone would miss.
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        button->setText(QString::fromStdString(description.Caption));
        QObject::connect(button, &QAbstractButton::clicked, [&, this] { Fire(description.OnClick, form, this); });
    } else {
        WatchEvents(widget, [&, this](QEvent& event) { return HandleMouse(event, form, this, description); });
    }
}

void TControl::SetEnabled(bool enabled) { widget->setEnabled(enabled); }
void TControl::SetVisible(bool visible) { widget->setVisible(visible); }

void TControl::SetWidth(int width) {
    // setFixedWidth sets the minimum as well, so the minimum tells whether this width is already
    // in force.
    if (widget->minimumWidth() != width) widget->setFixedWidth(width);
}

void TControl::SetHeight(int height) {
    if (widget->minimumHeight() != height) widget->setFixedHeight(height);
}

TPanel::TPanel(TForm& form, const TComponentDescription& description) {
    QLabel* panel = NewLabel(description.Caption);
    panel->setAlignment(Qt::AlignCenter);
    Adopt(panel, form, description);
    // Must follow Adopt, which sets the same property from Opaque: a panel is filled either way.
    panel->setAutoFillBackground(true);
}

TLabel::TLabel(TForm& form, const TComponentDescription& description) {
    Adopt(NewLabel(description.Caption), form, description);
    // Must follow Adopt, since the size depends on the font set there.
    widget->adjustSize();
}

void TLabel::SetCaption(const std::string& caption) {
    static_cast<QLabel*>(widget)->setText(QString::fromStdString(caption));
    widget->adjustSize();
}

TButton::TButton(TForm& form, const TComponentDescription& description) { Adopt(new QPushButton, form, description); }

TRadioButton::TRadioButton(TForm& form, const TComponentDescription& description) {
    auto* button = new QRadioButton;
    Adopt(button, form, description);
    button->setChecked(description.Checked);
    // Never shrinks: a described 120 by 17 with a hint of 95 by 20 becomes 120 by 20.
    button->resize(button->size().expandedTo(button->sizeHint()));
}

bool TRadioButton::Checked() const { return static_cast<QRadioButton*>(widget)->isChecked(); }
