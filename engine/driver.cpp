/*
 * Picks the computer's move by a principal variation search over the root moves. ComputerThink
 * generates them, OrderRootMoves sorts them by shallow searches, and SearchRootMoves studies them
 * at full depth, keeping the best so far in BestFrom, BestTo and BestExtra, which the progress
 * text also reads. Each move is made on CurrentPosition and undone by copying the root back.
 */
#include "engine/driver.h"

#include <algorithm>
#include <cmath>

#include "engine/attack.h"
#include "engine/evaluation.h"
#include "engine/host.h"
#include "engine/make_move.h"
#include "engine/move_generation.h"
#include "engine/move_order.h"
#include "engine/notation.h"
#include "engine/position.h"
#include "engine/scores.h"
#include "engine/search.h"

namespace {

constexpr const char* ThinkingText = "Je réfléchis...";
constexpr int BelowAnyScore = -30060;

void ShowEffort() {
    Host->ShowEvaluationCount(IntToGroupedText(EvaluationCount) + " Evaluations");
    const std::uint32_t milliseconds = Host->GetTickCount() - ThinkStartTick;  // right even when the count wraps
    // Rounds to tenths of a second: 1234 ms gives 12.34, then 12, shown as 1.2.
    const double tenths = std::nearbyint(milliseconds / 100.0);
    Host->ShowThinkTime(RealToText(static_cast<float>(tenths / 10)) + " s");
}

void ShowProgress(const TMoveEntry& studied) {
    ShowEffort();
    Host->ShowStatus("Meilleur coup : " + MoveToText(BestFrom, BestTo) +
                     ". J'envisage : " + MoveToText(studied.FromSquare, studied.ToSquare));
}

void Choose(const TMoveEntry& move) {
    BestFrom = move.FromSquare;
    BestTo = move.ToSquare;
    BestExtra = move.ExtraSquare;
}

// The order matters because only the first move gets a full window later. The cheap pass at depth
// 2 prepares the order for the one at depth 4. Both search for the opponent, hence the minus
// signs.
void OrderRootMoves(TMoveList& moves, TSide side) {
    ScoreAndSort(moves, [side] { return -AlphaBeta(2, ScoreFloor, ScoreCeiling, Opponent(side)); });
    ScoreAndSort(moves, [side] { return -PrincipalVariationSearch(4, ScoreFloor, ScoreCeiling, Opponent(side)); });
}

// Only the boards are compared, whoever was to move and whatever the rights.
bool StandsThreeTimes(const TPosition& position) {
    const auto RepetitionCount = std::ranges::count(PositionHistory, position.Board, &TPosition::Board);
    return RepetitionCount > 2;
}

void SearchRootMoves(const TMoveList& moves, TSide side) {
    const TPosition root = CurrentPosition;
    int alpha = ScoreFloor;
    int best = BelowAnyScore;
    Choose(moves.Moves.front());

    for (const TMoveEntry& move : moves) {
        ShowProgress(move);
        MakeMove(move);
        const bool first = &move == moves.begin();
        // Later moves only have to prove that they beat alpha, so they get a window one point
        // wide: with alpha 30 it is 30 to 31.
        const int beta = first ? ScoreCeiling : alpha + 1;
        const int score = -PrincipalVariationSearch(SearchDepth - 1, -beta, -alpha, Opponent(side));
        // The narrow window tells only that the move is better, not by how much, so it is searched
        // again with an open top. The max below keeps the first score if the second comes out
        // lower.
        if (!first && score > alpha) {
            alpha = -PrincipalVariationSearch(SearchDepth - 1, -ScoreCeiling, -score, Opponent(side));
        }
        alpha = std::max(alpha, score);
        CurrentPosition = root;

        // In a repeated position the favourite is taken to be the move that draws, and any other is preferred.
        if (first && StandsThreeTimes(root)) {
            Host->ShowMessage("L'ordinateur pouvait annuler en jouant : " +
                              SquaresToText(move.FromSquare, move.ToSquare));
            if (moves.Count > 1) alpha = ScoreFloor;
        }

        // The comparison is strict, so on a tie the move that was sorted earlier stays chosen.
        if (alpha > best) {
            best = alpha;
            Choose(move);
            if (best > MateThreshold) return;  // the first mate found is played, even if there is a shorter one
        }
    }
}

}  // namespace

void ComputerThink(TSide side) {
    Host->ShowStatus(ThinkingText);
    Thinking = true;
    Host->DisableNavigation();
    // Makes the root the zero point: Evaluate then counts only the material won or lost during the
    // search.
    CurrentPosition.Material = 0;
    ClearKillers();

    GenerateLegalMoves(side);
    // A copy is needed, because the search refills the global MoveList at deeper plies.
    TMoveList moves = MoveList;
    if (moves.Count == 0) {
        Host->ShowMessage(InCheck(side) ? "Mat !" : "Nulle");
        GameActive = false;
    } else {
        OrderRootMoves(moves, side);
        Host->DrawBoard(DisplayPosition);
        SearchRootMoves(moves, side);
        Host->ShowStatus(ThinkingText);
        ShowEffort();
    }
    Thinking = false;
}
