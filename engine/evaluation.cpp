/*
 * Scores CurrentPosition by summing a precomputed tally for each piece and turning each side's sum
 * into points for placement, pawn structure, rooks, bishops and king. Evaluate adds the running
 * Material, which the moves keep up to date, so no piece values are counted here. GamePhase
 * selects the tally table and also cuts the endgame score down to placement and doubled pawns. The
 * square terms at the end give the placement share of a single piece, for callers that want to
 * avoid a full evaluation.
 */
#include "engine/evaluation.h"

#include <array>

#include "engine/file_counts.h"
#include "engine/piece_square_tables.h"
#include "engine/position.h"
#include "engine/square_set.h"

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

// What the terms need to know of one side's pieces. The tally of a position is the sum of those of its pieces.
struct TTally {
    std::int32_t Placement;
    TFileCounts Pawns;
    TFileCounts Rooks;
    std::int16_t RooksOnSeventh;
    std::int16_t Bishops;

    // The file counts add like plain numbers, since no file can hold enough pawns or rooks to
    // carry out of its four bits.
    void operator+=(const TTally& other) {
        Placement += other.Placement;
        Pawns += other.Pawns;
        Rooks += other.Rooks;
        RooksOnSeventh += other.RooksOnSeventh;
        Bishops += other.Bishops;
    }
};

// In the endgame a pawn of either colour is worth its row, so white's lose by advancing. Play depends on it.
constexpr TTally PieceTally(bool endgame, TSide side, TPieceCode kind, TSquare square) {
    // A queen has no case below and so keeps an all-zero tally; a rook gets no placement, only its
    // file and rank.
    const TSquare entry = TableSquare(side, square);
    TTally tally{};
    switch (kind) {
        case pcPawn:
            tally.Placement = endgame ? Row(square) : PawnTable[entry];
            tally.Pawns = OneOnFile(Column(square));
            break;
        case pcKnight: tally.Placement = endgame ? 0 : KnightTable[entry]; break;
        case pcBishop:
            tally.Placement = endgame ? 0 : BishopTable[entry];
            tally.Bishops = 1;
            break;
        case pcRook:
            tally.Rooks = OneOnFile(Column(square));
            // Seventh as the owner sees it: a black rook on a2 (48) is mirrored to a7 (8), which
            // is row 1 and so rank 7.
            tally.RooksOnSeventh = RelativeRank(side, square) == 7;
            break;
        case pcKing: tally.Placement = endgame ? KingEndTable[entry] : KingMiddleTable[entry]; break;
    }
    return tally;
}

using TTallyTable = TPerPiece<TPerSquare<TTally>>;

// Runs at compile time, so a search only looks tallies up. The entries for pcEmpty stay zero.
consteval TTallyTable MakeTallies(bool endgame) {
    TTallyTable table{};
    for (TPieceCode kind = pcKing; kind <= pcPawn; ++kind) {
        for (TSquare square = sqA8; square <= sqH1; ++square) {
            table[PieceOf(sdWhite, kind)][square] = PieceTally(endgame, sdWhite, kind, square);
            table[PieceOf(sdBlack, kind)][square] = PieceTally(endgame, sdBlack, kind, square);
        }
    }
    return table;
}

constexpr TTallyTable MiddlegameTallies = MakeTallies(/*endgame=*/false);
constexpr TTallyTable EndgameTallies = MakeTallies(/*endgame=*/true);

template <TSide Us>
TTally Tally() {
    // Both sides must use the same table, which holds because GamePhase does not change during a
    // search.
    const TTallyTable& tallies = IsEndgame() ? EndgameTallies : MiddlegameTallies;
    TTally sum{};
    for (TSquareSet squares = SquaresOf(Us); squares != 0;) {
        const TSquare square = TakeFirst(squares);
        sum += tallies[PieceOn(square)][square];
    }
    return sum;
}

