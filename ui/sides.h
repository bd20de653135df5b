// Who plays which colour.
#pragma once

#include "engine/board.h"
#include "ui/board_geometry.h"

inline bool HumanPlaysWhite;

inline TSide UserSide() { return HumanPlaysWhite ? sdWhite : sdBlack; }
inline TSide ComputerSide() { return Opponent(UserSide()); }

// Also turns the board so that the user's pieces are at the bottom of the next drawing.
inline void SetUserSide(TSide side) {
    HumanPlaysWhite = side == sdWhite;
    BoardRotation = HumanPlaysWhite ? WhiteAtBottom : BlackAtBottom;
}
