#pragma once

#include <string>

// The start of the game as the book reads it: "e2e4e7e5".
inline std::string OpeningLine;

// Answers the user's move, which has just been made and recorded: from the book if it can, otherwise by search.
void ComputerTurn();
