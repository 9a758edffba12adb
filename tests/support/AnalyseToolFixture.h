// Runs the real tonescribe-analyse binary (TONESCRIBE_ANALYSE_EXE, set by the
// test's target) on files the test writes into a folder of its own, removed
// afterwards. For the analyser's unit tests and its picture tests.
#pragma once

#include <gtest/gtest.h>
#include <sndfile.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

struct Result {
    int status = -1;
    std::string out;
    std::string err;
};

inline std::string Slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

inline std::string Quote(const std::string& s) {
    std::string q = "'";
    for (char c : s) {
        q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return q + "'";
}

class AnalyseTool : public ::testing::Test {
  protected:
    void SetUp() override {
        char tmpl[] = "/tmp/tonescribe-analyse-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir = tmpl;
    }
    void TearDown() override { fs::remove_all(dir); }

    // Runs the tool with standard input from `input` (nothing when empty),
    // in the environment with `env` ("NAME=value ...") added.
    Result Run(const std::vector<std::string>& args, const fs::path& input = {},
               const std::string& env = {}) {
        std::string cmd = env.empty() ? std::string() : "env " + env + " ";
        cmd.append(Quote(TONESCRIBE_ANALYSE_EXE));
        // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) on "literal" + string&&.
        for (const auto& a : args)
            cmd.append(" ").append(Quote(a));
        cmd.append(" >").append(Quote(dir / "out"));
        cmd.append(" 2>").append(Quote(dir / "err"));
        cmd.append(" <").append(input.empty() ? std::string("/dev/null") : Quote(input));
        const int raw = std::system(cmd.c_str());
        Result r;
        r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        r.out = Slurp(dir / "out");
        r.err = Slurp(dir / "err");
        return r;
    }

    // Writes interleaved 16-bit frames in the given format.
    fs::path Write(const std::string& name, int format, int rate, int channels,
                   const std::vector<short>& interleaved) {
        const fs::path p = dir / name;
        SF_INFO info{};
        info.samplerate = rate;
        info.channels = channels;
        info.format = format;
        SNDFILE* f = sf_open(p.c_str(), SFM_WRITE, &info);
        EXPECT_NE(f, nullptr) << sf_strerror(nullptr);
        if (f != nullptr) {
            sf_writef_short(f, interleaved.data(),
                            static_cast<sf_count_t>(interleaved.size()) / channels);
            sf_close(f);
        }
        return p;
    }

    fs::path WriteMono16(const std::string& name, const std::vector<short>& samples) {
        return Write(name, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 1, samples);
    }

    fs::path dir;
};
