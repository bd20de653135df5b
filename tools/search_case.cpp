/*
 * Reads search cases from a text file and runs them through the engine, giving the chosen move and
 * the evaluation count. Both halves work on the engine's globals: parsing loads each position
 * through CurrentPosition and copies it out, and running a case puts it back and resets the search
 * state. A case therefore does not depend on the one before it, but reading or running cases
 * overwrites the current game.
 */
#include "tools/search_case.h"

#include <sstream>
#include <stdexcept>

#include "engine/driver.h"
#include "engine/evaluation.h"
#include "engine/host.h"
#include "engine/notation.h"
#include "engine/scores.h"
#include "tools/fen.h"
#include "tools/text_file.h"

namespace {

constexpr int MinDepth = 4;
constexpr int MaxDepth = 12;

TSearchCase ParseCase(const std::string& line, int lineNumber) {
    std::istringstream fields(line);
    TSearchCase result{};
    result.LineNumber = lineNumber;
    result.Side = LoadFen(fields);
    // LoadFen has taken four fields off the stream and left the position in the global, which the
    // next case overwrites.
    result.Position = CurrentPosition;

    std::string castled, surplus;
    fields >> castled >> result.Phase >> result.Depth >> result.Expected.Move >> result.Expected.Evaluations;
    // The second test succeeds only if a tenth word follows, which is an error too.
    if (!fields || fields >> surplus) throw std::runtime_error("a case has nine fields, of which three are numbers");
    if (castled != "-" && castled != "w" && castled != "b" && castled != "wb") {
        throw std::runtime_error("who has castled must be -, w, b or wb");
    }
    if (result.Depth < MinDepth || result.Depth > MaxDepth) throw std::runtime_error("the depth is out of range");
    if (result.Expected.Move != "none" && !IsHalfMoveText(result.Expected.Move)) throw std::runtime_error("bad move");

    // A FEN does not tell who has castled, so the flags are added to the copy: "wb" sets both, "w"
    // or "b" one, and "-" neither.
    result.Position.WhiteCastled = castled.starts_with('w');
    result.Position.BlackCastled = castled.ends_with('b');
    return result;
}

}  // namespace

std::ostream& operator<<(std::ostream& stream, const TSearchResult& result) {
    return stream << result.Move << ' ' << result.Evaluations;
}

std::vector<TSearchCase> ReadSearchCases(const std::string& fileName) {
    std::vector<TSearchCase> cases;
    ForEachLine(fileName, [&](const std::string& line, int lineNumber) {
        // Skipping '\r' lets an empty line with a Windows line ending count as blank.
        const auto start = line.find_first_not_of(" \t\r");
        if (start != std::string::npos && line[start] != '#') cases.push_back(ParseCase(line, lineNumber));
    });
    return cases;
}

TSearchResult RunSearchCase(const TSearchCase& searchCase) {
    CurrentPosition = DisplayPosition = searchCase.Position;
    PositionHistory = {};
    GamePhase = searchCase.Phase;
    SearchDepth = searchCase.Depth;
    EvaluationCount = 0;
    ThinkStartTick = Host->GetTickCount();
    GameActive = true;
    ComputerThink(searchCase.Side);
    // GameActive was set just before the search, so if it is off now the search ended the game,
    // and BestFrom and BestTo are not read.
    return {GameActive ? SquaresToText(BestFrom, BestTo) : "none", EvaluationCount};
}
