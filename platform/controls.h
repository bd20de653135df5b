// The components that a form shows. Each wraps one widget, which its parent's widget owns. Texts are UTF-8.
#pragma once

#include <string>

#include "platform/form_description.h"

class QWidget;

class TComponent {
public:
    TComponent() = default;
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;
    virtual ~TComponent() = default;

    // For this layer and for tests. Null if the component has nothing on the screen.
    QWidget* Widget() const { return widget; }

protected:
    QWidget* widget = nullptr;
};

class TControl : public TComponent {
public:
    void SetEnabled(bool enabled);
    void SetVisible(bool visible);

    // A size that is set stays fixed, and setting it again asks nothing of the window manager. So a resize handler
    // may set it without starting a tug of war.
    void SetWidth(int width);
    void SetHeight(int height);

protected:
    // Makes `newWidget` this control's, as described, and connects its events.
    void Adopt(QWidget* newWidget, TForm& form, const TComponentDescription& description);
};

class TPanel : public TControl {
public:
    TPanel(TForm& form, const TComponentDescription& description);
};

// It takes the size of its caption.
class TLabel : public TControl {
public:
    TLabel(TForm& form, const TComponentDescription& description);
    void SetCaption(const std::string& caption);
};

class TButton : public TControl {
public:
    TButton(TForm& form, const TComponentDescription& description);
};

using TBitBtn = TButton;  // none has a picture

// Those with the same parent form a group. It grows to show its whole caption.
class TRadioButton : public TControl {
public:
    TRadioButton(TForm& form, const TComponentDescription& description);
    bool Checked() const;
};
