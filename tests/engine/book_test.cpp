/*
 * Checks the encoded opening book against the text file it should match. The fixture reads the
 * text lines and counts what follows a given start in them; the same count is then taken from the
 * candidates that FindBookMove leaves in global arrays, and the two must agree. Where the book
 * matches positions and not move order, the expected answers come from a second query.
 */
#include "engine/book.h"

#include <map>

#include "tests/chess.h"
#include "tools/text_file.h"

namespace {

using TCounts = std::map<std::string, int>;

class Book : public testing::Test {
protected:
    Book() {
        BuildBookAlphabet();
        InitPosition(CurrentPosition);
        ForEachLine(SOURCE_DIR "/engine/openings.txt", [this](const std::string& line, int) { Lines.push_back(line); });
    }

    static std::string Joined(std::string moves) {
        std::erase(moves, ' ');
        return moves;
    }

    // Looks the moves up and counts each candidate by its text. On the way it checks that success
    // means at least one candidate, that the chosen move is among them, and that a failed search
    // gives sqNone for both squares.
    static TCounts Candidates(const std::string& moves) {
        TSquare from = sqNone;
        TSquare to = sqNone;
        const bool found = FindBookMove(Joined(moves), from, to);
        TCounts counts;
        for (int i = 0; i < BookCandidateCount; ++i) ++counts[SquaresToText(BookCandidateFrom[i], BookCandidateTo[i])];
        EXPECT_EQ(found, !counts.empty());
        EXPECT_TRUE(found ? counts.contains(SquaresToText(from, to)) : from == sqNone && to == sqNone);
        return counts;
    }

    // What follows exactly these moves in the first `lineCount` readable lines.
    TCounts Continuations(const std::string& start, int lineCount = BookLineCount) const {
        TCounts counts;
        for (int i = 0; i < lineCount; ++i) {
            // For the start "e2e4", the line "e2e4 e7e5 g1f3" leaves " e7e5 g1f3" and counts e7e5.
            // A matching line must go on after `start`, since front() needs a word.
            if (Lines[i].starts_with(start)) ++counts[Words(Lines[i].substr(start.size())).front()];
        }
        return counts;
    }

    std::vector<std::string> Lines;
};

TEST_F(Book, EveryLineDecodesToItsSourceAndIsALegalGame) {
    ASSERT_EQ(std::ssize(Lines), BookLineCount);
    std::string decoded;
    for (int number = 1; number <= BookLineCount; ++number) {
        DecodeBookLine(number, decoded);
        ASSERT_EQ(decoded, Joined(Lines[number - 1])) << "line " << number;
        // MakeLegalMove throws at the first illegal move, which is how a bad line shows up.
        ASSERT_NO_THROW(SetPosition(StartFen, Lines[number - 1])) << "line " << number;
    }
}

TEST_F(Book, CollectsOneCandidateALineUpToTheLimit) {
    EXPECT_EQ(Candidates("e2e4"), Continuations("e2e4"));
    // From the start position every line offers a candidate, so collecting stops at 1500 and the
    // later lines don't count.
    EXPECT_EQ(Candidates(""), Continuations("", 1500));
}

TEST_F(Book, AnswersTranspositionsButKeepsTheSidesApart) {
    // Makes sure that no line has this order of moves, so that the equal answer below can come
    // only from matching the position.
    ASSERT_TRUE(Continuations("g1f3 b8c6 e2e4 e7e5 f1b5").empty());
    const TCounts mainLine = Candidates("e2e4 e7e5 g1f3 b8c6 f1b5");
    EXPECT_TRUE(mainLine.contains("a7a6"));
    EXPECT_EQ(Candidates("g1f3 b8c6 e2e4 e7e5 f1b5"), mainLine);
    // The board is the same as after e2e4 e7e5, but here each move stands in the other side's
    // place.
    EXPECT_TRUE(Candidates("e7e5 e2e4").empty());
}

TEST_F(Book, HasNothingOffItsLinesOrAtTheirEnd) {
    EXPECT_TRUE(Candidates("h2h4 a7a5 h1h3").empty());
    // The longest line can't be the beginning of another one, so nothing follows it. Without its
    // last move it must still find that move.
    const std::string longest = std::ranges::max(Lines, {}, &std::string::size);
    EXPECT_FALSE(Candidates(longest.substr(0, longest.rfind(' '))).empty());
    EXPECT_TRUE(Candidates(longest).empty());
}

TEST_F(Book, VariesItsChoiceAmongTheCandidatesOnly) {
    TCounts drawn;
    for (int i = 0; i < 20; ++i) {
        TSquare from, to;
        ASSERT_TRUE(FindBookMove("e2e4", from, to));
        ++drawn[SquaresToText(from, to)];
    }
    // The choice is random, so a single draw proves nothing; twenty draws that all agree would be
    // very unlikely.
    EXPECT_GT(drawn.size(), 1u);

    // Candidates checks each draw, and the entries beyond this one still hold the replies to e2e4.
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(Candidates("a2a3 c7c5 c2c3 d7d5 d2d4 e7e6 c1f4 f8d6 f4d6 d8d6 b2b4"), (TCounts{{"c5d4", 1}}));
    }
}

}  // namespace
