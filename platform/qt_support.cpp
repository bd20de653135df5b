/*
 * Applies a described font to a widget, finds the widget that a described component belongs in,
 * and lets a function see a widget's events before the widget does. The last works through a small
 * filter object that the watched widget owns, so the caller has nothing to remove.
 */
#include "platform/qt_support.h"

#include <string_view>
#include <utility>

namespace {

class TEventWatcher : public QObject {
public:
    TEventWatcher(QObject* owner, std::function<bool(QEvent&)> watcher) : QObject(owner), watch(std::move(watcher)) {}

private:
    bool eventFilter(QObject*, QEvent* event) override { return watch(*event); }

    std::function<bool(QEvent&)> watch;
};

// The desktop's own stand-in for MS Sans Serif is usually too wide for layouts made for it.
QStringList Families(std::string_view name) {
    if (name == "MS Sans Serif") return SansFamilies();
    // Only the pointer is passed on, so the name must end in a null character.
    return {QString::fromUtf8(name.data())};
}

}  // namespace

void ApplyFont(QWidget* widget, const TFont& font) {
    QFont qtFont(Families(font.Name));
    // Height holds the pixel size as a negative number: -11 gives 11 pixels.
    qtFont.setPixelSize(-font.Height);
    qtFont.setBold(font.Bold);
    qtFont.setItalic(false);
    widget->setFont(qtFont);
    if (!font.Color) return;

    QPalette palette = widget->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {  // a disabled control still turns grey
        palette.setColor(group, widget->foregroundRole(), ToQColor(*font.Color));
    }
    widget->setPalette(palette);
}

QWidget* ParentWidget(TForm& form, const TComponentDescription& description) {
    return description.Parent.Get ? description.Parent.Get(form)->Widget() : form.Widget();
}

void WatchEvents(QWidget* widget, std::function<bool(QEvent&)> watcher) {
    // The widget is the filter's parent and deletes it, so the watcher and what it captured must
    // stay usable as long as the widget lives.
    widget->installEventFilter(new TEventWatcher(widget, std::move(watcher)));
}
