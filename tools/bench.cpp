// quorvex-bench FILE: times each search case of the file, and fails if a result is not the file's.
#include <chrono>
#include <cmath>
#include <cstdint>
#include <iostream>
#include <stdexcept>

#include "tools/search_case.h"
#include "tools/silent_host.h"

// The exit code tells the outcomes apart: 0 when every result matches, 1 when at least one
// differs, 2 when an exception ends the run, such as a wrong argument count or a malformed case.
int main(int argc, char* argv[]) try {
    if (argc != 2) throw std::runtime_error("usage: quorvex-bench FILE");
    const std::vector<TSearchCase> cases = ReadSearchCases(argv[1]);
    // RunSearchCase asks Host for the tick count, so this must outlive the loop. Its clock stands
    // at 0, which is why the time is taken here with steady_clock.
    TSilentHost host;
    std::int64_t totalEvaluations = 0;
    double totalMilliseconds = 0;
    int differences = 0;

    for (const TSearchCase& searchCase : cases) {
        const auto start = std::chrono::steady_clock::now();
        const TSearchResult result = RunSearchCase(searchCase);
        const std::chrono::duration<double, std::milli> time = std::chrono::steady_clock::now() - start;

        std::cout << result << ' ' << std::lround(time.count()) << std::endl;
        totalEvaluations += result.Evaluations;
        totalMilliseconds += time.count();
        // Only the move and the evaluation count are compared; the time is just printed.
        if (result != searchCase.Expected) {
            std::cerr << "line " << searchCase.LineNumber << ": expected " << searchCase.Expected << '\n';
            ++differences;
        }
    }

    std::cerr << cases.size() << " cases, " << differences << " different, " << totalEvaluations << " evaluations, "
              << std::lround(totalMilliseconds) << " ms\n";
    return differences == 0 ? 0 : 1;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 2;
}
