// A form as data: its components, their places and texts, and the handlers that their events call.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/color.h"

class TComponent;
class TForm;
struct TComponentDescription;

// A member of a form that points to one of its components, such as &TForm1::Label1. Its type is the class to create.
struct TField {
    TField() = default;

    template <class Form, class Component>
    TField(Component* Form::*member)
        : Get([member](TForm& form) -> TComponent* { return static_cast<Form&>(form).*member; }),
          Create([member](TForm& form, const TComponentDescription& description) {
              auto component = std::make_unique<Component>(form, description);
              static_cast<Form&>(form).*member = component.get();
              return component;
          }) {}

    std::function<TComponent*(TForm&)> Get;
    std::function<std::unique_ptr<TComponent>(TForm&, const TComponentDescription&)> Create;
};

// A handler of a form, such as &TForm1::Button1Click.
template <class... Arguments>
struct TEvent {
    TEvent() = default;

    template <class Form>
    TEvent(void (Form::*handler)(TComponent*, Arguments...))
        : Call([handler](TForm& form, TComponent* sender, Arguments... arguments) {
              (static_cast<Form&>(form).*handler)(sender, arguments...);
          }) {}

    std::function<void(TForm&, TComponent*, Arguments...)> Call;
};

enum class TMouseButton { Left, Other };

using TPlainEvent = TEvent<>;
using TMouseEvent = TEvent<TMouseButton, int /*x*/, int /*y*/>;

struct TBounds {
    int Left, Top, Width, Height;
};

struct TFont {
    const char* Name;
    int Height;  // negative: that of the characters, in pixels
    bool Bold = false;
    std::optional<TColor> Color{};
};

// Controls aligned to the top are stacked below the form's menu bar, and are as wide as the form.
enum class TAlign { None, Top };

struct TComponentDescription {
    TField Field;
    TField Parent{};  // the form, if none
    TBounds Bounds{};
    TAlign Align = TAlign::None;
    std::string Caption{};
    std::optional<TFont> Font{};  // the parent's, if none
    bool Enabled = true;
    bool Checked = false;
    bool TabStop = true;
    bool Opaque = false;
    std::string Filter{};  // of a file dialog: "label|pattern"
    std::string DefaultExtension{};
    TPlainEvent OnClick{};
    TMouseEvent OnMouseDown{};
};

struct TFormDescription {
    std::string Caption;
    TBounds Bounds;  // the height includes the menu bar
    std::optional<int> MaxHeight{};
    TFont Font;
    TPlainEvent OnCreate{};
    TPlainEvent OnResize{};

    // Parents come before their children. A later control lies above an earlier one, and after it in the tab order.
    std::vector<TComponentDescription> Components;
};

constexpr const char* FormResourceType = "FORMDATA";

// The description must last as long as the program.
void RegisterFormResource(const std::string& className, const std::string& type, const TFormDescription& description);

// Throws if none was registered.
const TFormDescription& FindFormResource(const std::string& className, const std::string& type);
