// A window built from a description. A derived class adds a pointer for each component, and the handlers.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/controls.h"

class TForm : public TControl {
public:
    ~TForm() override;

    void SetLeft(int left);
    void SetTop(int top);
    void SetHeight(int height);
    void SetDoubleBuffered(bool on);

    // Opens over the main window, and returns once the form is closed.
    void ShowModal();
    void Close();

    // For this layer. The form without an owner is the main window; any other is a dialog.
    void Build(const TFormDescription& description, TForm* owner);
    void StackAtTop(TControl& control);

private:
    std::vector<std::unique_ptr<TComponent>> components;
    std::optional<int> maxHeight;
};
