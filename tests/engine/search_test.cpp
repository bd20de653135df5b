/*
 * Checks move ordering and the searches built on it. The sorting tests label moves by number, so
 * the resulting order can be read directly; the search tests compare exact scores, and the last
 * one replays recorded cases from a data file. Because equal moves are searched in the order the
 * sort leaves them, that order is treated as part of the result. The searches read globals such as
 * SearchDepth and GamePhase, which a test sets first.
 */
#include "engine/search.h"

#include "engine/evaluation.h"
#include "engine/leaf_search.h"
#include "engine/move_order.h"
#include "engine/scores.h"
#include "tests/chess.h"
#include "tools/search_case.h"
#include "tools/silent_host.h"

namespace {

// Moves that are told apart by their from-squares 1, 2, 3, ...
TMoveList NumberedMoves(const std::vector<int>& scores) {
    TMoveList moves{};
    for (const int score : scores) {
        // The count is still the old one here, so the first move gets number 1. Once added, the
        // move is the last entry and receives its score.
        moves.Add(moves.Count + 1, sqA8, sqA8);
        moves.Moves[moves.Count - 1].Score = static_cast<std::int16_t>(score);
    }
    return moves;
}

std::vector<int> Numbers(const TMoveList& moves) {
    std::vector<int> numbers;
    for (const TMoveEntry& move : moves) numbers.push_back(move.FromSquare);
    return numbers;
}

TEST(MoveOrder, SortGivesEqualScoresAFixedOrder) {
    // Equal scores don't keep their original order: 0, 7, 7, -2, 7 must give 3, 5, 2, 1, 4, where
    // a stable sort would give 2, 3, 5, 1, 4. Replacing the algorithm would fail here.
    const std::pair<std::vector<int>, std::vector<int>> cases[] = {
        {{7}, {1}},
        {{5, 5}, {2, 1}},
        {{5, 5, 5}, {3, 2, 1}},
        {{0, 7, 7, -2, 7}, {3, 5, 2, 1, 4}},
        {{1, 3, 2, 3}, {4, 2, 3, 1}},
    };
    for (const auto& [scores, order] : cases) {
        TMoveList moves = NumberedMoves(scores);
        SortMovesByScore(moves);
        EXPECT_EQ(Numbers(moves), order);
    }
}

TEST(MoveOrder, SortsAFullList) {
    std::vector<int> scores;
    for (int i = 0; i < MaxMoves; ++i) scores.push_back(i * 37 % 101);
    TMoveList moves = NumberedMoves(scores);
    const std::vector<int> before = Numbers(moves);
    SortMovesByScore(moves);
    EXPECT_TRUE(std::ranges::is_sorted(moves, std::greater{}, &TMoveEntry::Score));
    // No move may be lost or doubled by the sort.
    EXPECT_TRUE(std::ranges::is_permutation(Numbers(moves), before));
}

TEST(MoveOrder, KillerGoesFirstAtItsOwnDepthOnly) {
    TMoveList moves = NumberedMoves({0, 0, 0, 0, 0});
    // Killers are global, so those left by an earlier search would disturb the check at depth 2.
    ClearKillers();
    RememberKiller(3, moves.Moves[3]);
    PutKillerFirst(2, moves);
    EXPECT_EQ(Numbers(moves), (std::vector{1, 2, 3, 4, 5}));
    PutKillerFirst(3, moves);
    // Move 4 comes to the front and the moves it passes shift down by one, keeping their order.
    EXPECT_EQ(Numbers(moves), (std::vector{4, 1, 2, 3, 5}));
}

TEST(Search, ScoresMateByItsDistanceAndStalemateAsZero) {
    const auto scores = [](const char* fen) {
        const TSide side = SetPosition(fen);
        return std::vector{LeafSearch(side, ScoreCeiling), AlphaBeta(3, ScoreFloor, ScoreCeiling, side),
                           PrincipalVariationSearch(5, ScoreFloor, ScoreCeiling, side),
                           OrderingSearch(2, ScoreFloor, ScoreCeiling, side)};
    };
    SearchDepth = 8;
    // A mate scores -30000 plus the plies from the root, which is SearchDepth less the remaining
    // depth: AlphaBeta at 3 gives -30000 + 8 - 3 = -29995. The leaf search counts as depth 1, and
    // the ordering search adds no distance.
    EXPECT_EQ(scores("7k/6Q1/5K2/8/8/8/8/8 b - -"), (std::vector{-29993, -29995, -29997, -30000}));
    EXPECT_EQ(scores("8/8/8/8/8/6q1/5k2/7K w - -"), (std::vector{0, 0, 0, 0}));
}

TEST(Search, LeafTakesEnPassantForAPlainStep) {
    SetPosition("7k/3p4/4p3/4P3/8/8/5q2/7K b - -", "d7d5");  // e5xd6 is white's only move
    GamePhase = 13;
    const int base = Evaluate(sdWhite);
    EvaluationCount = 0;
    // Only the capturing pawn's change of row is scored, 3 for e5 against 2 for d6, so the result
    // is base - 1. The pawn taken on d5 brings nothing.
    EXPECT_EQ(WhiteLeafSearch(ScoreCeiling), base - Row(sqE5) + Row(sqD6));
    EXPECT_EQ(EvaluationCount, 1);
}

TEST(Search, KeepsItsFingerprint) {
    TSilentHost host;
    const std::vector<TSearchCase> cases = ReadSearchCases(SOURCE_DIR "/tests/data/search-cases.txt");
    ASSERT_FALSE(cases.empty());
    for (const TSearchCase& searchCase : cases) {
        EXPECT_EQ(RunSearchCase(searchCase), searchCase.Expected) << "line " << searchCase.LineNumber;
    }
}

}  // namespace
