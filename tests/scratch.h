// Real files for the tests.
#pragma once

#include <sys/resource.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <stdexcept>
#include <string>

#include "platform/files.h"

// An empty folder, removed afterwards.
class TScratchFolder {
public:
    TScratchFolder() {
        // mkdtemp creates the folder and writes its final name over the X's in `path`, so the
        // member holds the real path from here on.
        if (!mkdtemp(path.data())) throw std::runtime_error("no scratch folder");
    }
    // A copy would remove the same folder a second time, while the other object may still be using
    // it.
    TScratchFolder(const TScratchFolder&) = delete;
    ~TScratchFolder() { std::filesystem::remove_all(path); }

    std::string operator/(const std::string& name) const { return path + '/' + name; }

    // Returns the file's path.
    std::string Write(const std::string& name, const TBytes& bytes) const {
        // The stream is a temporary and closes at the end of this statement, so the bytes are
        // written out before the path is returned.
        std::ofstream(*this / name, std::ios::binary) << std::string(bytes.begin(), bytes.end());
        return *this / name;
    }

    TBytes Read(const std::string& name) const {
        std::ifstream file(*this / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }

    std::set<std::string> Names() const {
        std::set<std::string> names;
        // The system lists entries in no fixed order; the set sorts them, so tests can compare
        // them as a sequence.
        for (const auto& entry : std::filesystem::directory_iterator(path)) names.insert(entry.path().filename());
        return names;
    }

private:
    // mkdtemp requires the name to end in six X's.
    std::string path = std::filesystem::temp_directory_path() / "quorvex-test-XXXXXX";
};

// While it lives, writing beyond that size fails, even for root.
class TFileSizeLimit {
public:
    explicit TFileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &before);
        // Only the soft limit is lowered. The hard limit stays, so the destructor can raise the
        // soft one again without special rights.
        const rlimit limit{bytes, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~TFileSizeLimit() { setrlimit(RLIMIT_FSIZE, &before); }

private:
    rlimit before;
};
