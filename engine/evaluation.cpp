#include "engine/evaluation.h"

#include <array>

#include "engine/piece_square_tables.h"
#include "engine/position.h"

namespace {

constexpr int CastledBonus = 40;
constexpr int PawnShieldBonus = 20;
constexpr int BothRightsBonus = 30;
constexpr int BlockedCentrePawnPenalty = 15;
constexpr int DoubledPawnPenalty = 20;
constexpr int UnflankedFilePenalty = 10;
constexpr int RookWithoutPawnBonus = 10;
constexpr int ExtraRookOnSeventhBonus = 30;
constexpr int BishopPairBonus = 10;

struct TTally {
    int Placement = 0;
    std::array<int, 8> Pawns{};
    std::array<int, 8> Rooks{};
    int RooksOnSeventh = 0;
    int Bishops = 0;
};

template <TSide Us>
void CountPiece(TTally& tally, TPieceCode piece, TSquare square) {
    const TSquare entry = TableSquare(Us, square);
    switch (Kind(piece)) {
        case pcPawn:
            tally.Placement += IsEndgame() ? Row(square) : PawnTable[entry];
            ++tally.Pawns[Column(square)];
            break;
        case pcKnight:
            if (!IsEndgame()) tally.Placement += KnightTable[entry];
            break;
        case pcBishop:
            if (!IsEndgame()) tally.Placement += BishopTable[entry];
            ++tally.Bishops;
            break;
        case pcRook:
            ++tally.Rooks[Column(square)];
            if (RelativeRank(Us, square) == 7) ++tally.RooksOnSeventh;
            break;
        case pcKing: tally.Placement += IsEndgame() ? KingEndTable[entry] : KingMiddleTable[entry]; break;
    }
}

template <TSide Us>
int KingSafety() {
    const auto pawnOn = [](TSquare square) { return PieceOn(Relative(Us, square)) == PieceOf(Us, pcPawn); };
    const auto pieceOn = [](TSquare square) { return BelongsTo(Us, PieceOn(Relative(Us, square))); };

    if (Castled(Us)) {
        const TSquare king = Relative(Us, KingSquare(Us));
        const bool shielded =
            ((king == sqB1 || king == sqC1) && pawnOn(sqB2) && pawnOn(sqC2) && (pawnOn(sqA2) || pawnOn(sqA3))) ||
            ((king == sqF1 || king == sqG1) && pawnOn(sqG2) && (pawnOn(sqH2) || pawnOn(sqH3)));
        return CastledBonus + (shielded ? PawnShieldBonus : 0);
    }

    int score = 0;
    if (KingSideRight(Us) && QueenSideRight(Us)) score += BothRightsBonus;
    if (pawnOn(sqD2) && pieceOn(sqD3)) score -= BlockedCentrePawnPenalty;
    if (pawnOn(sqE2) && pieceOn(sqE3)) score -= BlockedCentrePawnPenalty;
    return score;
}

template <TSide Us>
int SideScore(const TTally& ours, const TTally& theirs) {
    int score = ours.Placement;
    for (const int pawns : ours.Pawns) {
        if (pawns == 2) score -= DoubledPawnPenalty;
    }
    if (IsEndgame()) return score;

    for (int file = 0; file < 8; ++file) {
        if (ours.Pawns[file] == 0) score += RookWithoutPawnBonus * ours.Rooks[file];
        if ((file > 0 && ours.Pawns[file - 1] > 0) || (file < 7 && ours.Pawns[file + 1] > 0)) continue;
        if (ours.Pawns[file] > 0) score -= UnflankedFilePenalty;
        if (theirs.Pawns[file] > 0) score -= UnflankedFilePenalty;
    }
    if (ours.RooksOnSeventh > 1) score += ExtraRookOnSeventhBonus * (ours.RooksOnSeventh - 1);
    if (ours.Bishops == 2) score += BishopPairBonus;
    return score + KingSafety<Us>();
}

template <TSide Us>
int MiddlegameSquareTerm(TPieceCode piece, TSquare square) {
    switch (piece) {
        case PieceOf(Us, pcPawn): return Row(square);
        case PieceOf(Us, pcKnight): return KnightTable[TableSquare(Us, square)];
        case PieceOf(Us, pcBishop): return BishopTable[TableSquare(Us, square)];
        default: return 0;
    }
}

}  // namespace

std::int16_t Evaluate(TSide side) {
    ++EvaluationCount;
    TTally white;
    TTally black;
    for (TSquare square = sqA8; square <= sqH1; ++square) {
        const TPieceCode piece = PieceOn(square);
        if (BelongsTo(sdWhite, piece)) CountPiece<sdWhite>(white, piece, square);
        if (BelongsTo(sdBlack, piece)) CountPiece<sdBlack>(black, piece, square);
    }
    const int score = CurrentPosition.Material + SideScore<sdWhite>(white, black) - SideScore<sdBlack>(black, white);
    return static_cast<std::int16_t>(Sign(side) * score);
}

int WhiteSquareTerm(TPieceCode piece, TSquare square) { return MiddlegameSquareTerm<sdWhite>(piece, square); }
int BlackSquareTerm(TPieceCode piece, TSquare square) { return MiddlegameSquareTerm<sdBlack>(piece, square); }

int EndgameSquareTerm(TSide side, TPieceCode piece, TSquare square) {
    const TSide owner = BelongsTo(sdWhite, piece) ? sdWhite : sdBlack;
    int term = 0;
    if (Kind(piece) == pcPawn) term = Row(square);
    if (Kind(piece) == pcKing) term = KingEndTable[TableSquare(owner, square)];
    return owner == side ? term : -term;
}
