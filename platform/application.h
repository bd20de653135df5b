// The application object: it starts the toolkit, owns the forms and runs the message loop.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/form.h"

class QApplication;
class QDialog;

class TApplication {
public:
    TApplication();
    ~TApplication();

    void Initialize();

    // Also the caption of the message boxes.
    void SetTitle(const std::string& title);

    // Builds a form from the description registered for its class. `reference` is set before its create handler
    // runs. The first form is the main window.
    template <class Form>
    void CreateForm(Form*& reference) {
        auto form = std::make_unique<Form>();
        reference = form.get();
        AddForm(std::move(form), Form::ClassName);
    }

    // Shows the main window, and returns once it is closed and the handler then running has ended.
    void Run();

    // Frees the forms and stops the toolkit.
    void Finalize();

    // Keeps the window alive during long work. Made to be called millions of times a second: only every few
    // milliseconds does a call really handle the pending messages.
    void ProcessMessages() {
        if (++processCalls % CallsPerLookAtClock == 0) ProcessMessagesIfDue();
    }

    // The rest is for this layer.

    QWidget* MainWindow() const { return forms.empty() ? nullptr : forms.front()->Widget(); }

    // What the handler throws is shown in the error box, and never unwinds through the toolkit.
    void RunHandler(const std::function<void()>& handler);

    // Returns the dialog's result. Once the program is ending, that is 0 and nothing is shown.
    int RunModal(QDialog& dialog);

    // Hides the main window now, and ends the message loop as soon as it has control again.
    void Terminate();

private:
    static constexpr unsigned CallsPerLookAtClock = 64;

    void AddForm(std::unique_ptr<TForm> form, const std::string& className);
    void ProcessMessagesIfDue();

    std::unique_ptr<QApplication> toolkit;
    std::vector<std::unique_ptr<TForm>> forms;
    bool terminated = false;
    unsigned processCalls = 0;
    std::uint32_t lastPassTick = 0;
};

extern TApplication Application;
