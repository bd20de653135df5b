// The program's one random generator.
#pragma once

#include <random>

inline std::mt19937 RandomGenerator;

// Uniform in 0 .. bound - 1.
inline int RandomBelow(int bound) { return std::uniform_int_distribution(0, bound - 1)(RandomGenerator); }
