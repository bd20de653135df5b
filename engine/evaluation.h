// The static score of CurrentPosition.
#pragma once

#include <cstdint>

#include "engine/board.h"

// The weight of all the pieces on the board, 88 at the start. It is set before a search and holds for all of it.
inline int GamePhase;
constexpr int MiddlegamePhase = 25;

inline bool IsEndgame() { return GamePhase < MiddlegamePhase; }

inline int EvaluationCount;  // the calls of Evaluate

// Material and position, from the view of `side`.
std::int16_t Evaluate(TSide side);

// The quick terms: the share of the score that `piece` would have on `square`, from the view of the side named. The
// last ply estimates a quiet move by the difference of two of them.
int WhiteSquareTerm(TPieceCode piece, TSquare square);
int BlackSquareTerm(TPieceCode piece, TSquare square);
int EndgameSquareTerm(TSide side, TPieceCode piece, TSquare square);
