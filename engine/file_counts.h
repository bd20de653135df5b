// A count for each of the eight files, four bits each, so that one addition or mask handles them all.
#pragma once

#include <cstdint>

using TFileCounts = std::uint32_t;

// Counts that are all 0 or 1, so that &, | and ~ work on it as on a set.
using TFileSet = TFileCounts;

constexpr TFileSet AllFiles = 0x11111111;

constexpr TFileCounts OneOnFile(int column) { return TFileCounts{1} << 4 * column; }

// The product adds up all eight counts in its top four bits, so their sum must not exceed 15.
constexpr int Total(TFileCounts counts) { return static_cast<int>(counts * AllFiles >> 28); }

constexpr TFileSet FilesWithAny(TFileCounts counts) {
    return (counts | counts >> 1 | counts >> 2 | counts >> 3) & AllFiles;
}

constexpr TFileSet FilesWithTwo(TFileCounts counts) { return AllFiles & ~FilesWithAny(counts ^ 2 * AllFiles); }

constexpr TFileSet Neighbours(TFileSet files) { return files << 4 | files >> 4; }

constexpr TFileCounts ExceptOn(TFileSet files, TFileCounts counts) { return counts & ~(files * 0xF); }
