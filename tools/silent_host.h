// A host for an engine that nobody watches.
#pragma once

#include "engine/host.h"

// It is the engine's Host for as long as it lives.
class TSilentHost : public TEngineHost {
public:
    TSilentHost() { Host = this; }
    TSilentHost(const TSilentHost&) = delete;
    ~TSilentHost() override { Host = previous; }

    void ShowStatus(const std::string&) override {}
    void ShowEvaluationCount(const std::string&) override {}
    void ShowThinkTime(const std::string&) override {}
    void ShowMessage(const std::string&) override {}
    void DisableNavigation() override {}
    void DrawBoard(const TPosition&) override {}
    std::uint32_t GetTickCount() override { return 0; }
    void ProcessMessages() override {}

private:
    TEngineHost* previous = Host;
};
