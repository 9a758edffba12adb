// Runs the real tonescribe-analyse binary on files the test writes.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sndfile.h>
#include <soxr.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "AnalyseToolFixture.h"
#include "Signals.h"
#include "analysis/NoteNames.h"
#include "audio/file/AudioFileReader.h"
#include "display/oscilloscope/OscilloscopeReadout.h"
#include "document/CTonescribeDoc.h"

namespace {

struct Frame {
    int index = 0, samples = 0, bins = 0;
    double binWidth = 0;
    std::vector<std::pair<double, double>> peaks;
    double time = -1;      // where the buffer starts, s
    std::string readout;   // "<Hz or -> Hz level <dB> dB <fresh|stale|none>"
    std::string measures;  // "frequency_hz <Hz> pitch_hz <Hz> note ... rms_dbfs <dB>"
};

// The value after `key` in a measures line, or "" when absent.
std::string Field(const std::string& measures, const std::string& key) {
    std::istringstream in(measures);
    std::string word;
    while (in >> word) {
        if (word == key) {
            in >> word;
            return word;
        }
    }
    return "";
}

std::vector<Frame> Parse(const std::string& out) {
    std::vector<Frame> frames;
    std::istringstream in(out);
    std::string word;
    while (in >> word) {
        if (word == "frame") {
            Frame f;
            std::string w, timeWord;
            in >> f.index >> w >> f.samples >> w >> f.bins >> w >> f.binWidth >> timeWord >> f.time;
            EXPECT_EQ(timeWord, "time");
            frames.push_back(f);
        } else if (word == "readout") {
            std::string line;
            std::getline(in, line);
            if (!frames.empty())
                frames.back().readout = line.substr(1);
        } else if (word == "measures") {
            std::string line;
            std::getline(in, line);
            if (!frames.empty())
                frames.back().measures = line.substr(1);
        } else if (word == "peak") {
            double freq, amp;
            in >> freq >> amp;
            if (!frames.empty())
                frames.back().peaks.emplace_back(freq, amp);
        } else {
            ADD_FAILURE() << "unexpected word " << word;
            break;
        }
    }
    return frames;
}

// The document's own analysis of consecutive buffers, as the tool should print
// it: the read-outs start from a fresh program's zeros, and a short last
// buffer keeps the previous buffer's tail, as the capture buffer would.
std::vector<Frame> Expected(const std::vector<short>& samples) {
    auto doc = std::make_unique<CTonescribeDoc>();
    g_lastFrequency = 0.0;
    g_levelDb = 0.0;
    std::vector<short> buffer(4096, 0);
    std::vector<Frame> frames;
    for (size_t at = 0; at < samples.size(); at += 4096) {
        const int n = static_cast<int>(std::min<size_t>(4096, samples.size() - at));
        std::copy_n(samples.begin() + static_cast<long>(at), n, buffer.begin());
        doc->ComputeSpectrum(buffer.data(), n);
        Frame f{static_cast<int>(frames.size()), n, doc->m_nBins, doc->m_binWidth, {}, -1, {}, {}};
        f.time = static_cast<double>(at) / 44100.0;
        for (int r = 0; r < doc->m_nPeaks; ++r)
            f.peaks.emplace_back(doc->m_peakFreq[r], doc->m_peakAmp[r]);
        const FrequencyReadout hz =
            UpdateFrequencyReadout(doc->m_peakFreq, doc->m_peakAmp, doc->m_nPeaks);
        const int level = UpdateLevelReadout(buffer.data());
        const char* freshness = hz.kind == FrequencyReadout::Fresh        ? " fresh"
                                : hz.kind == FrequencyReadout::Remembered ? " stale"
                                                                          : " none";
        f.readout = (hz.kind == FrequencyReadout::None ? std::string("-") : std::to_string(hz.hz)) +
                    " Hz level " + std::to_string(level) + " dB" + freshness;
        frames.push_back(f);
    }
    return frames;
}

std::vector<short> TwoTones(int count) {
    return testsignals::Sines({{1000, 10000}, {1500, 5000}}, count);
}

TEST_F(AnalyseTool, Mono16BitMatchesTheDocumentBitForBit) {
    const auto samples = TwoTones(2 * 4096 + 1000);
    const auto path = WriteMono16("tones.wav", samples);
    const std::string before = Slurp(path);
    const auto mtime = fs::last_write_time(path);

    const Result r = Run({path});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    const auto got = Parse(r.out);
    const auto want = Expected(samples);
    ASSERT_EQ(got.size(), 3u);
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(got[i].index, want[i].index);
        EXPECT_EQ(got[i].samples, want[i].samples);
        EXPECT_EQ(got[i].bins, want[i].bins);
        EXPECT_EQ(got[i].binWidth, want[i].binWidth);  // %.17g round-trips exactly
        EXPECT_EQ(got[i].peaks, want[i].peaks) << "frame " << i;
        EXPECT_EQ(got[i].readout, want[i].readout) << "frame " << i;
        EXPECT_NEAR(got[i].time, want[i].time, 1e-6) << "frame " << i;
    }
    EXPECT_EQ(got[2].samples, 1000);
    EXPECT_EQ(got[0].readout, "1001 Hz level 3 dB fresh");  // the 1000 Hz tone; the level climbs
    EXPECT_NEAR(got[1].time, 4096 / 44100.0, 1e-6);
    EXPECT_EQ(Slurp(path), before);
    EXPECT_EQ(fs::last_write_time(path), mtime);
}

