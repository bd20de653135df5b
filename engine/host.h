// All that the engine needs of the outside. The window implements it, and so do the tests and the benchmark.
#pragma once

#include <cstdint>
#include <string>

#include "engine/position.h"

class TEngineHost {
public:
    virtual ~TEngineHost() = default;

    // The three progress texts.
    virtual void ShowStatus(const std::string& text) = 0;
    virtual void ShowEvaluationCount(const std::string& text) = 0;
    virtual void ShowThinkTime(const std::string& text) = 0;

    // Returns once the user has read it.
    virtual void ShowMessage(const std::string& text) = 0;

    virtual void DisableNavigation() = 0;
    virtual void DrawBoard(const TPosition& position) = 0;

    // Milliseconds, wrapping around.
    virtual std::uint32_t GetTickCount() = 0;

    // Called millions of times a second during a search. Whatever runs in it must leave the game alone.
    virtual void ProcessMessages() = 0;
};

inline TEngineHost* Host;  // must be set before any search
