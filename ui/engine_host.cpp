/*
 * Lets the engine report to the main form without knowing it: the engine calls Host, and each call
 * ends in a label, a message box, the board or the application object.
 */
#include "ui/engine_host.h"

#include "engine/host.h"
#include "platform/application.h"
#include "platform/message_boxes.h"
#include "platform/tick_count.h"
#include "ui/board_drawing.h"
#include "ui/echec1.h"
#include "ui/navigation.h"

namespace {

class TFormHost : public TEngineHost {
    void ShowStatus(const std::string& text) override { Form1->Label5->SetCaption(text); }
    void ShowEvaluationCount(const std::string& text) override { Form1->Label1->SetCaption(text); }
    void ShowThinkTime(const std::string& text) override { Form1->Label3->SetCaption(text); }
    // The leading :: reaches the free function; without it the method would call itself without
    // end.
    void ShowMessage(const std::string& text) override { ::ShowMessage(text); }
    void DisableNavigation() override { SetNavigationButtons(false, false, false, false); }
    void DrawBoard(const TPosition& position) override { ::DrawBoard(position); }
    std::uint32_t GetTickCount() override { return ::GetTickCount(); }
    // Handlers can run during this call, hence their tests of Thinking.
    void ProcessMessages() override { Application.ProcessMessages(); }
};

TFormHost FormHost;

}  // namespace

void ConnectEngineToForm() { Host = &FormHost; }
