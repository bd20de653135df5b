#pragma once

#include "platform/controls.h"

class QAction;

class TMainMenu : public TComponent {
public:
    TMainMenu(TForm& form, const TComponentDescription& description);
};

// An item of the menu bar opens a menu; an item of such a menu is a command.
class TMenuItem : public TComponent {
public:
    TMenuItem(TForm& form, const TComponentDescription& description);
    void SetChecked(bool checked);

private:
    QAction* action;
};
