// A damaged installation still starts, in English, and says why: both
// programs, run as a user runs them, with their catalogues damaged in the
// ways a bad disk, a cut download or a stray edit damages a file (bits
// flipped as zzuf flips them, cut short, emptied, a folder or a named pipe
// in the file's place, the digest list itself changed). Qt's loader trusts a
// catalogue's offsets, and some of these crash it when it reads them.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "RunCommand.h"
#include "TemporaryFolder.h"

namespace {

namespace fs = std::filesystem;

using testrun::Result;

Result Shell(const std::string& command) {
    return testrun::RunCommand(command + " 2>&1 </dev/null");
}

std::vector<char> Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Put(const fs::path& file, const std::vector<char>& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Each byte with probability `ratio` has one of its bits flipped.
std::vector<char> Flipped(std::vector<char> bytes, unsigned seed, double ratio) {
    std::mt19937 random(seed);
    std::bernoulli_distribution hit(ratio);
    std::uniform_int_distribution<int> bit(0, 7);
    for (char& b : bytes) {
        if (hit(random)) {
            b = static_cast<char>(b ^ (1 << bit(random)));
        }
    }
    return bytes;
}

class DamagedCatalogues : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_FALSE(made.Path().empty());
        fs::copy_file(TONESCRIBE_EXE, bin / "tonescribe");
        fs::copy_file(TONESCRIBE_ANALYSE_EXE, bin / "tonescribe-analyse");
        fs::copy(TONESCRIBE_TRANSLATIONS, bin / "translations", fs::copy_options::recursive);
        german = Bytes(catalogue);
        digests = Bytes(bin / "translations" / "catalogues.sha256");
    }
    void Restore() {
        fs::remove_all(catalogue);
        Put(catalogue, german);
        Put(bin / "translations" / "catalogues.sha256", digests);
    }
    Result Help(const char* program) {
        return Shell("env LANGUAGE=de LC_ALL= '" + (bin / program).string() + "' --help");
    }

    TemporaryFolder made{"tonescribe-catalogues"};
    const fs::path bin = made.Path();
    const fs::path catalogue = bin / "translations" / "tonescribe_de.qm";
    std::vector<char> german, digests;
};

TEST_F(DamagedCatalogues, AreSkippedAndBothProgramsAnswerInEnglish) {
    struct Damage {
        std::string name;
        std::function<void()> make;
    };
    std::vector<Damage> damages;
    for (unsigned seed = 1; seed <= 24; ++seed) {
        damages.push_back({"bits_flipped_" + std::to_string(seed),
                           [this, seed] { Put(catalogue, Flipped(german, seed, 0.002)); }});
    }
    for (const double kept : {0.1, 0.5, 0.99}) {
        damages.push_back(
            {"cut_to_" + std::to_string(static_cast<int>(kept * 100)) + "_percent", [this, kept] {
                 std::vector<char> cut = german;
                 cut.resize(static_cast<std::size_t>(cut.size() * kept));
                 Put(catalogue, cut);
             }});
    }
    damages.push_back({"emptied", [this] { Put(catalogue, {}); }});
    damages.push_back({"header_zeroed", [this] {
                           std::vector<char> zeroed = german;
                           std::fill_n(zeroed.begin(), 16, '\0');
                           Put(catalogue, zeroed);
                       }});
    damages.push_back({"a_folder_in_its_place", [this] {
                           fs::remove(catalogue);
                           fs::create_directory(catalogue);
                       }});
    damages.push_back({"a_named_pipe_in_its_place", [this] {
                           fs::remove(catalogue);
                           ASSERT_EQ(mkfifo(catalogue.c_str(), 0600), 0);
                       }});
    damages.push_back({"its_digest_changed", [this] {
                           std::vector<char> list = digests;
                           const std::string text(list.begin(), list.end());
                           const std::size_t line = text.find("  tonescribe_de.qm");
                           ASSERT_NE(line, std::string::npos);
                           list[line - 1] = list[line - 1] == '0' ? '1' : '0';
                           Put(bin / "translations" / "catalogues.sha256", list);
                       }});
    damages.push_back({"the_digest_list_gone",
                       [this] { fs::remove(bin / "translations" / "catalogues.sha256"); }});

    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.name);
        Restore();
        damage.make();
        for (const char* program : {"tonescribe", "tonescribe-analyse"}) {
            SCOPED_TRACE(program);
            const Result r = Help(program);
            ASSERT_EQ(r.status, 0) << r.out;
            EXPECT_TRUE(r.out.find(std::string("usage: ") + program) != std::string::npos ||
                        r.out.find(std::string("Usage: ") + program) != std::string::npos)
                << r.out;
            const std::string skipped = "' is skipped";
            EXPECT_EQ(r.out.find(skipped, r.out.find(skipped) + 1), std::string::npos)
                << "said once: " << r.out;
            EXPECT_NE(r.out.find(std::string(program) + ": the catalogue '" + catalogue.string() +
                                 "' is skipped"),
                      std::string::npos)
                << r.out;
        }
    }

    // Undamaged, the same copy answers in German without a word of it.
    Restore();
    for (const char* program : {"tonescribe", "tonescribe-analyse"}) {
        SCOPED_TRACE(program);
        const Result r = Help(program);
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.out.rfind(std::string("Aufruf: ") + program, 0), 0u) << r.out;
        EXPECT_EQ(r.out.find("is skipped"), std::string::npos) << r.out;
    }
}

// The window's start reads every text of the menus through the catalogue:
// with a damaged one, it starts all the same.
TEST_F(DamagedCatalogues, TheWindowStartsInEnglish) {
    Put(catalogue, Flipped(german, 7, 0.01));
    const Result r = Shell(
        "env LANGUAGE=de LC_ALL= QT_QPA_PLATFORM=offscreen TONESCRIBE_AUDIO=virtual "
        "HOME='" +
        bin.string() + "' timeout -s TERM 3 '" + (bin / "tonescribe").string() + "'");
    EXPECT_EQ(r.status, 124) << "still running when ended, not crashed: " << r.out;
    EXPECT_NE(r.out.find("is skipped"), std::string::npos) << r.out;
}

}  // namespace
