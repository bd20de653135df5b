/*
 * Colours are plain integers with red in the lowest byte.
 */
#pragma once

#include <cstdint>

using TColor = std::uint32_t;  // 0x00BBGGRR

constexpr TColor Black = 0x000000;
constexpr TColor White = 0xFFFFFF;
constexpr TColor Red = 0x0000FF;
constexpr TColor Blue = 0xFF0000;
