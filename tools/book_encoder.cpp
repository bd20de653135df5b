// quorvex-book-encoder OPENINGS OUTPUT: turns the readable opening lines into the C++ source of the stored ones.
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "engine/book_code.h"
#include "engine/notation.h"
#include "tools/text_file.h"

namespace {

// Each half-move becomes two characters, one for its from-square and one for its to-square. Both
// are shifted by an amount that depends on the line number, so a stored line can be read only by
// its place in the book.
std::string EncodeLine(const std::string& line, int lineNumber) {
    if (lineNumber > BookLineCount) throw std::runtime_error("the book is full; BookLineCount is its size");
    std::string coded;
    std::istringstream halfMoves(line);
    int count = 0;
    for (std::string halfMove; halfMoves >> halfMove; ++count) {
        // This comes before FromOf and ToOf, whose results index the alphabet.
        if (!IsHalfMoveText(halfMove)) throw std::runtime_error("'" + halfMove + "' is not a half-move");
        coded += StoredBookAlphabet[FromOf(halfMove) + LineShift(lineNumber)];
        coded += StoredBookAlphabet[ToOf(halfMove) + LineShift(lineNumber)];
    }
    if (count < MinBookHalfMoves || count > MaxBookHalfMoves) {
        throw std::runtime_error("a line holds " + std::to_string(MinBookHalfMoves) + " to " +
                                 std::to_string(MaxBookHalfMoves) + " half-moves");
    }
    return coded;
}

std::string EncodeBook(const std::string& fileName) {
    std::string source =
        "// Written by the build from openings.txt.\n"
        "#include \"engine/book_code.h\"\n\n"
        "constexpr std::array<std::string_view, BookLineCount> StoredBookLines{\n";
    const int lineCount = ForEachLine(fileName, [&](const std::string& line, int lineNumber) {
        source += "    \"" + EncodeLine(line, lineNumber) + "\",\n";
    });
    if (lineCount < BookLineCount) {
        throw LineError(fileName, lineCount + 1, "the book ends early; BookLineCount is its size");
    }
    return source + "};\n";
}

}  // namespace

int main(int argc, char* argv[]) try {
    if (argc != 3) throw std::runtime_error("usage: quorvex-book-encoder OPENINGS OUTPUT");
    // The whole text is built before the output is opened, so a bad opening line leaves an
    // existing output file as it was.
    const std::string source = EncodeBook(argv[1]);
    std::ofstream output(argv[2]);
    output << source << std::flush;
    if (!output) throw std::runtime_error(std::string(argv[2]) + ": cannot be written");
    return 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
