/*
 * Exercises reading and writing on real files in a scratch folder: the size limit, special files,
 * links and permissions. After several of the writes the folder's contents are listed as well, so
 * a leftover temporary file would fail the test. Errors are recognised by a part of their French
 * message.
 */
#include "platform/files.h"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include "tests/scratch.h"

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

const TBytes Earlier{1, 2, 3};
const TBytes Later{4, 5, 6, 7, 8, 9};

auto FailsBecause(const char* reason) { return ThrowsMessage<TFileError>(HasSubstr(reason)); }

// Root may read and write anything, so it stands in for an ordinary user while this lives.
class TOrdinaryUser {
public:
    // Root gives up its rights for user 65534, while an ordinary user just sets its own id again.
    TOrdinaryUser() { EXPECT_EQ(seteuid(before == 0 ? 65534 : before), 0); }
    ~TOrdinaryUser() { EXPECT_EQ(seteuid(before), 0); }

private:
    uid_t before = geteuid();
};

TEST(Files, ReadStopsAtTheLimit) {
    const TScratchFolder folder;
    EXPECT_EQ(ReadFile(folder.Write("game", Later), 4), (TBytes{4, 5, 6, 7}));
    EXPECT_EQ(ReadFile(folder / "game", 100), Later);
}

TEST(Files, OnlyRegularFilesAreReadOrReplaced) {
    const TScratchFolder folder;
    fs::create_directory(folder / "folder");
    // A pipe has no writer here, and opening it for reading in the usual way would wait for one.
    // The kind of file must be found out first.
    ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0600), 0);
    for (const char* name : {"folder", "pipe"}) {
        EXPECT_THAT([&] { ReadFile(folder / name, 9); }, FailsBecause("pas un fichier ordinaire"));
        EXPECT_THAT([&] { WriteFile(folder / name, Later); }, FailsBecause("pas un fichier ordinaire"));
    }
    EXPECT_THAT([&] { WriteFile(folder / "missing/game", Later); }, FailsBecause("n'existe pas"));
    EXPECT_THAT(folder.Names(), ElementsAre("folder", "pipe"));
}

TEST(Files, ReplacingKeepsLinksAndPermissions) {
    const TScratchFolder folder;
    fs::permissions(folder.Write("game", Earlier), fs::perms(0640));
    // The target is relative, so it is looked up in the folder that holds the link.
    fs::create_symlink("game", folder / "link");

    WriteFile(folder / "link", Later);

    EXPECT_EQ(folder.Read("game"), Later);
    EXPECT_TRUE(fs::is_symlink(folder / "link"));
    // Replacing the contents must not fall back to default permissions.
    EXPECT_EQ(fs::status(folder / "game").permissions(), fs::perms(0640));
    EXPECT_THAT(folder.Names(), ElementsAre("game", "link"));
}

TEST(Files, AReadOnlyFileIsReadButNotReplaced) {
    // Declared before the folder, so the folder belongs to the ordinary user and is removed before
    // the old rights return.
    const TOrdinaryUser user;
    const TScratchFolder folder;
    fs::permissions(folder.Write("game", Earlier), fs::perms(0444));
    EXPECT_THAT([&] { WriteFile(folder / "game", Later); }, FailsBecause("refusé"));
    // The refused write must have left the old bytes in place.
    EXPECT_EQ(ReadFile(folder / "game", 9), Earlier);

    fs::permissions(folder / "game", fs::perms::none);
    EXPECT_THAT([&] { ReadFile(folder / "game", 9); }, FailsBecause("refusé"));
}

}  // namespace
