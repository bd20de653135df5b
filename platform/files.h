// Small files, read and written whole.
#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

using TBytes = std::vector<std::uint8_t>;

// what() is the reason, in French and without the file's name: "le disque est plein".
struct TFileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

bool FileExists(const std::string& name);

// The start of a regular file, `limit` bytes at most. Throws TFileError.
TBytes ReadFile(const std::string& name, std::size_t limit);

// Creates the file, or replaces it once every byte is on disk. If that fails, the earlier file is intact, nothing is
// left behind, and TFileError is thrown.
void WriteFile(const std::string& name, std::span<const std::uint8_t> bytes);
