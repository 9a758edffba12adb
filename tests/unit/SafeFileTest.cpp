// The one file writer: what it replaces, what it refuses, what it keeps and
// what it leaves behind, on a real file system in a private folder.
#include "platform/base/SafeFile.h"

#include "TemporaryFolder.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/types.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace fs = std::filesystem;

namespace {

class SafeFileTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_FALSE(folder.empty()); }
    static std::string Read(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    bool Save(const std::string& name, const std::string& bytes, std::string& reason) {
        return SafeFile::Write((folder / name).string(), bytes.data(), bytes.size(), reason);
    }
    // The names in the folder: nothing temporary may be left there.
    long Entries() const {
        return std::distance(fs::directory_iterator(folder), fs::directory_iterator());
    }
    TemporaryFolder made{"tonescribe-safefile"};
    const fs::path& folder = made.Path();
};

// A file replaced keeps its permission bits; a new one gets the umask's.
TEST_F(SafeFileTest, AReplacedFileKeepsItsModeAndANewOneFollowsTheUmask) {
    struct Row {
        const char* name;
        int existingMode;  // -1: no file there
        mode_t expected;
    };
    const mode_t mask = umask(022);
    const Row rows[] = {
        {"private_file_stays_private", 0600, 0600},
        {"shared_file_stays_shared", 0664, 0664},
        {"executable_bit_kept", 0755, 0755},
        {"new_file_by_umask", -1, 0644},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const fs::path file = folder / row.name;
        if (row.existingMode >= 0) {
            std::ofstream(file) << "old";
            ASSERT_EQ(chmod(file.c_str(), static_cast<mode_t>(row.existingMode)), 0);
        }
        std::string reason;
        ASSERT_TRUE(Save(row.name, "new", reason)) << reason;
        EXPECT_EQ(Read(file), "new");
        struct stat st {};
        ASSERT_EQ(stat(file.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, row.expected);
    }
    umask(mask);
    EXPECT_EQ(Entries(), 4);
}

// Every name the file system takes can be saved: the temporary name does not
// grow with the target's.
TEST_F(SafeFileTest, NamesUpToTheFileSystemsLimitAreSaved) {
    for (const std::size_t length :
         {std::size_t{5}, std::size_t{247}, std::size_t{248}, std::size_t{250}, std::size_t{255}}) {
        SCOPED_TRACE(length);
        const std::string name = std::string(length - 4, 'n') + ".png";
        std::string reason;
        EXPECT_TRUE(Save(name, "picture", reason)) << reason;
        EXPECT_EQ(Read(folder / name), "picture");
    }
    EXPECT_EQ(Entries(), 5);
}

// A link is replaced by the file and its target left alone; anything that
// is not a regular file is refused before a byte is written.
TEST_F(SafeFileTest, OnlyRegularFilesAndLinksAreReplaced) {
    const fs::path target = folder / "target";
    std::ofstream(target) << "someone's work";
    fs::create_symlink(target, folder / "link");
    fs::create_symlink(folder / "nowhere", folder / "dangling");
    ASSERT_EQ(mkfifo((folder / "fifo").c_str(), 0600), 0);
    fs::create_directory(folder / "sub");
    const bool root = geteuid() == 0;
    if (root) {  // a copy of /dev/full, as root could be asked to write over one
        ASSERT_EQ(mknod((folder / "device").c_str(), S_IFCHR | 0666, makedev(1, 7)), 0);
    }
    struct Row {
        const char* name;
        bool written;
        const char* says;
    };
    const Row rows[] = {
        {"link", true, ""},       {"dangling", true, ""},      {"fifo", false, "named pipe"},
        {"sub", false, "folder"}, {"device", false, "device"},
    };
    for (const Row& row : rows) {
        if (std::string(row.name) == "device" && !root) {
            continue;
        }
        SCOPED_TRACE(row.name);
        std::string reason;
        EXPECT_EQ(Save(row.name, "picture", reason), row.written);
        EXPECT_NE(reason.find(row.says), std::string::npos) << reason;
        const fs::file_status status = fs::symlink_status(folder / row.name);
        if (row.written) {
            EXPECT_TRUE(fs::is_regular_file(status));
            EXPECT_EQ(Read(folder / row.name), "picture");
        } else {
            EXPECT_FALSE(fs::is_regular_file(status)) << "left as it was";
        }
    }
    EXPECT_EQ(Read(target), "someone's work");
    EXPECT_EQ(Entries(), root ? 6 : 5);
}

// The input a program reads is known as that file under any name of it.
TEST_F(SafeFileTest, IsFileKnowsAFileUnderItsOtherNames) {
    std::ofstream(folder / "in.wav") << "RIFF";
    fs::create_hard_link(folder / "in.wav", folder / "same.wav");
    fs::create_symlink(folder / "in.wav", folder / "link.wav");
    std::ofstream(folder / "other.wav") << "RIFF";
    Files::Identity input;
    ASSERT_TRUE(Files::IdentityOf((folder / "in.wav").string(), input));
    const int dir = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(dir, 0);
    EXPECT_TRUE(SafeFile::IsFile(dir, "in.wav", input));
    EXPECT_TRUE(SafeFile::IsFile(dir, "same.wav", input));
    EXPECT_FALSE(SafeFile::IsFile(dir, "link.wav", input))
        << "replacing the link leaves the input as it was";
    EXPECT_FALSE(SafeFile::IsFile(dir, "other.wav", input));
    EXPECT_FALSE(SafeFile::IsFile(dir, "absent.wav", input));
    close(dir);
}

// A failure leaves nothing under the name or beside it, and says why.
TEST_F(SafeFileTest, AFailedWriteLeavesNothing) {
    std::string reason;
    EXPECT_FALSE(Save("gone/shot.png", "x", reason));
    EXPECT_NE(reason.find("No such file"), std::string::npos) << reason;
    if (geteuid() != 0) {  // root writes anywhere
        chmod(folder.c_str(), 0500);
        EXPECT_FALSE(Save("shot.png", "x", reason));
        EXPECT_NE(reason.find("Permission denied"), std::string::npos) << reason;
        chmod(folder.c_str(), 0700);
    }
    EXPECT_EQ(Entries(), 0);
}

// A disk that fills up while the bytes are written: the file that was there
// stays as it was and nothing is left beside it. A small tmpfs stands for
// the disk (root only: where it cannot be mounted the case is skipped).
TEST_F(SafeFileTest, AFullDiskLeavesTheOldFileAndNothingElse) {
    const fs::path small = folder / "small";
    fs::create_directory(small);
    if (geteuid() != 0 || mount("tmpfs", small.c_str(), "tmpfs", 0, "size=16k") != 0) {
        GTEST_SKIP() << "no tmpfs can be mounted here";
    }
    std::ofstream(small / "worksheet.png") << "the teacher's picture";
    const std::string large(64 * 1024, 'x');
    std::string reason;
    const bool written =
        SafeFile::Write((small / "worksheet.png").string(), large.data(), large.size(), reason);
    const std::string kept = Read(small / "worksheet.png");
    const long entries = std::distance(fs::directory_iterator(small), fs::directory_iterator());
    umount(small.c_str());
    EXPECT_FALSE(written);
    EXPECT_NE(reason.find("No space left"), std::string::npos) << reason;
    EXPECT_EQ(kept, "the teacher's picture");
    EXPECT_EQ(entries, 1);
}

}  // namespace
