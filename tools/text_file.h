// Reading the developers' line-by-line files, with errors that name their line.
#pragma once

#include <fstream>
#include <stdexcept>
#include <string>

inline std::runtime_error LineError(const std::string& fileName, int lineNumber, const std::string& reason) {
    return std::runtime_error(fileName + ": line " + std::to_string(lineNumber) + ": " + reason);
}

// Calls `read(line, lineNumber)` for each line and returns their number. What `read` throws gets its place added.
template <class TReader>
int ForEachLine(const std::string& fileName, TReader read) {
    std::ifstream file(fileName);
    int lineNumber = 0;
    for (std::string line; std::getline(file, line);) {
        try {
            read(line, ++lineNumber);
        } catch (const std::runtime_error& error) {
            throw LineError(fileName, lineNumber, error.what());
        }
    }
    if (!file.eof()) throw std::runtime_error(fileName + ": cannot be read");
    return lineNumber;
}
