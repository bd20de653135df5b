// Positions as text, for the tests and the benchmark. The program itself reads none.
#pragma once

#include <istream>

#include "engine/position.h"

// Sets CurrentPosition from the first four fields of a FEN and returns the side to move. Throws std::runtime_error if
// they are malformed, or give a position that the engine could not be trusted with.
TSide LoadFen(std::istream& fields);
