#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <utility>

namespace {

namespace fs = std::filesystem;

constexpr const char* NotARegularFile = "ce n'est pas un fichier ordinaire";

std::string Reason(int error) {
    switch (error) {
        case ENOENT:
        case ENOTDIR: return "le fichier ou son dossier n'existe pas";
        case EACCES:
        case EPERM: return "l'accès est refusé";
        case EROFS: return "le disque est en lecture seule";
        case ENOSPC:
        case EDQUOT: return "le disque est plein";
        case EFBIG: return "le fichier dépasse la taille permise";
        case ENAMETOOLONG: return "le nom est trop long";
        case ELOOP: return "les liens symboliques forment une boucle";
        case ENXIO: return NotARegularFile;
        default: return "erreur d'entrée-sortie n° " + std::to_string(error);
    }
}

// Passes on the result of a system call, unless it failed.
template <class T>
T Check(T result) {
    if (result < 0) throw TFileError(Reason(errno));
    return result;
}

class TOpenFile {
public:
    explicit TOpenFile(int opened) : descriptor(Check(opened)) {}
    TOpenFile(const TOpenFile&) = delete;
    ~TOpenFile() {
        if (descriptor >= 0) close(descriptor);
    }

    operator int() const { return descriptor; }
    void Close() { Check(close(std::exchange(descriptor, -1))); }

private:
    int descriptor;
};

// Saving through a symbolic link replaces the file that it names, not the link.
fs::path FollowLinks(fs::path path) {
    constexpr int MaxLinks = 40;
    for (int i = 0; i < MaxLinks; ++i) {
        std::error_code notALink;
        const fs::path target = fs::read_symlink(path, notALink);
        if (notALink) return path;
        path = path.parent_path() / target;
    }
    throw TFileError(Reason(ELOOP));
}

// Those of the earlier file, or those of any new one. A rename would replace even a read-only file, so that is
// refused here.
mode_t PermissionsFor(const fs::path& path) {
    struct stat earlier;
    if (stat(path.c_str(), &earlier) < 0) {
        if (errno != ENOENT) throw TFileError(Reason(errno));
        const mode_t mask = umask(0);
        umask(mask);
        return 0666 & ~mask;
    }
    if (!S_ISREG(earlier.st_mode)) throw TFileError(NotARegularFile);
    Check(faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS));
    return earlier.st_mode & 0777;
}

void WriteToDisk(TOpenFile& file, std::span<const std::uint8_t> bytes) {
    std::signal(SIGXFSZ, SIG_IGN);  // a file size limit must fail the write, not kill the program
    while (!bytes.empty()) bytes = bytes.subspan(Check(write(file, bytes.data(), bytes.size())));
    Check(fsync(file));
    file.Close();
}

// Makes a rename outlast a power cut, where the file system can.
void SyncFolder(const fs::path& folder) {
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (descriptor < 0) return;
    fsync(descriptor);
    close(descriptor);
}

}  // namespace

bool FileExists(const std::string& name) { return access(name.c_str(), F_OK) == 0; }

TBytes ReadFile(const std::string& name, std::size_t limit) {
    const TOpenFile file(open(name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY));  // opening a pipe must not wait
    struct stat status;
    Check(fstat(file, &status));
    if (!S_ISREG(status.st_mode)) throw TFileError(NotARegularFile);

    TBytes bytes(limit);
    std::size_t size = 0;
    while (const auto count = Check(read(file, bytes.data() + size, limit - size))) size += count;
    bytes.resize(size);
    return bytes;
}

void WriteFile(const std::string& name, std::span<const std::uint8_t> bytes) {
    const fs::path path = FollowLinks(name);
    const mode_t permissions = PermissionsFor(path);

    std::string draft = path.parent_path() / ".quorvex-XXXXXX";
    TOpenFile file(mkstemp(draft.data()));
    try {
        fchmod(file, permissions);  // fails on a file system without permissions, which is no reason not to save
        WriteToDisk(file, bytes);
        Check(std::rename(draft.c_str(), path.c_str()));
    } catch (...) {
        unlink(draft.c_str());
        throw;
    }
    SyncFolder(path.parent_path());
}
