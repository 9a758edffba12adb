// The decoders behind tonescribe-analyse taken past their checksums: FLAC
// and Ogg (Vorbis, Opus) files damaged as zzuf damages them, with each Ogg
// page's CRC-32 and each FLAC frame's CRC-16 made right again, so that
// libFLAC, libvorbis and libopus decode the damage instead of refusing it.
// Each goes through the real program: it must end by itself, without a
// crash, with JSON that parses, and most must be decoded at least in part
// (raw flips, whose checksums fail, almost never are).
#include <gtest/gtest.h>
#include <sndfile.h>

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "ChecksummedMutants.h"
#include "RunCommand.h"
#include "TemporaryFolder.h"

namespace {

namespace fs = std::filesystem;
using mutants::Bytes;

struct Outcome {
    int status = -1;
    int buffers = 0;  // records printed: the file was decoded at least in part
    bool json = true;
    std::string err;
    // libsndfile opened it: its decoder was given the damaged data (a file
    // refused at its header never reaches it).
    bool Opened() const {
        return err.find("not an audio file that can be read") == std::string::npos &&
               err.find("has no channels") == std::string::npos &&
               err.find("has a sample rate") == std::string::npos;
    }
};

Outcome Analyse(const fs::path& file) {
    const std::string command = "timeout -s KILL 30 '" + std::string(TONESCRIBE_ANALYSE_EXE) +
                                "' --format jsonl '" + file.string() + "' 2>'" + file.string() +
                                ".err' </dev/null";
    Outcome o;
    const testrun::Result run = testrun::RunCommand(command);
    o.status = run.status;
    std::istringstream lines(run.out);
    for (std::string line; std::getline(lines, line);) {
        QJsonParseError problem{};
        QJsonDocument::fromJson(QByteArray::fromStdString(line), &problem);
        o.json = o.json && problem.error == QJsonParseError::NoError;
        ++o.buffers;
    }
    std::ifstream err(file.string() + ".err");
    o.err.assign(std::istreambuf_iterator<char>(err), std::istreambuf_iterator<char>());
    return o;
}

Bytes Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Write(const fs::path& file, const Bytes& bytes) {
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

// Six seconds of a tune with harmonics, encoded by libsndfile.
fs::path Seed(const fs::path& dir, const char* name, int format, int rate, int channels) {
    const fs::path path = dir / name;
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = channels;
    info.format = format;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (file == nullptr) {
        return {};
    }
    std::vector<short> frames(static_cast<std::size_t>(6 * rate * channels));
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const double t = static_cast<double>(i / static_cast<std::size_t>(channels)) / rate;
        const double hz = t < 2 ? 262 : t < 4 ? 392 : 330;
        frames[i] = static_cast<short>(9000 * std::sin(2 * M_PI * hz * t) +
                                       3000 * std::sin(4 * M_PI * hz * t));
    }
    sf_write_short(file, frames.data(), static_cast<sf_count_t>(frames.size()));
    sf_close(file);
    return path;
}

struct Kind {
    const char* name;
    int format;
    int rate;
    int channels;
    bool ogg;
};

TEST(DecoderMutants, AreDecodedAndNeverCrashOrHangTheAnalyser) {
    TemporaryFolder made("tonescribe-mutants");
    ASSERT_FALSE(made.Path().empty());
    const Kind kinds[] = {
        {"flac-16-mono.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 44100, 1, false},
        {"flac-24-stereo.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_24, 48000, 2, false},
        {"vorbis-mono.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 44100, 1, true},
        {"opus-stereo.ogg", SF_FORMAT_OGG | SF_FORMAT_OPUS, 48000, 2, true},
    };
    constexpr int kMutants = 60;
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        const fs::path seed = Seed(made.Path(), kind.name, kind.format, kind.rate, kind.channels);
        ASSERT_FALSE(seed.empty()) << "libsndfile cannot write " << kind.name;
        const Bytes original = Read(seed);
        const std::size_t checked =
            kind.ogg ? mutants::OggPages(original).size() : mutants::FlacFrames(original).size();
        ASSERT_GE(checked, 3u) << "the seed's pages or frames are found";
        ASSERT_GT(Analyse(seed).buffers, 10) << "the seed itself is decoded";

        std::mt19937 random(20270103);
        int opened = 0, decoded = 0, rawOpened = 0, rawDecoded = 0;
        for (int m = 0; m < kMutants; ++m) {
            SCOPED_TRACE(m);
            const int spans = 1 + m % 3;
            const double ratio = m % 2 == 0 ? 0.01 : 0.05;
            const fs::path file = made.Path() / ("mutant-" + std::to_string(m) + "-" + kind.name);
            Write(file, kind.ogg ? mutants::MutateOgg(original, spans, ratio, random)
                                 : mutants::MutateFlac(original, spans, ratio, random));
            const Outcome o = Analyse(file);
            ASSERT_LT(o.status, 124) << "crashed or hung: status " << o.status << "\n" << o.err;
            EXPECT_TRUE(o.status == 0 || o.status == 2) << o.status << "\n" << o.err;
            EXPECT_TRUE(o.json) << "a record that is not JSON";
            opened += o.Opened() ? 1 : 0;
            decoded += o.buffers > 0 ? 1 : 0;
            // As many flips with the checksums left wrong, for comparison.
            Bytes raw = original;
            std::mt19937 again(static_cast<unsigned>(m));
            mutants::Flip(raw, 0, raw.size(), 0.002, again);
            Write(file, raw);
            const Outcome r = Analyse(file);
            ASSERT_LT(r.status, 124) << "crashed or hung: status " << r.status << "\n" << r.err;
            rawOpened += r.Opened() ? 1 : 0;
            rawDecoded += r.buffers > 0 ? 1 : 0;
        }
        std::printf(
            "%s: %zu %s; of %d mutants %d opened, %d gave buffers; with zzuf's flips "
            "and the checksums left wrong %d and %d\n",
            kind.name, checked, kind.ogg ? "pages" : "frames", kMutants, opened, decoded, rawOpened,
            rawDecoded);
        RecordProperty(std::string(kind.name) + "_opened", opened);
        EXPECT_GE(opened, kMutants / 2) << "the damage reaches the decoder";
    }
}

}  // namespace
