// The search is deterministic, so the chosen move and the evaluation count of a position are its fingerprint.
//
// A file holds one case a line, and comment lines that start with '#'. A case is the first four fields of a FEN, who
// has castled (-, w, b or wb), GamePhase, SearchDepth, the move ("e2e4", or "none") and EvaluationCount.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "engine/position.h"

struct TSearchResult {
    std::string Move;
    int Evaluations;

    bool operator==(const TSearchResult&) const = default;
};

std::ostream& operator<<(std::ostream& stream, const TSearchResult& result);

struct TSearchCase {
    int LineNumber;
    TPosition Position;
    TSide Side;
    int Phase;
    int Depth;
    TSearchResult Expected;
};

// Throws std::runtime_error with the number of the first malformed line.
std::vector<TSearchCase> ReadSearchCases(const std::string& fileName);

// Runs ComputerThink with an empty history, reporting to the present Host.
TSearchResult RunSearchCase(const TSearchCase& searchCase);