TEST_F(AnalyseTool, FormatsAreBroughtToMono16At44100) {
    const auto mono = TwoTones(4096);
    struct Row {
        const char* name;
        int format;
        int rate;
        int channels;
        bool exact;  // same peaks as the mono 16-bit samples, bit for bit
    };
    const Row rows[] = {
        {"stereo_with_equal_channels", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 2, true},
        {"flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 44100, 1, true},
        {"unsigned_8_bit", SF_FORMAT_WAV | SF_FORMAT_PCM_U8, 44100, 1, false},
        {"resampled_from_48000", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 48000, 1, false},
    };
    // A failed assertion ends its own row only.
    const auto check = [&](const Row& row) {
        const int count = row.rate * 5000 / 44100;  // at least one full buffer after conversion
        const auto tones = testsignals::Sines({{1000, 10000}, {1500, 5000}}, count, row.rate);
        std::vector<short> frames;
        for (short s : tones) {
            for (int c = 0; c < row.channels; ++c)
                frames.push_back(s);
        }
        const auto path =
            Write(std::string(row.name) + (row.format & SF_FORMAT_FLAC ? ".flac" : ".wav"),
                  row.format, row.rate, row.channels, frames);
        const Result r = Run({path});
        ASSERT_EQ(r.status, 0) << row.name << ": " << r.err;
        const auto got = Parse(r.out);
        ASSERT_GE(got.size(), 1u) << row.name;
        if (row.exact) {
            EXPECT_EQ(got[0].peaks, Expected(mono)[0].peaks) << row.name;
            return;
        }
        // Converted: the same two tones, each within one bin.
        ASSERT_EQ(got[0].peaks.size(), 2u) << row.name;
        EXPECT_NEAR(got[0].peaks[0].first, 1000, 11) << row.name;
        EXPECT_NEAR(got[0].peaks[1].first, 1500, 11) << row.name;
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        check(row);
    }
}

// A tone, then silence: the frequency read-out goes on stale, as the window
// shows it darker, and says so.
TEST_F(AnalyseTool, AStaleReadoutSaysSo) {
    auto samples = testsignals::Sines({{1000, 10000}}, 4096);
    samples.resize(3 * 4096, 0);
    const Result r = Run({WriteMono16("then-silence.wav", samples)});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto got = Parse(r.out);
    ASSERT_EQ(got.size(), 3u);
    EXPECT_NE(got[0].readout.find("Hz level"), std::string::npos);
    EXPECT_EQ(got[0].readout.substr(got[0].readout.size() - 5), "fresh");
    EXPECT_EQ(got[2].readout.substr(got[2].readout.size() - 5), "stale");
    EXPECT_EQ(got[2].readout.substr(0, 4), got[0].readout.substr(0, 4));  // the same frequency
}

// A rate other than 44100 Hz is converted block by block as the file is
// read, and gives exactly what converting the whole file at once gives.
TEST_F(AnalyseTool, StreamedConversionEqualsTheWholeFileAtOnce) {
    const int count = 48000 * 3;  // three seconds: many blocks
    const auto tones = testsignals::Sines({{1000, 10000}, {1500, 5000}}, count, 48000);
    const auto path = Write("at48k.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 48000, 1, tones);
    std::vector<double> in(tones.size());
    for (size_t i = 0; i < tones.size(); ++i)
        in[i] = tones[i] / 32768.0;
    std::vector<double> out(static_cast<size_t>(count * 44100.0 / 48000.0) + 64);
    size_t made = 0;
    const soxr_io_spec_t io = soxr_io_spec(SOXR_FLOAT64_I, SOXR_FLOAT64_I);
    const soxr_quality_spec_t quality = soxr_quality_spec(SOXR_HQ, 0);
    ASSERT_EQ(soxr_oneshot(48000, 44100, 1, in.data(), in.size(), nullptr, out.data(), out.size(),
                           &made, &io, &quality, nullptr),
              nullptr);
    std::vector<short> whole(made);
    for (size_t i = 0; i < made; ++i)
        whole[i] = static_cast<short>(std::clamp(std::round(out[i] * 32768.0), -32768.0, 32767.0));

    const Result r = Run({path});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto got = Parse(r.out);
    const auto want = Expected(whole);
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE("frame " + std::to_string(i));
        EXPECT_EQ(got[i].samples, want[i].samples);
        EXPECT_EQ(got[i].peaks, want[i].peaks);
    }
}

// However long the recording, the analyser's memory stays bounded: ten minutes
// of 48 kHz stereo, written into its standard input as it reads.
TEST_F(AnalyseTool, MemoryStaysBoundedForAnyLength) {
    constexpr int kRate = 48000, kSeconds = 600;
    int toChild[2];
    ASSERT_EQ(pipe(toChild), 0);
    const pid_t child = fork();
    if (child == 0) {
        dup2(toChild[0], 0);
        close(toChild[0]);
        close(toChild[1]);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        dup2(null, 2);
        execl(TONESCRIBE_ANALYSE_EXE, "tonescribe-analyse", "-", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(toChild[0]);
    // A WAV header for 16-bit stereo, then the samples: a tone, block by block.
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(kRate) * kSeconds * 4;
    std::string header = "RIFF";
    const auto put32 = [&header](std::uint32_t v) {
        for (int b = 0; b < 4; ++b)
            header += static_cast<char>((v >> (8 * b)) & 0xFF);
    };
    const auto put16 = [&header](std::uint16_t v) {
        header += static_cast<char>(v & 0xFF);
        header += static_cast<char>(v >> 8);
    };
    put32(36 + dataBytes);
    header += "WAVEfmt ";
    put32(16);
    put16(1);
    put16(2);
    put32(kRate);
    put32(kRate * 4);
    put16(4);
    put16(16);
    header += "data";
    put32(dataBytes);
    bool written =
        write(toChild[1], header.data(), header.size()) == static_cast<ssize_t>(header.size());
    std::vector<short> block(2 * 4800);
    for (long at = 0; written && at < static_cast<long>(kRate) * kSeconds; at += 4800) {
        for (int i = 0; i < 4800; ++i) {
            const auto v = static_cast<short>(8000 * std::sin(2 * M_PI * 440 * (at + i) / kRate));
            block[static_cast<size_t>(2 * i)] = block[static_cast<size_t>(2 * i + 1)] = v;
        }
        const auto bytes = static_cast<ssize_t>(block.size() * sizeof(short));
        written = write(toChild[1], block.data(), static_cast<size_t>(bytes)) == bytes;
    }
    close(toChild[1]);
    int status = 0;
    rusage usage{};
    ASSERT_EQ(wait4(child, &status, 0, &usage), child);
    EXPECT_TRUE(written);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_LT(usage.ru_maxrss, 64 * 1024) << "KiB at the most";  // ru_maxrss is in KiB
}

// Whatever a header asks for within what is read (the most channels, the
// lowest and the highest rate), memory stays under 64 MiB.
TEST_F(AnalyseTool, MemoryStaysBoundedForAnyHeader) {
    struct Row {
        const char* name;
        int rate;
        int channels;
        int frames;
    };
    const Row rows[] = {
        {"most_channels", 44100, 1024, 2 * 4096},
        {"lowest_rate", AudioFileReader::kLowestRate, 1, 10 * AudioFileReader::kLowestRate},
        {"highest_rate", AudioFileReader::kHighestRate, 2, 2 * AudioFileReader::kHighestRate},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::vector<short> interleaved(static_cast<size_t>(row.frames) * row.channels, 1000);
        const fs::path file =
            Write(std::string(row.name) + ".wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, row.rate,
                  row.channels, interleaved);
        interleaved = {};
        const pid_t child = fork();
        if (child == 0) {
            const int null = open("/dev/null", O_WRONLY);
            dup2(null, 1);
            dup2(null, 2);
            execl(TONESCRIBE_ANALYSE_EXE, "tonescribe-analyse", file.c_str(),
                  static_cast<char*>(nullptr));
            _exit(127);
        }
        int status = 0;
        rusage usage{};
        ASSERT_EQ(wait4(child, &status, 0, &usage), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
#if defined(__SANITIZE_ADDRESS__)
        // AddressSanitizer keeps freed blocks in quarantine (the rate
        // conversion's reallocations add up to 110 MiB there): the tool's own
        // memory is measured in the other builds (about 20 MiB for each row).
        static_cast<void>(usage);
#else
        EXPECT_LT(usage.ru_maxrss, 64 * 1024) << "KiB at the most";
#endif
    }
}

TEST_F(AnalyseTool, StereoChannelsAreAveraged) {
    // Left carries the tone, right silence: the mono mix is half the tone.
    const auto tone = testsignals::Sines({{1000, 20000}}, 4096);
    std::vector<short> frames;
    std::vector<short> half;
    for (short s : tone) {
        frames.push_back(s);
        frames.push_back(0);
        half.push_back(static_cast<short>(std::round(s / 2.0)));
    }
    const auto path = Write("left.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 2, frames);
    const Result r = Run({path});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(Parse(r.out)[0].peaks, Expected(half)[0].peaks);
}

TEST_F(AnalyseTool, FilesThatCannotBeAnalysed) {
    std::ofstream(dir / "notes.txt") << "this is not a recording\n";
    fs::create_directory(dir / "folder");
    Write("empty.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 1, {});
    // Headers a broken or hostile file could carry: the conversion would
    // have grown with the ratio of the rates.
    const std::vector<short> second(44100, 1000);
    Write("rate_1.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 1, second);
    Write("rate_999.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 999, 1, second);
    Write("rate_800k.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 800000, 1, second);
    // Rates libsndfile itself will not open: its words are of its internals.
    for (const auto& [name, rate] :
         {std::pair<const char*, std::uint32_t>{"rate_0.wav", 0u}, {"rate_4e9.wav", 4000000000u}}) {
        const fs::path patched = Write(name, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 1, second);
        std::fstream header(patched, std::ios::in | std::ios::out | std::ios::binary);
        header.seekp(24);
        for (int i = 0; i < 4; ++i) {
            header.put(static_cast<char>((rate >> (8 * i)) & 0xFF));
        }
    }
    struct Row {
        const char* name;
        std::string file;
        const char* reason;
    };
    const Row rows[] = {
        {"device", "/dev/zero", "is a device or socket, not an audio file"},
        {"missing", (dir / "nothing.wav").string(), "no such file"},
        {"not_audio", (dir / "notes.txt").string(), "not an audio file"},
        {"empty", (dir / "empty.wav").string(), "contains no audio samples"},
        {"directory", (dir / "folder").string(), "is a directory"},
        {"rate_of_1_hz", (dir / "rate_1.wav").string(),
         "has a sample rate of 1 Hz; rates from 1000 to 768000 Hz can be read"},
        {"rate_just_below", (dir / "rate_999.wav").string(), "has a sample rate of 999 Hz"},
        {"rate_above", (dir / "rate_800k.wav").string(), "has a sample rate of 800000 Hz"},
        {"rate_of_0_hz", (dir / "rate_0.wav").string(), "has a sample rate of 0 Hz"},
        {"rate_past_2_to_the_31", (dir / "rate_4e9.wav").string(),
         "has a sample rate of 4000000000 Hz"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Result r = Run({row.file});
        EXPECT_EQ(r.status, 2) << row.name;
        EXPECT_EQ(r.out, "") << row.name;
        EXPECT_NE(r.err.find(row.file), std::string::npos) << row.name << ": " << r.err;
        EXPECT_NE(r.err.find(row.reason), std::string::npos) << row.name << ": " << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << row.name << ": " << r.err;
    }
    EXPECT_EQ(Slurp(dir / "notes.txt"), "this is not a recording\n");

    // The edges of the range are read.
    for (const int rate : {AudioFileReader::kLowestRate, AudioFileReader::kHighestRate}) {
        SCOPED_TRACE(rate);
        const fs::path edge = Write("edge.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, rate, 1, second);
        const Result r = Run({edge.string()});
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_NE(r.out.find("frame 0 "), std::string::npos) << r.out;
    }
}

// Standard input ("-") and a named pipe being written give what the file
// itself gives.
TEST_F(AnalyseTool, ReadsStandardInputAndAPipeAsItIsWritten) {
    const auto path = WriteMono16("tones.wav", TwoTones(3 * 4096 + 500));
    const Result fromFile = Run({path});
    ASSERT_EQ(fromFile.status, 0) << fromFile.err;

    const Result fromStdin = Run({"-"}, path);
    EXPECT_EQ(fromStdin.status, 0) << fromStdin.err;
    EXPECT_EQ(fromStdin.out, fromFile.out);

    const fs::path pipe = dir / "live";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    std::thread writer([&] {
        // Opening for writing waits for the analyser to open the pipe; the
        // sound then comes a second after its notice is due, however long
        // the analyser took to start.
        std::ofstream out(pipe, std::ios::binary);
        std::this_thread::sleep_for(std::chrono::milliseconds(2000));
        out << Slurp(path);
    });
    const Result fromPipe = Run({pipe.string()});
    writer.join();
    EXPECT_EQ(fromPipe.status, 0) << fromPipe.err;
    EXPECT_EQ(fromPipe.out, fromFile.out);
    EXPECT_NE(fromPipe.err.find("waiting for audio"), std::string::npos) << fromPipe.err;
}

// What a pipe can carry: formats that need no seeking are read as from the
// file; FLAC is refused with a message that says what a pipe carries, and is
// read when standard input is the file itself.
TEST_F(AnalyseTool, FormatsThroughAPipe) {
    const std::vector<short> tone = testsignals::Sines({{440, 8000}}, 3 * 4096);
    struct Row {
        const char* name;
        int format;
        bool readFromAPipe;
    };
    const Row rows[] = {
        {"wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, true},
        {"aiff", SF_FORMAT_AIFF | SF_FORMAT_PCM_16, true},
        {"ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, true},
        {"flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const fs::path file = Write(std::string("tone.") + row.name, row.format, 44100, 1, tone);
        const std::string cmd = "cat " + Quote(file) + " | " + Quote(TONESCRIBE_ANALYSE_EXE) +
                                " - >" + Quote(dir / "out") + " 2>" + Quote(dir / "err");
        const int raw = std::system(cmd.c_str());
        const std::string out = Slurp(dir / "out"), err = Slurp(dir / "err");
        if (row.readFromAPipe) {
            EXPECT_EQ(WEXITSTATUS(raw), 0) << err;
            EXPECT_NE(out.find("frame 2 "), std::string::npos) << out;
        } else {
            EXPECT_EQ(WEXITSTATUS(raw), 2);
            EXPECT_NE(err.find("a pipe carries formats that need no seeking"), std::string::npos)
                << err;
        }
        const Result redirected = Run({"-"}, file);
        EXPECT_EQ(redirected.status, 0) << redirected.err;
        EXPECT_NE(redirected.out.find("frame 2 "), std::string::npos);
    }
}

// Read by another program through a pipe, each frame's lines come as the
// frame is analysed: the first frame is there while the recording is still
// being written.
TEST_F(AnalyseTool, APipeGetsEachLineAsItIsAnalysed) {
    struct Row {
        const char* name;
        int rate;
    };
    // A low rate is read in blocks as short in time: 3 buffers' worth of an
    // 8 kHz stream is 2229 frames, less than a block at 44100 Hz.
    for (const Row row : {Row{"cd_44100", 44100}, Row{"telephone_8000", 8000}}) {
        SCOPED_TRACE(row.name);
        const auto frames = [&](int buffers) {
            return static_cast<std::size_t>(buffers) * 4096 * row.rate / 44100;
        };
        const std::vector<short> tones = testsignals::Sines({{1000, 10000}}, frames(20));
        const std::string wav =
            Slurp(Write("tones.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, row.rate, 1, tones));
        const fs::path live = dir / "live";
        fs::remove(live);
        ASSERT_EQ(mkfifo(live.c_str(), 0600), 0);
        FILE* tool =
            popen((Quote(TONESCRIBE_ANALYSE_EXE) + " " + Quote(live.string())).c_str(), "r");
        ASSERT_NE(tool, nullptr);
        std::ofstream in(live, std::ios::binary);  // opens once the tool does
        const std::size_t firstPart = 44 + frames(3) * 2;
        in.write(wav.data(), static_cast<std::streamsize>(firstPart));
        in.flush();

        pollfd ready{fileno(tool), POLLIN, 0};
        ASSERT_EQ(poll(&ready, 1, 5000), 1) << "nothing while the input is still open";
        char line[256] = {};
        ASSERT_NE(std::fgets(line, sizeof line, tool), nullptr);
        EXPECT_EQ(std::string(line).rfind("frame 0 ", 0), 0u) << line;

        in.write(wav.data() + firstPart, static_cast<std::streamsize>(wav.size() - firstPart));
        in.close();
        std::string rest;
        while (std::fgets(line, sizeof line, tool) != nullptr) {
            rest += line;
        }
        EXPECT_EQ(pclose(tool), 0);
        EXPECT_NE(rest.find("frame 19 "), std::string::npos);
    }
}

// The measures beside the application's read-outs: the refined frequency of
// steady sines, their note and cents, and levels in dBFS.
TEST_F(AnalyseTool, PreciseNumbersOfSteadyTones) {
    struct Row {
        const char* name;
        double hz;
        double amplitude;
        const char* note;
        double cents;
        double peakDbfs, rmsDbfs;
    };
    const Row rows[] = {
        {"low_40", 40, 16384, "D#1", 48.7, -6.02, -9.03},
        {"a_100", 100, 16384, "G2", 35.0, -6.02, -9.03},
        {"e_330", 330, 16384, "E4", 2.0, -6.02, -9.03},
        {"concert_a", 440, 16384, "A4", 0.0, -6.02, -9.03},
        {"full_scale_1000", 1000, 32767, "B5", 21.3, 0.0, -3.01},
        {"whistle_5000", 5000, 3277, "D#8", 7.6, -20.0, -23.0},
        {"high_16000", 16000, 16384, "B9", 21.3, -6.02, -9.03},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const auto tone = testsignals::Sines({{row.hz, row.amplitude}}, 3 * 4096);
        const Result r = Run({WriteMono16(std::string(row.name) + ".wav", tone)});
        EXPECT_EQ(r.status, 0) << r.err;
        const auto got = Parse(r.out);
        EXPECT_EQ(got.size(), 3u);
        if (got.size() < 2)
            continue;
        const std::string& m = got[1].measures;
        EXPECT_NEAR(std::stod(Field(m, "frequency_hz")), row.hz, 0.1) << m;
        EXPECT_NEAR(std::stod(Field(m, "pitch_hz")), row.hz, 0.1) << m;
        EXPECT_EQ(Field(m, "note"), row.note) << m;
        EXPECT_NEAR(std::stod(Field(m, "cents")), row.cents, 0.2) << m;
        EXPECT_NEAR(std::stod(Field(m, "peak_dbfs")), row.peakDbfs, 0.02) << m;
        // A frame of a low tone holds no whole number of periods: its RMS
        // wanders a little from the tone's.
        EXPECT_NEAR(std::stod(Field(m, "rms_dbfs")), row.rmsDbfs, row.hz < 300 ? 0.15 : 0.02) << m;
    }
    // A full-scale square is 0 dBFS both ways; silence has no level and no pitch.
    std::vector<short> square(4096);
    for (size_t t = 0; t < square.size(); ++t)
        square[t] = (t / 50) % 2 == 0 ? 32767 : -32768;
    const auto squareOut = Parse(Run({WriteMono16("square.wav", square)}).out);
    ASSERT_EQ(squareOut.size(), 1u);
    EXPECT_NEAR(std::stod(Field(squareOut[0].measures, "peak_dbfs")), 0.0, 0.005);
    EXPECT_NEAR(std::stod(Field(squareOut[0].measures, "rms_dbfs")), 0.0, 0.005);
    const auto quiet = Parse(Run({WriteMono16("silence.wav", std::vector<short>(4096, 0))}).out);
    ASSERT_EQ(quiet.size(), 1u);
    EXPECT_EQ(quiet[0].measures,
              "frequency_hz - pitch_hz - note - cents - peak_dbfs - rms_dbfs - pitch_confidence - "
              "rms_a_dbfs - rms_c_dbfs -");
}

// CSV and JSON carry what the text carries, row for row and key for key.
// The pitch the ear hears, at any level: harmonic series (partial h at 1/h)
// whose fundamental is full, 30 dB down or missing, peaking from -3 to -60
// dBFS; each steady buffer gets the right note within 10 cents. Noise and
// silence get none.
TEST_F(AnalyseTool, PitchOfHarmonicSoundsAtAnyLevel) {
    struct Row {
        const char* name;
        double hz;
        const char* note;
        double fundamentalDb;  // relative to 1/1; -999: missing
    };
    const Row rows[] = {
        {"e2_bass_string", 82.407, "E2", 0},    {"c2_cello_weak", 65.406, "C2", -30},
        {"g3_violin_weak", 195.998, "G3", -30}, {"e2_guitar_missing", 82.407, "E2", -999},
        {"a3_voice_weak", 220.0, "A3", -30},    {"a4_missing", 440.0, "A4", -999},
        {"c6_flute", 1046.502, "C6", 0},        {"c8_piccolo", 4186.009, "C8", 0},
    };
    constexpr int kFrames = 8;
    for (const Row& row : rows) {
        std::vector<double> wave(kFrames * 4096);
        for (std::size_t t = 0; t < wave.size(); ++t) {
            for (int h = 1; h * row.hz < 20000 && h <= 12; ++h) {
                double a = 1.0 / h;
                if (h == 1) {
                    a = row.fundamentalDb < -900 ? 0.0 : std::pow(10.0, row.fundamentalDb / 20);
                }
                wave[t] += a * std::sin(2 * M_PI * h * row.hz * t / 44100.0 + 0.7 * h);
            }
        }
        double largest = 0;
        for (double v : wave) {
            largest = std::max(largest, std::abs(v));
        }
        for (const double levelDb : {-3.0, -20.0, -40.0, -60.0}) {
            SCOPED_TRACE(std::string(row.name) + " at " + std::to_string(levelDb) + " dBFS");
            const double gain = 32767 * std::pow(10.0, levelDb / 20) / largest;
            std::vector<short> samples(wave.size());
            for (std::size_t t = 0; t < wave.size(); ++t) {
                samples[t] = static_cast<short>(std::lround(wave[t] * gain));
            }
            const Result r = Run({WriteMono16("note.wav", samples).string()});
            ASSERT_EQ(r.status, 0) << r.err;
            const std::vector<Frame> frames = Parse(r.out);
            ASSERT_EQ(frames.size(), static_cast<size_t>(kFrames));
            const double cents = analysis::NoteNearest(row.hz).cents;
            for (const Frame& f : frames) {
                EXPECT_EQ(Field(f.measures, "note"), row.note) << f.measures;
                if (Field(f.measures, "cents") != "-") {
                    EXPECT_NEAR(std::stod(Field(f.measures, "cents")), cents, 10.0) << f.measures;
                }
                EXPECT_GT(std::stod(Field(f.measures, "pitch_confidence")), 0.7) << f.measures;
            }
        }
    }

    std::vector<short> noise(kFrames * 4096);
    std::uint32_t state = 12345;
    for (short& v : noise) {
        state = state * 1664525u + 1013904223u;
        v = static_cast<short>(static_cast<int>(state >> 16) % 6000 - 3000);
    }
    const Result hiss = Run({WriteMono16("noise.wav", noise).string()});
    for (const Frame& f : Parse(hiss.out)) {
        EXPECT_EQ(Field(f.measures, "pitch_hz"), "-") << f.measures;
    }
}

// A recording's short last buffer keeps its levels but has no frequency or
// pitch: its spectrum could put the refinement a dozen bins off (a 15 kHz
// sine read as 13.2 kHz).
TEST_F(AnalyseTool, AShortLastBufferIsNotGivenAFrequency) {
    const std::string path =
        WriteMono16("high.wav", testsignals::Sines({{15000, 16384}}, 4096 + 1000));
    const Result r = Run({path});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<Frame> frames = Parse(r.out);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_NEAR(std::stod(Field(frames[0].measures, "frequency_hz")), 15000, 0.1);
    for (const char* none : {"frequency_hz", "pitch_hz", "note", "cents"}) {
        EXPECT_EQ(Field(frames[1].measures, none), "-") << none << ": " << frames[1].measures;
    }
    EXPECT_NEAR(std::stod(Field(frames[1].measures, "peak_dbfs")), -6.02, 0.01);
}

TEST_F(AnalyseTool, CsvAndJsonAgreeWithTheText) {
    const auto path = WriteMono16("tones.wav", TwoTones(2 * 4096 + 1000));
    const auto text = Parse(Run({path}).out);
    ASSERT_EQ(text.size(), 3u);

    const Result csv = Run({"--format", "csv", path});
    ASSERT_EQ(csv.status, 0) << csv.err;
    std::istringstream rows(csv.out);
    std::string header, line;
    std::getline(rows, header);
    EXPECT_EQ(header,
              "frame,time_s,samples,bins,bin_width_hz,peaks,readout_hz,readout_fresh,level_db,"
              "frequency_hz,pitch_hz,note,cents,peak_dbfs,rms_dbfs,pitch_confidence,rms_a_dbfs,"
              "rms_c_dbfs");
    for (size_t i = 0; i < text.size(); ++i) {
        SCOPED_TRACE("csv row " + std::to_string(i));
        ASSERT_TRUE(std::getline(rows, line));
        std::vector<std::string> cells;
        std::istringstream split(line);
        std::string cell;
        while (std::getline(split, cell, ','))
            cells.push_back(cell);
        ASSERT_GE(cells.size(), 14u);
        EXPECT_EQ(std::stoi(cells[0]), text[i].index);
        EXPECT_EQ(std::stoi(cells[2]), text[i].samples);
        EXPECT_EQ(std::stod(cells[4]), text[i].binWidth);
        EXPECT_EQ(std::stoul(cells[5]), text[i].peaks.size());
        // None is "-" in text, an empty cell in CSV and null in JSON.
        const auto csv = [](const std::string& v) { return v == "-" ? std::string() : v; };
        EXPECT_EQ(cells[9], csv(Field(text[i].measures, "frequency_hz")));
        EXPECT_EQ(cells[13], csv(Field(text[i].measures, "peak_dbfs")));
        ASSERT_EQ(cells.size(), 18u);
        EXPECT_EQ(cells[16], csv(Field(text[i].measures, "rms_a_dbfs")));
        EXPECT_EQ(cells[17], csv(Field(text[i].measures, "rms_c_dbfs")));
    }

    const Result json = Run({"--format=jsonl", path});
    ASSERT_EQ(json.status, 0) << json.err;
    std::istringstream objects(json.out);
    for (size_t i = 0; i < text.size(); ++i) {
        SCOPED_TRACE("json object " + std::to_string(i));
        ASSERT_TRUE(std::getline(objects, line));
        EXPECT_EQ(line.front(), '{');
        EXPECT_EQ(line.back(), '}');
        for (const char* key :
             {"\"frame\": ", "\"time_s\": ", "\"samples\": ", "\"bins\": ", "\"bin_width_hz\": ",
              "\"peaks\": [", "\"readout_hz\": ", "\"readout_fresh\": ", "\"level_db\": ",
              "\"frequency_hz\": ", "\"pitch_hz\": ", "\"note\": ", "\"cents\": ",
              "\"peak_dbfs\": ", "\"rms_dbfs\": ", "\"rms_a_dbfs\": ", "\"rms_c_dbfs\": "}) {
            EXPECT_NE(line.find(key), std::string::npos) << key;
        }
        const std::string hz = Field(text[i].measures, "frequency_hz");
        EXPECT_NE(line.find("\"frequency_hz\": " + (hz == "-" ? std::string("null") : hz)),
                  std::string::npos);
        EXPECT_EQ(std::count(line.begin(), line.end(), '{') - 1,
                  static_cast<long>(text[i].peaks.size()));  // one {"hz", "strength"} per peak
    }

    // One document any JSON reader loads, holding the same objects.
    const Result document = Run({"--format", "json", path});
    ASSERT_EQ(document.status, 0) << document.err;
    QJsonParseError problem{};
    const QJsonDocument parsed =
        QJsonDocument::fromJson(QByteArray::fromStdString(document.out), &problem);
    ASSERT_EQ(problem.error, QJsonParseError::NoError) << problem.errorString().toStdString();
    const QJsonArray frames = parsed.object().value("frames").toArray();
    ASSERT_EQ(frames.size(), static_cast<qsizetype>(text.size()));
    std::istringstream lines(json.out);
    for (const QJsonValue& frame : frames) {
        ASSERT_TRUE(std::getline(lines, line));
        EXPECT_EQ(frame.toObject(),
                  QJsonDocument::fromJson(QByteArray::fromStdString(line)).object());
    }
    const Result empty = Run({"--format", "json", WriteMono16("empty.wav", {})});
    EXPECT_EQ(empty.status, 2);  // no samples: an error, in a whole document
    EXPECT_EQ(QJsonDocument::fromJson(QByteArray::fromStdString(empty.out), &problem)
                  .object()
                  .value("frames")
                  .toArray()
                  .size(),
              0);
    EXPECT_EQ(problem.error, QJsonParseError::NoError) << empty.out;

    const Result summary = Run({"--summary", path});
    ASSERT_EQ(summary.status, 0) << summary.err;
    // 9192 samples: 0.208435 s.
    EXPECT_EQ(
        summary.out.rfind("summary duration_s 0.208435 frames 3 readout_hz 1001 rms_dbfs ", 0), 0u)
        << summary.out;
    EXPECT_EQ(std::count(summary.out.begin(), summary.out.end(), '\n'), 1);
}

// A script reading --format json always gets a whole document: where the
// file cannot be read, or fails half way, the buffers read so far are
// closed over, and "error" says what stderr says.
TEST_F(AnalyseTool, JsonIsAWholeDocumentWhateverFails) {
    std::ofstream(dir / "notes.txt") << "this is not a recording\n";
    fs::create_directory(dir / "folder");
    std::vector<short> tone(5 * 44100);
    for (std::size_t i = 0; i < tone.size(); ++i) {
        tone[i] = static_cast<short>(8000 * std::sin(2 * M_PI * 440 * i / 44100.0));
    }
    const fs::path flac = Write("whole.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 44100, 1, tone);
    const fs::path cut = dir / "cut.flac";
    fs::copy_file(flac, cut);
    fs::resize_file(cut, fs::file_size(flac) / 2);
    const fs::path quoted = dir / "a \"quoted\" name\\.wav";
    const struct {
        const char* name;
        std::string file;
        bool framesRead;  // some buffers come before the failure
    } rows[] = {
        {"missing", (dir / "nothing.wav").string(), false},
        {"a_name_json_must_escape", quoted.string(), false},
        {"directory", (dir / "folder").string(), false},
        {"not_audio", (dir / "notes.txt").string(), false},
        {"empty", WriteMono16("empty.wav", {}).string(), false},
        {"truncated_flac", cut.string(), true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const Result r = Run({"--format", "json", row.file});
        EXPECT_EQ(r.status, 2) << r.err;
        QJsonParseError problem{};
        const QJsonObject document =
            QJsonDocument::fromJson(QByteArray::fromStdString(r.out), &problem).object();
        ASSERT_EQ(problem.error, QJsonParseError::NoError) << r.out;
        EXPECT_EQ(document.value("frames").toArray().isEmpty(), !row.framesRead) << r.out;
        const std::string error = document.value("error").toString().toStdString();
        EXPECT_FALSE(error.empty());
        EXPECT_NE(r.err.find(error), std::string::npos) << "stderr: " << r.err << "json: " << error;
        EXPECT_NE(error.find(row.file), std::string::npos) << error;
    }
    // A whole file has no "error".
    const Result whole = Run({"--format", "json", flac.string()});
    ASSERT_EQ(whole.status, 0) << whole.err;
    EXPECT_FALSE(
        QJsonDocument::fromJson(QByteArray::fromStdString(whole.out)).object().contains("error"));
}

// The notes a recording holds, for a script: each with its start, length,
// note and cents, in every format, alone (--held-notes) or after the
// summary; a rest parts two notes, a glide is none.
TEST_F(AnalyseTool, TheNotesHeldAreListedForScripts) {
    std::vector<short> tune;
    const auto play = [&tune](double hz, double seconds) {
        const std::vector<short> tone =
            hz > 0 ? testsignals::Sines({{hz, 9000}, {2 * hz, 3000}},
                                        static_cast<int>(seconds * 44100))
                   : std::vector<short>(static_cast<std::size_t>(seconds * 44100), 0);
        tune.insert(tune.end(), tone.begin(), tone.end());
    };
    play(261.63, 0.8);                            // C4
    play(0, 0.3);                                 // a rest
    play(329.63, 0.8);                            // E4
    play(392.0 * std::exp2(20.0 / 1200.0), 1.0);  // G4, 20 cents sharp
    play(0, 0.3);
    // A glide from A3 up an octave and a half in two seconds.
    double phase = 0;
    for (int i = 0; i < 2 * 44100; ++i) {
        phase += 2 * M_PI * 220.0 * std::exp2(1.5 * i / (2.0 * 44100)) / 44100;
        tune.push_back(static_cast<short>(9000 * std::sin(phase)));
    }
    const std::string path = WriteMono16("tune.wav", tune);
    struct Held {
        const char* note;
        int midi;
        double start, length, cents;
    };
    const Held played[] = {
        {"C4", 60, 0.0, 0.8, 0.0}, {"E4", 64, 1.1, 0.8, 0.0}, {"G4", 67, 1.9, 1.0, 20.0}};

    const Result json = Run({"--held-notes", "--format", "json", path});
    ASSERT_EQ(json.status, 0) << json.err;
    QJsonParseError problem{};
    const QJsonArray notes = QJsonDocument::fromJson(QByteArray::fromStdString(json.out), &problem)
                                 .object()
                                 .value("notes")
                                 .toArray();
    ASSERT_EQ(problem.error, QJsonParseError::NoError) << json.out;
    ASSERT_EQ(notes.size(), 3) << json.out;
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(played[i].note);
        const QJsonObject n = notes[i].toObject();
        EXPECT_EQ(n.value("note").toString().toStdString(), played[i].note);
        EXPECT_EQ(n.value("midi").toInt(), played[i].midi);
        EXPECT_NEAR(n.value("start_s").toDouble(), played[i].start, 0.1);
        EXPECT_NEAR(n.value("length_s").toDouble(), played[i].length, 0.15);
        EXPECT_NEAR(n.value("cents").toDouble(), played[i].cents, 3.0);
    }

    // The other formats say the same, the same number of notes.
    const Result text = Run({"--held-notes", path});
    ASSERT_EQ(text.status, 0) << text.err;
    EXPECT_EQ(text.out.rfind("note C4 midi 60 start_s ", 0), 0u) << text.out;
    EXPECT_EQ(std::count(text.out.begin(), text.out.end(), '\n'), 3) << text.out;
    EXPECT_NE(text.out.find("note G4 midi 67 "), std::string::npos) << text.out;
    const Result csv = Run({"--held-notes", "--format", "csv", path});
    ASSERT_EQ(csv.status, 0) << csv.err;
    EXPECT_EQ(csv.out.rfind("note,midi,start_s,length_s,cents\nC4,60,", 0), 0u) << csv.out;
    EXPECT_EQ(std::count(csv.out.begin(), csv.out.end(), '\n'), 4) << csv.out;
    const Result lines = Run({"--held-notes", "--format", "jsonl", path});
    ASSERT_EQ(lines.status, 0) << lines.err;
    EXPECT_EQ(std::count(lines.out.begin(), lines.out.end(), '\n'), 3) << lines.out;

    // The summary ends with the same list.
    const Result summary = Run({"--summary", "--format", "json", path});
    ASSERT_EQ(summary.status, 0) << summary.err;
    EXPECT_EQ(QJsonDocument::fromJson(QByteArray::fromStdString(summary.out))
                  .object()
                  .value("notes")
                  .toArray(),
              notes);
    const Result summaryText = Run({"--summary", path});
    EXPECT_EQ(summaryText.out.substr(summaryText.out.find('\n') + 1), text.out);

    // Tuned to an orchestra's A4 = 442 Hz, the same notes are 8 cents
    // flatter, in the list and in every buffer's record.
    const Result tuned = Run({"--held-notes", "--format", "json", "--a4", "442", path});
    ASSERT_EQ(tuned.status, 0) << tuned.err;
    const QJsonArray flatter = QJsonDocument::fromJson(QByteArray::fromStdString(tuned.out))
                                   .object()
                                   .value("notes")
                                   .toArray();
    ASSERT_EQ(flatter.size(), 3) << tuned.out;
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(played[i].note);
        EXPECT_EQ(flatter[i].toObject().value("midi").toInt(), played[i].midi);
        EXPECT_NEAR(flatter[i].toObject().value("cents").toDouble(),
                    notes[i].toObject().value("cents").toDouble() - 7.85, 0.2);
    }
    const Result buffers = Run({"--format", "csv", "--a4", "442", path});
    ASSERT_EQ(buffers.status, 0) << buffers.err;
    EXPECT_NE(buffers.out.find(",C4,-7."), std::string::npos) << buffers.out;
}

// Each buffer's level through a sound level meter's A and C weightings:
// 1 kHz passes both unchanged; 100 Hz at the same level reads 19.1 dB lower
// through A and 0.3 dB through C, as the standard's table has them (the
// filters run on across buffers, so only the buffer at the change is
// between; a buffer holds 9.3 periods of 100 Hz, and the weighted tone's
// shifted phase moves its RMS by up to 0.1 dB against the unweighted one).
// Calibrated, the same numbers in dB SPL under names that say so.
TEST_F(AnalyseTool, BuffersAreWeightedAsASoundLevelMeterWeighsThem) {
    std::vector<short> sound = testsignals::Sines({{1000, 10000}}, 8 * 4096);
    const std::vector<short> hum = testsignals::Sines({{100, 10000}}, 8 * 4096);
    sound.insert(sound.end(), hum.begin(), hum.end());
    const std::string path = WriteMono16("weighted.wav", sound);
    const Result r = Run({"--format", "jsonl", path});
    ASSERT_EQ(r.status, 0) << r.err;
    std::istringstream lines(r.out);
    std::string line;
    std::vector<QJsonObject> frames;
    while (std::getline(lines, line)) {
        frames.push_back(QJsonDocument::fromJson(QByteArray::fromStdString(line)).object());
    }
    ASSERT_EQ(frames.size(), 16u);
    struct Row {
        const char* name;
        int from, to;  // buffers, the one after the change left out
        double a, c;   // dB under the unweighted RMS
    };
    const Row rows[] = {{"1 kHz", 1, 8, 0.0, 0.0}, {"100 Hz", 9, 16, -19.14, -0.30}};
    for (const Row& row : rows) {
        for (int i = row.from; i < row.to; ++i) {
            SCOPED_TRACE(std::string(row.name) + ", buffer " + std::to_string(i));
            const double rms = frames[i].value("rms_dbfs").toDouble();
            EXPECT_NEAR(frames[i].value("rms_a_dbfs").toDouble() - rms, row.a, 0.15);
            EXPECT_NEAR(frames[i].value("rms_c_dbfs").toDouble() - rms, row.c, 0.15);
        }
    }

    const Result calibrated = Run({"--format", "csv", "--calibrate", "100", path});
    ASSERT_EQ(calibrated.status, 0) << calibrated.err;
    std::istringstream rows2(calibrated.out);
    std::string header, second;
    std::getline(rows2, header);
    std::getline(rows2, second);
    std::getline(rows2, second);
    EXPECT_TRUE(header.ends_with(",pitch_confidence,rms_a_dbspl,rms_c_dbspl")) << header;
    const double a = std::stod(second.substr(second.rfind(',', second.rfind(',') - 1) + 1));
    EXPECT_NEAR(a, frames[1].value("rms_a_dbfs").toDouble() + 100, 0.011) << second;
}

// The summary's levels are the buffers' own, in dBFS: a loud passage and a
// quiet one 20 dB down give the range of their RMS levels and the loud one's
// peak (not the level read-out, whose first value is its start-up one); the
// A-weighted equivalent level is their mean square, 10 log10((1 + 0.01) / 2)
// dB under the loud one (1 kHz passes A unchanged), and the Fast maximum
// 0.49 dB under it, 10 log10(1 - e^(-0.279 / 0.125)) after the loud
// passage's 0.279 s.
TEST_F(AnalyseTool, SummaryLevelsAreTheBuffersOwn) {
    std::vector<short> lesson = testsignals::Sines({{1000, 16384}}, 3 * 4096);
    const std::vector<short> quiet = testsignals::Sines({{1000, 1638.4}}, 3 * 4096);
    lesson.insert(lesson.end(), quiet.begin(), quiet.end());
    const std::string path = WriteMono16("lesson.wav", lesson);
    struct Row {
        const char* name;
        std::vector<std::string> args;
        const char* line;
    };
    const Row rows[] = {
        {"text",
         {"--summary", path},
         " rms_dbfs -29.03 -9.03 peak_dbfs -6.02 laeq_dbfs -12.00 lafmax_dbfs -9.52\n"},
        {"csv", {"--summary", "--format", "csv", path}, ",-29.03,-9.03,-6.02,-12.00,-9.52\n"},
        {"json",
         {"--summary", "--format", "json", path},
         "\"rms_dbfs_min\": -29.03, \"rms_dbfs_max\": -9.03, \"peak_dbfs_max\": -6.02, "
         "\"laeq_dbfs\": -12.00, \"lafmax_dbfs\": -9.52}\n"},
        {"calibrated",
         {"--summary", "--calibrate", "94", path},
         " peak_dbfs -6.02 laeq_dbspl 82.00 lafmax_dbspl 84.48\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Result r = Run(row.args);
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_NE(r.out.find(row.line), std::string::npos) << r.out;
    }
    const Result silence = Run({"--summary", WriteMono16("silence.wav", std::vector<short>(8192))});
    EXPECT_NE(silence.out.find(" rms_dbfs - - peak_dbfs - laeq_dbfs - lafmax_dbfs -\n"),
              std::string::npos)
        << silence.out;
}

// A command line and what it must give: its exit status and a text found in
// each of stdout and stderr.
struct CommandRow {
    const char* name;
    std::vector<std::string> args;
    int status;
    const char* inOut;  // text expected on stdout
    const char* inErr;  // text expected on stderr
};

void ExpectOutcome(const Result& r, const CommandRow& row) {
    EXPECT_EQ(r.status, row.status) << row.name << ": " << r.err;
    EXPECT_NE(r.out.find(row.inOut), std::string::npos) << row.name << ": " << r.out;
    EXPECT_NE(r.err.find(row.inErr), std::string::npos) << row.name << ": " << r.err;
}

TEST_F(AnalyseTool, CommandLine) {
    const std::string path = WriteMono16("a.wav", TwoTones(100));
    const std::string out = dir / "pictures";
    const CommandRow rows[] = {
        {"help", {"--help"}, 0, "frame <index from 0>", ""},
        {"version", {"--version"}, 0, "tonescribe-analyse 1.", ""},
        {"no_file", {}, 1, "", "usage: tonescribe-analyse"},
        {"unknown_option", {"--fast", path}, 1, "", "unknown option '--fast'"},
        {"two_files", {path, path}, 1, "", "only one FILE"},
        {"unknown_format",
         {"--format", "xml", path},
         1,
         "",
         "--format takes text, csv, json or jsonl"},
        {"file_after_double_dash", {"--", path}, 0, "frame 0 samples 100 bins 50", ""},
        {"silence_has_no_frequency", {"--", path}, 0, "readout ", ""},
        {"picture_option_without_render", {"--size", "640x480", path}, 1, "", "it needs --render"},
        {"render_without_folder", {"--render=", path}, 1, "", "--render takes the folder"},
        {"unknown_display",
         {"--render", out, "--display", "bars", path},
         1,
         "",
         "oscilloscope, fourier, spectrogram, tuner or level"},
        {"size_without_x",
         {"--render", out, "--size", "800", path},
         1,
         "",
         "--size takes WIDTHxHEIGHT"},
        {"size_zero", {"--render", out, "--size", "0x600", path}, 1, "", "--size takes"},
        {"size_beyond_8k", {"--render", out, "--size=7681x600", path}, 1, "", "--size takes"},
        {"size_with_junk", {"--render", out, "--size", "800x600px", path}, 1, "", "--size takes"},
        {"unknown_timebase", {"--render", out, "--timebase", "1ms", path}, 1, "", "2.5ms or 250us"},
        {"every_zero",
         {"--render", out, "--every", "0", path},
         1,
         "",
         "--every takes a whole number"},
        {"negative_seconds",
         {"--render", out, "--from", "-1", path},
         1,
         "",
         "--from takes seconds"},
        {"from_after_to",
         {"--render", out, "--from", "2", "--to", "1", path},
         1,
         "",
         "--from comes after --to"},
        {"folder_is_a_file", {"--render", path, path}, 2, "", "cannot make the folder"},
        {"folder_under_a_file",
         {"--render", path + "/pictures", path},
         2,
         "",
         "cannot make the folder"},
    };
    for (const CommandRow& row : rows) {
        SCOPED_TRACE(row.name);
        ExpectOutcome(Run(row.args), row);
    }
}

// --plot's own mistakes and failures: said in one line, with exit 1 for the
// command line and 2 for what cannot be done; nothing half-written is left.
TEST_F(AnalyseTool, PlotsThatCannotBeMade) {
    const std::string path = WriteMono16("a.wav", std::vector<short>(44100, 1000));
    const std::string png = dir / "plot.png";
    const std::string notAudio = dir / "notes.txt";
    std::ofstream(notAudio) << "do re mi";
    fs::create_directory(dir / "taken");
    const std::string pipe = dir / "pipe.png";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    // As root a copy of /dev/full stands for the machine's devices; others
    // cannot make one, and the pipe stands for them.
    const std::string device = dir / "full.png";
    const bool root = geteuid() == 0;
    if (root) {
        ASSERT_EQ(mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 7)), 0);
    }
    const std::string input = Slurp(path);
    // The recording under a picture's name: a second name of the same file.
    const std::string alias = dir / "a.png";
    fs::create_hard_link(path, alias);
    std::vector<CommandRow> rows = {
        {"no_picture_named", {"--plot=", path}, 1, "", "--plot takes the picture"},
        {"title_without_plot", {"--title", "Scale", path}, 1, "", "it needs --plot"},
        {"size_without_a_picture", {"--size", "800x600", path}, 1, "", "or --plot PICTURE"},
        {"too_small", {"--plot", png, "--size", "320x200", path}, 1, "", "at least 480x270"},
        {"beyond_8k", {"--plot", png, "--size", "8000x900", path}, 1, "", "--size takes"},
        {"folder_missing", {"--plot", dir / "missing/plot.png", path}, 2, "", "does not exist"},
        {"folder_is_a_file", {"--plot", path + "/plot.png", path}, 2, "", "is not a folder"},
        {"name_is_a_folder", {"--plot", dir / "taken", path}, 2, "", "it is a folder"},
        {"over_its_own_input", {"--plot", path, path}, 1, "", "not 'wav'"},
        {"over_its_own_input_by_another_name",
         {"--plot", alias, path},
         2,
         "",
         "it is the recording being read"},
        {"over_a_named_pipe", {"--plot", pipe, path}, 2, "", "it is a named pipe"},
        {"another_kind", {"--plot", dir / "out.gif", path}, 1, "", "--plot writes PNG or SVG"},
        {"unwritable_place", {"--plot", "/proc/plot.png", path}, 2, "", "cannot write the plot"},
        {"span_past_the_end", {"--plot", png, "--from", "5", path}, 2, "", "no audio in the span"},
        {"render_span_past_the_end",
         {"--render", dir / "frames", "--from", "5", path},
         2,
         "",
         "no whole buffer of"},
        {"not_audio", {"--plot", png, notAudio}, 2, "", "not an audio file"},
        {"with_a_summary", {"--plot", png, "--summary", path}, 0, "duration_s", ""},
    };
    if (root) {
        rows.push_back({"over_a_device", {"--plot", device, path}, 2, "", "it is a device"});
    }
    for (const CommandRow& row : rows) {
        SCOPED_TRACE(row.name);
        const Result r = Run(row.args);
        ExpectOutcome(r, row);
        if (row.status == 2) {
            EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
            EXPECT_FALSE(fs::exists(png));
        }
        fs::remove(png);
    }
    // The input read from standard input is known too.
    const Result fromStdin = Run({"--plot", alias, "-"}, path);
    EXPECT_EQ(fromStdin.status, 2);
    EXPECT_NE(fromStdin.err.find("it is the recording being read"), std::string::npos)
        << fromStdin.err;
    EXPECT_EQ(Slurp(path), input) << "the recording is as it was";
    EXPECT_TRUE(fs::is_fifo(pipe));
    EXPECT_TRUE(!root || fs::is_character_file(device));
    EXPECT_FALSE(fs::exists(dir / "out.gif"));
    for (const auto& entry : fs::directory_iterator(dir)) {
        EXPECT_NE(entry.path().filename().string()[0], '.') << entry.path();
    }
}

// Sounds at the edges of what a pitch means: a low string a few LSB loud, a
// low plucked string decaying to -100 dBFS, DC, clipped squares, a
// least-significant-bit hiss, and the fuzz corpus. Every JSON line loads in a strict reader, a
// pitch is a positive number or null (with its note and cents null too), and no format prints inf
// or nan.
TEST_F(AnalyseTool, EveryNumberIsFiniteOrAbsent) {
    constexpr int kRate = 44100;
    std::vector<short> decay(kRate * 6);
    for (std::size_t t = 0; t < decay.size(); ++t) {
        const double seconds = static_cast<double>(t) / kRate;
        const double gain = 16000.0 * std::pow(10.0, -94.0 * seconds / 6.0 / 20.0);
        double v = 0.0;
        for (int k = 1; k <= 6; ++k) {
            v += std::sin(2 * M_PI * 41.2 * k * seconds) / k;
        }
        decay[t] = static_cast<short>(std::lround(gain * v));
    }
    std::vector<short> square(kRate), clippedHigh(kRate), hiss(kRate);
    std::uint32_t state = 7;
    for (int t = 0; t < kRate; ++t) {
        square[static_cast<std::size_t>(t)] = (t / 220) % 2 != 0 ? 32767 : -32768;
        clippedHigh[static_cast<std::size_t>(t)] = (t / 22) % 2 != 0 ? 32767 : -32768;
        state = state * 1664525u + 1013904223u;
        hiss[static_cast<std::size_t>(t)] = static_cast<short>(static_cast<int>(state >> 30) - 2);
    }
    // A low string a few LSB loud on a DC offset: its pitch was refined to
    // 0 Hz and printed as "C#-768614336404564646", -inf cents.
    const auto quietLow = [](double f0) {
        std::vector<short> out(kRate);
        for (int t = 0; t < kRate; ++t) {
            double v = 0.0;
            for (int k = 1; k < 8; ++k) {
                v += std::sin(2 * M_PI * f0 * k * t / kRate + 0.3 * k) / k;
            }
            out[static_cast<std::size_t>(t)] = static_cast<short>(std::lround(2 + 3 * v));
        }
        return out;
    };
    std::vector<fs::path> files = {
        WriteMono16("quiet-low-20.wav", quietLow(20.0)),
        WriteMono16("quiet-low-24.wav", quietLow(24.0)),
        WriteMono16("quiet-low-27.wav", quietLow(27.5)),
        WriteMono16("decay.wav", decay),
        WriteMono16("dc.wav", std::vector<short>(kRate, 10000)),
        WriteMono16("square-100.wav", square),
        WriteMono16("square-1000.wav", clippedHigh),
        WriteMono16("hiss.wav", hiss),
    };
    for (const auto& entry : fs::directory_iterator(TONESCRIBE_FUZZ_CORPUS)) {
        files.push_back(entry.path());
    }
    for (const fs::path& file : files) {
        SCOPED_TRACE(file.filename().string());
        const Result jsonl = Run({"--format", "jsonl", file.string()});
        std::istringstream lines(jsonl.out);
        std::string line;
        while (std::getline(lines, line)) {
            QJsonParseError problem{};
            const QJsonObject frame =
                QJsonDocument::fromJson(QByteArray::fromStdString(line), &problem).object();
            ASSERT_EQ(problem.error, QJsonParseError::NoError) << line;
            const QJsonValue pitch = frame.value("pitch_hz");
            if (pitch.isNull()) {
                EXPECT_TRUE(frame.value("note").isNull()) << line;
                EXPECT_TRUE(frame.value("cents").isNull()) << line;
            } else {
                EXPECT_GT(pitch.toDouble(), 0.0) << line;
                EXPECT_LE(frame.value("note").toString().size(), 4) << line;
            }
        }
        for (const char* format : {"text", "csv"}) {
            const std::string out = Run({"--format", format, file.string()}).out;
            for (const char* word : {"inf", "nan", "INF", "NAN"}) {
                EXPECT_EQ(out.find(word), std::string::npos) << format << " prints " << word;
            }
        }
    }
}

// Output that cannot be written (a full disk) is said on stderr, with exit
// 2, whatever was being written; the analysis stops rather than carrying on.
TEST_F(AnalyseTool, OutputThatCannotBeWrittenIsAnError) {
    const std::string path = WriteMono16("long.wav", std::vector<short>(44100 * 30, 1000));
    struct Row {
        const char* name;
        std::vector<std::string> args;
    };
    const Row rows[] = {
        {"help", {"--help"}},
        {"version", {"--version"}},
        {"frames", {path}},
        {"csv", {"--format", "csv", path}},
        {"summary", {"--summary", path}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::string cmd = Quote(TONESCRIBE_ANALYSE_EXE);
        for (const auto& a : row.args) {
            cmd.append(" ").append(Quote(a));
        }
        cmd.append(" >/dev/full 2>").append(Quote(dir / "err"));
        const int raw = std::system(cmd.c_str());
        EXPECT_EQ(WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, 2);
        const std::string err = Slurp(dir / "err");
        EXPECT_EQ(err, "tonescribe-analyse: cannot write the output (No space left on device)\n");
    }
}

}  // namespace

namespace {

// Scripts read the report: in any language, and under a locale whose C
// library writes a decimal comma (with --plot, which starts Qt, and Qt sets
// the C library to the user's locale), it is the same, byte for byte, as in
// English; only the messages for people change.
TEST_F(AnalyseTool, TheReportIsTheSameInEveryLanguage) {
    // A German locale of our own: the machine may have none generated.
    const fs::path locales = dir / "locales";
    fs::create_directories(locales);
    const std::string make =
        "localedef -i de_DE -f UTF-8 " + Quote(locales / "de_DE.UTF-8") + " >/dev/null 2>&1";
    ASSERT_EQ(std::system(make.c_str()), 0) << "localedef (package locales) made no de_DE.UTF-8";
    const std::string german = "LANGUAGE=de LC_ALL=de_DE.UTF-8 LOCPATH=" + Quote(locales);
    const fs::path tone =
        WriteMono16("tone.wav", testsignals::Sines({{440.5, 9000}, {881, 3000}}, 5 * 4096));
    struct Row {
        const char* name;
        std::vector<std::string> args;
    };
    const Row rows[] = {
        {"text", {}},
        {"csv", {"--format", "csv"}},
        {"json", {"--format", "json"}},
        {"summary", {"--summary"}},
        {"json_with_a_plot", {"--format", "json", "--plot", (dir / "plot.png").string()}},
        {"csv_with_pictures", {"--format", "csv", "--render", (dir / "frames").string()}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::vector<std::string> args = row.args;
        args.push_back(tone.string());
        const Result english = Run(args, {}, "LANGUAGE=en LC_ALL=C");
        ASSERT_EQ(english.status, 0) << english.err;
        EXPECT_NE(english.out.find('.'), std::string::npos) << english.out;
        for (const std::string& env : {std::string("LANGUAGE=fr"), german}) {
            const Result other = Run(args, {}, env);
            EXPECT_EQ(other.status, 0) << other.err;
            EXPECT_EQ(other.out, english.out) << env;
        }
    }
    // A message for people is in the language.
    const Result missing = Run({(dir / "none.wav").string()}, {}, german);
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.err.find("Datei nicht gefunden"), std::string::npos) << missing.err;
}

}  // namespace
