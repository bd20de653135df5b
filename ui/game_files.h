// Saving and opening games. A save that fails keeps the earlier file, and an open that fails keeps the game.
#pragma once

#include <string>

inline std::string GameFileName;  // the full path that either dialog last gave
