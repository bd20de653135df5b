/*
 * Turns a description into a main window or a dialog, and passes on its resize and close events.
 * Build keeps a strict order: the layout comes before the components that stack themselves in it,
 * and the create handler runs last, when every component exists.
 */
#include "platform/form.h"

#include <QDialog>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/qt_support.h"

// Qt deletes the child widgets along with this one. The component objects go afterwards, as
// members.
TForm::~TForm() { delete widget; }

void TForm::Build(const TFormDescription& description, TForm* owner) {
    const auto [left, top, width, height] = description.Bounds;
    maxHeight = description.MaxHeight;
    if (owner) {
        widget = new QDialog(owner->widget);  // which centres itself on its owner, unless it is given a place
        widget->setFixedSize(width, height);
    } else {
        widget = new QWidget;
        widget->resize(width, height);
        widget->move(left, top);
    }
    widget->setWindowTitle(QString::fromStdString(description.Caption));
    ApplyFont(widget, description.Font);

    auto* stack = new QVBoxLayout(widget);
    stack->setSizeConstraint(QLayout::SetNoConstraint);
    stack->setContentsMargins({});
    stack->setSpacing(0);
    // Takes up the spare height, so that stacked controls stay at the top.
    stack->addStretch();

    for (const TComponentDescription& component : description.Components) {
        components.push_back(component.Field.Create(*this, component));
    }

    WatchEvents(widget, [this, &description, owner](QEvent& event) {
        if (event.type() == QEvent::Resize) Fire(description.OnResize, *this, this);
        if (event.type() == QEvent::Close && !owner) Application.Terminate();
        return false;
    });
    Fire(description.OnCreate, *this, this);
}

void TForm::StackAtTop(TControl& control) {
    auto* stack = static_cast<QVBoxLayout*>(widget->layout());
    // With two controls already stacked, count is 3 and the new one goes in at 2.
    stack->insertWidget(stack->count() - 1, control.Widget());  // before the stretch
}

void TForm::SetLeft(int left) { widget->move(left, widget->y()); }
void TForm::SetTop(int top) { widget->move(widget->x(), top); }
// With a maximum of 600, asking for 700 gives 600. Without one, the height is compared with itself
// and stands.
void TForm::SetHeight(int height) { TControl::SetHeight(std::min(height, maxHeight.value_or(height))); }
void TForm::SetDoubleBuffered(bool on) { widget->setAttribute(Qt::WA_PaintOnScreen, !on); }

void TForm::ShowModal() { Application.RunModal(dynamic_cast<QDialog&>(*widget)); }
void TForm::Close() { widget->close(); }
