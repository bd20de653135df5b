// Choosing the computer's move by search, while telling the user how it goes.
#pragma once

#include <cstdint>

#include "engine/board.h"

inline bool GameActive;  // a game has been started or opened, and the computer is neither mated nor stalemated
inline bool Thinking;    // ComputerThink is running, so commands that would change the game must do nothing

inline std::uint32_t ThinkStartTick;

// The computer's move.
inline TSquare BestFrom;
inline TSquare BestTo;
inline TSquare BestExtra;

// Leaves the move of `side` in BestFrom, BestTo and BestExtra; if there is none, says so and clears GameActive.
// The caller sets SearchDepth, GamePhase, EvaluationCount and ThinkStartTick. CurrentPosition comes back with its
// Material zeroed and otherwise unchanged.
void ComputerThink(TSide side);
