/*
 * Writes moves and numbers as text, reading the moving and the taken piece from CurrentPosition.
 */
#include "engine/notation.h"

#include <array>
#include <charconv>

#include "engine/position.h"

namespace {

std::string PieceLetter(TPieceCode piece) {
    switch (Kind(piece)) {
        case pcKing: return "R";
        case pcQueen: return "D";
        case pcRook: return "T";
        case pcBishop: return "F";
        case pcKnight: return "C";
        default: return "";
    }
}

}  // namespace

std::string MoveToText(TSquare from, TSquare to) {
    // The two colours have codes of opposite sign and an empty square is 0, so only an enemy piece
    // gives a negative product.
    const bool captures = PieceOn(from) * PieceOn(to) < 0;
    return PieceLetter(PieceOn(from)).append(SquareToText(from)).append(captures ? "x" : "-").append(SquareToText(to));
}

std::string IntToGroupedText(int number) {
    const std::string digits = std::to_string(number);
    std::string text;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if ((digits.size() - i) % 3 == 0) text += ' ';
        text += digits[i];
    }
    return text;
}

std::string RealToText(float number) {
    // Negative zero compares equal as well, and so does not come out as "-0".
    if (number == 0) return "0";
    // With a sign, the point and five decimals that makes 46 characters at most, so to_chars has
    // room for every finite number.
    std::array<char, 48> buffer;  // the largest float has 39 digits before the point
    char* end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), number, std::chars_format::fixed, 5).ptr;
    std::string text(buffer.data(), end);
    while (text.ends_with('0')) text.pop_back();
    if (text.ends_with('.')) text.pop_back();
    return text;
}
