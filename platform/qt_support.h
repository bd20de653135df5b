// What the files of this layer share. Nothing outside it includes this.
#pragma once

#include <QColor>
#include <QEvent>
#include <QString>
#include <QWidget>
#include <functional>
#include <type_traits>

#include "platform/application.h"
#include "platform/form_description.h"

inline QColor ToQColor(TColor color) { return QColor(color & 0xFF, color >> 8 & 0xFF, color >> 16 & 0xFF); }

inline QStringList SansFamilies() { return {"Liberation Sans", "Arial"}; }

void ApplyFont(QWidget* widget, const TFont& font);

QWidget* ParentWidget(TForm& form, const TComponentDescription& description);

// Shows `watcher` each event of the widget first. If it returns true, the event goes no further.
void WatchEvents(QWidget* widget, std::function<bool(QEvent&)> watcher);

// Calls the event's handler, if it has one.
template <class... Arguments>
void Fire(const TEvent<Arguments...>& event, TForm& form, TComponent* sender,
          std::type_identity_t<Arguments>... arguments) {
    if (event.Call) Application.RunHandler([&] { event.Call(form, sender, arguments...); });
}
