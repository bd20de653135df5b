/*
 * Builds a form's menu bar and its items. An item whose parent is the bar becomes a menu, and any
 * other becomes an action of its parent, so the bar, its menus and their commands are created in
 * that order.
 */
#include "platform/menus.h"

#include <QLayout>
#include <QMenuBar>

#include "platform/qt_support.h"

TMainMenu::TMainMenu(TForm& form, const TComponentDescription&) {
    auto* bar = new QMenuBar(form.Widget());
    bar->setNativeMenuBar(false);
    bar->setFont(form.Widget()->font());
    // Needs the layout that Build gives the form before it creates any component.
    form.Widget()->layout()->setMenuBar(bar);
    widget = bar;
}

TMenuItem::TMenuItem(TForm& form, const TComponentDescription& description) {
    const QString caption = QString::fromStdString(description.Caption);
    const auto click = [&, this] { Fire(description.OnClick, form, this); };
    QWidget* parent = ParentWidget(form, description);
    if (auto* bar = qobject_cast<QMenuBar*>(parent)) {
        QMenu* menu = bar->addMenu(caption);
        menu->setFont(bar->font());
        // A menu's handler runs just before it opens, in time to update its items.
        QObject::connect(menu, &QMenu::aboutToShow, click);
        widget = menu;
        action = menu->menuAction();
    } else {
        action = new QAction(caption, parent);
        parent->addAction(action);
        QObject::connect(action, &QAction::triggered, click);
    }
}

void TMenuItem::SetChecked(bool checked) {
    action->setCheckable(checked);  // or an unticked item would show an empty box
    action->setChecked(checked);
}
