// The base layer's Windows calls on wine's file system: what the safe
// writer replaces, refuses and leaves behind; what a path is; reading at an
// offset; committed memory; and the queue's wake across threads.
#include <gtest/gtest.h>

#include <windows.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "platform/base/Files.h"
#include "platform/base/QueueWake.h"
#include "platform/base/SafeFile.h"
#include "platform/base/SystemMemory.h"

namespace fs = std::filesystem;

namespace {

// Each test works in a folder of its own that starts empty and is removed afterwards. The tests
// count its entries to show that nothing was left beside a file, so anything a test puts there
// itself must be part of the number it expects.
class BaseOnWindows : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps runs at the same time apart, the test's name keeps the tests of one
        // run apart.
        folder = fs::temp_directory_path() /
                 ("tonescribe-base-" + std::to_string(GetCurrentProcessId()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Process ids come round again, so a run that was cut short may have left this very
        // folder. It has to go first: create_directories returns false for a folder that already
        // exists, and old files would upset the counts.
        fs::remove_all(folder);
        ASSERT_TRUE(fs::create_directories(folder));
    }
    void TearDown() override {
        // With an error code the removal doesn't throw when something in the folder is still held
        // open.
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
    static std::string Read(const fs::path& p) {
        // Binary, since text mode on Windows would turn CR LF into LF. A file that can't be opened
        // reads as an empty string.
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // The path as the layer takes it: UTF-8.
    static std::string Utf8(const fs::path& p) {
        // u8string gives char8_t, which doesn't convert to std::string, so the bytes are copied
        // over one by one.
        const std::u8string text = p.u8string();
        return std::string(text.begin(), text.end());
    }
    bool Save(const std::string& name, const std::string& bytes, std::string& reason) {
        // Joined as strings, not as fs::path: a path made from a narrow string would read the name
        // in the system's code page instead of UTF-8.
        return SafeFile::Write(Utf8(folder) + "\\" + name, bytes.data(), bytes.size(), reason);
    }
    long Entries() const {
        return std::distance(fs::directory_iterator(folder), fs::directory_iterator());
    }
    fs::path folder;
};

TEST_F(BaseOnWindows, TheSafeWriterWritesWholeAndReplacesLeavingNothingBeside) {
    std::string reason;
    ASSERT_TRUE(Save("picture.png", "first", reason)) << reason;
    EXPECT_EQ(Read(folder / "picture.png"), "first");
    ASSERT_TRUE(Save("picture.png", "second, longer", reason)) << reason;
    EXPECT_EQ(Read(folder / "picture.png"), "second, longer");
    EXPECT_EQ(Entries(), 1) << "no temporary file is left beside it";
}

TEST_F(BaseOnWindows, ANameOutsideEnglishIsWrittenUnderThatName) {
    // A hex escape takes in every hex digit that follows, so the letter after one must not be a to
    // f; here n, t, a space and a dot end them.
    const std::string name =
        "Kl\xc3\xa4nge \xe2\x80\x93 \xc3\xa9t\xc3\xa9.wav";  // "Klänge – été.wav"
    std::string reason;
    ASSERT_TRUE(Save(name, "RIFF", reason)) << reason;
    // From a u8string the path is decoded as UTF-8, so the name is looked up without the layer's
    // own conversion.
    EXPECT_TRUE(fs::exists(folder / fs::path(std::u8string(name.begin(), name.end()))));
    std::string why;
    EXPECT_EQ(Files::KindOf(Utf8(folder) + "\\" + name, why), Files::Kind::Regular) << why;
}

// What is refused, and why, leaving what was there as it was.
TEST_F(BaseOnWindows, TheSafeWriterRefusesWhatIsNotAFile) {
    fs::create_directory(folder / "taken");
    struct Row {
        const char* what;
        std::string path;
        const char* reason;
    };
    const Row rows[] = {
        {"a folder", Utf8(folder / "taken"), "it is a folder"},
        {"the null device", "NUL", "it is a device, not a regular file"},
        {"a folder's own name", Utf8(folder) + "\\.", "it is a folder"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        std::string reason;
        EXPECT_FALSE(SafeFile::Write(row.path, "x", 1, reason));
        // The wording is compared exactly, so a reworded reason has to change in the rows too.
        EXPECT_EQ(reason, row.reason);
    }
    EXPECT_TRUE(fs::is_directory(folder / "taken"));
    EXPECT_EQ(Entries(), 1);
}

TEST_F(BaseOnWindows, AWriteIntoAMissingFolderFailsWithTheSystemsWords) {
    std::string reason;
    EXPECT_FALSE(SafeFile::Write(Utf8(folder / "absent" / "x.png"), "x", 1, reason));
    EXPECT_FALSE(reason.empty());
    // Windows' own message texts usually end in a full stop and a line break, which would break up
    // the sentence that quotes them.
    EXPECT_NE(reason.back(), '.') << "one phrase, as a message quotes it: " << reason;
    EXPECT_EQ(reason.find('\n'), std::string::npos) << reason;
    EXPECT_EQ(Entries(), 0);
}

TEST_F(BaseOnWindows, AFolderOpenedForTheWriterNamesItsFiles) {
    // The stream is a temporary and closes at the end of the statement, so the file is complete
    // before it is linked.
    std::ofstream(folder / "in.wav") << "RIFF";
    ASSERT_TRUE(
        CreateHardLinkW((folder / "same.wav").c_str(), (folder / "in.wav").c_str(), nullptr));
    // The same bytes as in.wav but a file of its own: identity must not come from the content.
    std::ofstream(folder / "other.wav") << "RIFF";
    Files::Identity input;
    ASSERT_TRUE(Files::IdentityOf(Utf8(folder / "in.wav"), input));
    // Starts as Other, so None after the call shows that OpenFolder set it.
    Files::FolderProblem problem = Files::FolderProblem::Other;
    std::string why;
    const int dir = Files::OpenFolder(Utf8(folder), problem, why);
    ASSERT_GE(dir, 0) << why;
    EXPECT_EQ(problem, Files::FolderProblem::None);
    EXPECT_TRUE(SafeFile::IsFile(dir, "in.wav", input));
    EXPECT_TRUE(SafeFile::IsFile(dir, "same.wav", input)) << "the same file under another name";
    EXPECT_FALSE(SafeFile::IsFile(dir, "other.wav", input));
    EXPECT_FALSE(SafeFile::IsFile(dir, "absent.wav", input));
    std::string reason;
    EXPECT_TRUE(SafeFile::Write(dir, "plot.png", "png", 3, reason)) << reason;
    EXPECT_EQ(Read(folder / "plot.png"), "png");
    // Closed before TearDown, as an open handle can keep Windows from removing the folder.
    Files::Close(dir);

    EXPECT_LT(Files::OpenFolder(Utf8(folder / "absent"), problem, why), 0);
    EXPECT_EQ(problem, Files::FolderProblem::Missing);
    EXPECT_LT(Files::OpenFolder(Utf8(folder / "in.wav"), problem, why), 0);
    EXPECT_EQ(problem, Files::FolderProblem::NotAFolder);
}

TEST_F(BaseOnWindows, WhatAPathIs) {
    std::ofstream(folder / "file.wav") << "RIFF";
    struct Row {
        const char* what;
        std::string path;
        Files::Kind kind;
    };
    // Windows has separate errors for a missing file and a missing folder on the way to it; both
    // must come out as Missing.
    const Row rows[] = {
        {"a file", Utf8(folder / "file.wav"), Files::Kind::Regular},
        {"a folder", Utf8(folder), Files::Kind::Folder},
        {"nothing", Utf8(folder / "absent.wav"), Files::Kind::Missing},
        {"in a folder that is not there", Utf8(folder / "absent" / "x.wav"), Files::Kind::Missing},
        {"the null device", "NUL", Files::Kind::Device},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        std::string why;
        EXPECT_EQ(Files::KindOf(row.path, why), row.kind) << why;
        EXPECT_EQ(Files::KindWhenOpened(row.path, why), row.kind) << why;
    }
    EXPECT_TRUE(Files::Exists(Utf8(folder / "file.wav")));
    EXPECT_FALSE(Files::Exists(Utf8(folder / "absent.wav")));
}

TEST_F(BaseOnWindows, ReadingAtAnOffsetLeavesTheReadersPlace) {
    // Each digit is its own offset: four bytes from 6 are "6789", up to the very end, and the read
    // from 0 after it must still give "0123".
    std::ofstream(folder / "data.bin", std::ios::binary) << "0123456789";
    std::string why;
    const int fd = Files::OpenToRead(Utf8(folder / "data.bin"), nullptr, why);
    ASSERT_GE(fd, 0) << why;
    char bytes[4] = {};
    EXPECT_EQ(Files::ReadAt(fd, bytes, 4, 6), 4);
    EXPECT_EQ(std::string(bytes, 4), "6789");
    EXPECT_EQ(Files::ReadAt(fd, bytes, 4, 0), 4);
    EXPECT_EQ(std::string(bytes, 4), "0123");
    EXPECT_FALSE(Files::IsPipe(fd));
    Files::Close(fd);
    EXPECT_LT(Files::OpenToRead(Utf8(folder / "absent.bin"), nullptr, why), 0);
    EXPECT_FALSE(why.empty());
}

TEST(SystemMemoryOnWindows, PagesComeZeroedAndGoBack) {
    // Less than a page, exactly 4096 bytes, and 1 MiB, which is 256 times that.
    for (const std::size_t size : {std::size_t{1}, std::size_t{4096}, std::size_t{1} << 20}) {
        auto* block = static_cast<unsigned char*>(SystemMemory::Commit(size));
        ASSERT_NE(block, nullptr) << size;
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % 4096, 0u);
        bool zero = true;
        for (std::size_t i = 0; i < size; ++i) {
            zero = zero && block[i] == 0;
        }
        EXPECT_TRUE(zero) << size;
        // Writing the last byte shows that the block can be used to its full size; it comes after
        // the zero check, which it would spoil.
        block[size - 1] = 1;
        EXPECT_TRUE(SystemMemory::Release(block));
    }
}

// A post from a device thread wakes the waiting user-interface thread, and
// the wake stays set until cleared, however many posts came.
TEST(QueueWakeOnWindows, ASignalFromAnotherThreadWakesTheWaiter) {
    QueueWake wake;
    EXPECT_FALSE(wake.Wait(0));
    std::thread poster([&wake] {
        // The pause makes it likely that the main thread is already waiting. If it isn't, the test
        // still holds, because the signal stays set.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        wake.Signal();
        wake.Signal();
    });
    EXPECT_TRUE(wake.Wait(5000));
    // Joined before Clear: a second Signal arriving after it would set the wake again and fail the
    // last check.
    poster.join();
    EXPECT_TRUE(wake.Wait(0)) << "still set";
    wake.Clear();
    EXPECT_FALSE(wake.Wait(0));
}

}  // namespace