// The squares are named as for white.
template <TSide Us>
int KingSafety() {
    const auto pawnOn = [](TSquare square) { return PieceOn(Relative(Us, square)) == PieceOf(Us, pcPawn); };
    const auto pieceOn = [](TSquare square) { return BelongsTo(Us, PieceOn(Relative(Us, square))); };

    // The castling bonus lasts wherever the king goes afterwards, but the shield counts only while
    // it stands on one of the named squares. For black the squares are mirrored, so b2 stands for
    // b7.
    if (Castled(Us)) {
        const TSquare king = Relative(Us, KingSquare(Us));
        const bool shielded =
            ((king == sqB1 || king == sqC1) && pawnOn(sqB2) && pawnOn(sqC2) && (pawnOn(sqA2) || pawnOn(sqA3))) ||
            ((king == sqF1 || king == sqG1) && pawnOn(sqG2) && (pawnOn(sqH2) || pawnOn(sqH3)));
        return CastledBonus + (shielded ? PawnShieldBonus : 0);
    }

    int score = 0;
    if (KingSideRight(Us) && QueenSideRight(Us)) score += BothRightsBonus;
    // Any piece of our own in front counts, a pawn included, because it keeps the centre pawn at
    // home.
    if (pawnOn(sqD2) && pieceOn(sqD3)) score -= BlockedCentrePawnPenalty;
    if (pawnOn(sqE2) && pieceOn(sqE3)) score -= BlockedCentrePawnPenalty;
    return score;
}

template <TSide Us>
int SideScore(const TTally& ours, const TTally& theirs) {
    // FilesWithTwo picks files with exactly two pawns, so each such file costs 20 once.
    int score = ours.Placement - DoubledPawnPenalty * Total(FilesWithTwo(ours.Pawns));
    if (IsEndgame()) return score;

    // Where we have no pawn on either neighbouring file, ours are isolated and theirs have a free run.
    const TFileSet ourFiles = FilesWithAny(ours.Pawns);
    // The complement also sets bits outside AllFiles; the masks below remove them. With our pawns
    // on a, b and d, the neighbours are a, b, c and e, so d is unflanked and costs 10. An enemy
    // pawn on f costs another 10.
    const TFileSet unflanked = ~Neighbours(ourFiles);
    score -= UnflankedFilePenalty * (Total(unflanked & ourFiles) + Total(unflanked & FilesWithAny(theirs.Pawns)));

    // Counts rooks, not files: two rooks on one file without a pawn of ours earn 20.
    score += RookWithoutPawnBonus * Total(ExceptOn(ourFiles, ours.Rooks));
    // The first rook on the seventh earns nothing here; two earn 30 and three would earn 60.
    if (ours.RooksOnSeventh > 1) score += ExtraRookOnSeventhBonus * (ours.RooksOnSeventh - 1);
    if (ours.Bishops == 2) score += BishopPairBonus;
    return score + KingSafety<Us>();
}

// Rooks, queens and kings give 0. The leaf search does not estimate rook moves, nor king moves
// before the endgame, and a queen has no placement to lose.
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
    // Both tallies are needed before either score, since each side is also judged by the other's
    // pawn files.
    const TTally white = Tally<sdWhite>();
    const TTally black = Tally<sdBlack>();
    const int score = CurrentPosition.Material + SideScore<sdWhite>(white, black) - SideScore<sdBlack>(black, white);
    // The score is built from white's view and turned round for black, as a search that negates
    // scores at each ply requires.
    return static_cast<std::int16_t>(Sign(side) * score);
}

int WhiteSquareTerm(TPieceCode piece, TSquare square) { return MiddlegameSquareTerm<sdWhite>(piece, square); }
int BlackSquareTerm(TPieceCode piece, TSquare square) { return MiddlegameSquareTerm<sdBlack>(piece, square); }

// Follows the endgame placements of PieceTally, so the difference between two squares is the
// change that Evaluate would see. A piece of the other side counts against `side`.
int EndgameSquareTerm(TSide side, TPieceCode piece, TSquare square) {
    const TSide owner = BelongsTo(sdWhite, piece) ? sdWhite : sdBlack;
    int term = 0;
    if (Kind(piece) == pcPawn) term = Row(square);
    if (Kind(piece) == pcKing) term = KingEndTable[TableSquare(owner, square)];
    return owner == side ? term : -term;
}
