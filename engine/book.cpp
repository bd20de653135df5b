/*
 * Finds a book reply by comparing the game with each stored line, decoded afresh at each lookup,
 * and drawing one of the continuations. BuildBookAlphabet and LoadOpeningBook must both have run
 * before a line is decoded. Matching looks at each side's moves as a collection, so transpositions
 * are found too. The candidates gather in shared arrays that the next lookup overwrites.
 */
#include "engine/book.h"

#include <cassert>

#include "engine/notation.h"
#include "engine/random.h"

namespace {

constexpr char FirstDrawnLetter = '{';  // it and the next two are not in StoredBookAlphabet
constexpr std::size_t HalfMoveLength = 4;
constexpr std::size_t MoveLength = 2 * HalfMoveLength;

// Whether the side whose first half-move lies at `start` plays `halfMove` anywhere in `line`.
bool SidePlays(std::string_view line, std::size_t start, std::string_view halfMove) {
    // The stride of eight characters skips the other side's half-moves: start 0 visits white's,
    // start 4 black's.
    for (std::size_t i = start; i < line.size(); i += MoveLength) {
        if (line.substr(i, HalfMoveLength) == halfMove) return true;
    }
    return false;
}

bool SideMovesContained(std::string_view game, std::string_view prefix, std::size_t start) {
    for (std::size_t i = start; i < game.size(); i += MoveLength) {
        if (!SidePlays(prefix, start, game.substr(i, HalfMoveLength))) return false;
    }
    return true;
}

// An empty game matches any line, which then offers its first half-move.
bool BookLineMatches(std::string_view game, std::string_view prefix) {
    return SideMovesContained(game, prefix, 0) && SideMovesContained(game, prefix, HalfMoveLength);
}

// Equal moves are kept, so one given by three lines fills three places in the draw.
void AddCandidate(std::string_view halfMove) {
    if (BookCandidateCount == MaxBookCandidates) return;
    BookCandidateFrom[BookCandidateCount] = FromOf(halfMove);
    BookCandidateTo[BookCandidateCount] = ToOf(halfMove);
    ++BookCandidateCount;
}

}  // namespace

void BuildBookAlphabet() {
    BookAlphabet = StoredBookAlphabet;
    BookAlphabet += static_cast<char>(FirstDrawnLetter + RandomBelow(3));
}

void LoadOpeningBook() { BookLines = StoredBookLines; }

void DecodeBookLine(int lineNumber, std::string& line) {
    line.clear();
    for (const char letter : BookLines[lineNumber - 1]) {
        line += SquareToText(static_cast<int>(BookAlphabet.find(letter)) - LineShift(lineNumber));
    }
}

bool FindBookMove(std::string_view game, TSquare& from, TSquare& to) {
    assert(game.size() <= MaxBookHalfMoves * HalfMoveLength);
    BookCandidateCount = 0;
    std::string decoded;
    for (int lineNumber = 1; lineNumber <= BookLineCount; ++lineNumber) {
        DecodeBookLine(lineNumber, decoded);
        const std::string_view line = decoded;
        // The length test ensures that a whole half-move follows the prefix; without it the substr
        // below could start past the end and throw.
        if (line.size() >= game.size() + HalfMoveLength && BookLineMatches(game, line.substr(0, game.size()))) {
            AddCandidate(line.substr(game.size(), HalfMoveLength));
        }
    }
    if (BookCandidateCount == 0) return false;

    const int drawn = RandomBelow(BookCandidateCount);
    from = BookCandidateFrom[drawn];
    to = BookCandidateTo[drawn];
    return true;
}
