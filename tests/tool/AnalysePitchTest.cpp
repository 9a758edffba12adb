// The analyser's pitch on real instrument sounds: notes rendered at test time
// from a General MIDI soundfont (Debian's timgm6mb-soundfont) by fluidsynth,
// then brought to peak levels from -3 to -60 dBFS and analysed by the real
// tonescribe-analyse.
#include <gtest/gtest.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "AnalyseToolFixture.h"
#include "GeneralMidi.h"

namespace {

constexpr const char* kSoundfont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
constexpr const char* kFluidsynth = "/usr/bin/fluidsynth";
constexpr double kHeldS = 2.0;  // the key is down this long from time 0

// The file's channels averaged, at 44100 Hz.
std::vector<double> ReadMono(const fs::path& path) {
    SF_INFO info{};
    SNDFILE* f = sf_open(path.c_str(), SFM_READ, &info);
    EXPECT_NE(f, nullptr) << sf_strerror(nullptr);
    if (f == nullptr) {
        return {};
    }
    EXPECT_EQ(info.samplerate, 44100);
    std::vector<double> frames(static_cast<std::size_t>(info.frames * info.channels));
    sf_readf_double(f, frames.data(), info.frames);
    sf_close(f);
    std::vector<double> mono(static_cast<std::size_t>(info.frames));
    for (std::size_t i = 0; i < mono.size(); ++i) {
        for (int c = 0; c < info.channels; ++c) {
            mono[i] +=
                frames[i * static_cast<std::size_t>(info.channels) + static_cast<std::size_t>(c)] /
                info.channels;
        }
    }
    return mono;
}

// `sound` scaled to peak at `db` dBFS, as 16-bit samples.
std::vector<short> AtPeak(const std::vector<double>& sound, double db) {
    double largest = 0.0;
    for (const double v : sound) {
        largest = std::max(largest, std::abs(v));
    }
    const double gain = largest > 0.0 ? 32767.0 * std::pow(10.0, db / 20.0) / largest : 0.0;
    std::vector<short> samples(sound.size());
    for (std::size_t i = 0; i < sound.size(); ++i) {
        samples[i] = static_cast<short>(std::lround(sound[i] * gain));
    }
    return samples;
}

// The CSV report as rows of column name -> field.
std::vector<std::map<std::string, std::string>> Rows(const std::string& csv) {
    std::istringstream in(csv);
    std::string line;
    std::vector<std::string> names;
    std::vector<std::map<std::string, std::string>> rows;
    while (std::getline(in, line)) {
        std::vector<std::string> fields;
        std::istringstream cells(line);
        std::string cell;
        while (std::getline(cells, cell, ',')) {
            fields.push_back(cell);
        }
        if (line.back() == ',') {
            fields.emplace_back();
        }
        if (names.empty()) {
            names = fields;
            continue;
        }
        std::map<std::string, std::string> row;
        for (std::size_t i = 0; i < names.size() && i < fields.size(); ++i) {
            row[names[i]] = fields[i];
        }
        rows.push_back(row);
    }
    return rows;
}

class AnalysePitch : public AnalyseTool {};

// A General MIDI note rendered by fluidsynth, read at several levels: of its
// steady buffers (the whole buffer inside the held key, from 0.2 s, within
// 12 dB of the note's loudest such buffer), how many get the note within
// `cents`, and which do not.
struct SteadyCount {
    int steady = 0;
    int right = 0;
    std::string wrong;  // " time:pitch" of each that missed
};

class AnalyseSoundfont : public AnalysePitch {
  protected:
    // The note rendered once, then `Count` at each level.
    void Render(int program, int note) {
        RenderMidi(testmidi::OneNote(program, note, kHeldS));
        this->note = note;
    }

    // A Standard MIDI File rendered into `sound`.
    void RenderMidi(const std::string& midi) {
        ASSERT_TRUE(fs::exists(kFluidsynth) && fs::exists(kSoundfont))
            << "fluidsynth and timgm6mb-soundfont are needed (scripts/install-deps.sh installs "
               "them)";
        { std::ofstream(dir / "note.mid", std::ios::binary) << midi; }
        const std::string render = Quote(kFluidsynth) + " -ni -q -R 0 -C 0 -r 44100 -F " +
                                   Quote(dir / "rendered.wav") + " " + Quote(kSoundfont) + " " +
                                   Quote(dir / "note.mid") + " >/dev/null 2>&1";
        ASSERT_EQ(std::system(render.c_str()), 0) << render;
        sound = ReadMono(dir / "rendered.wav");
    }

    // The analyser's CSV rows of `sound` at peak `level` dBFS.
    std::vector<std::map<std::string, std::string>> Analysed(double level) {
        const Result r =
            Run({"--format", "csv", WriteMono16("note.wav", AtPeak(sound, level)).string()});
        EXPECT_EQ(r.status, 0) << r.err;
        return Rows(r.out);
    }

    SteadyCount Count(double level, double cents) {
        SteadyCount count;
        const Result r =
            Run({"--format", "csv", WriteMono16("note.wav", AtPeak(sound, level)).string()});
        EXPECT_EQ(r.status, 0) << r.err;
        std::vector<std::map<std::string, std::string>> steady;
        for (auto& frame : Rows(r.out)) {
            const double start = std::stod(frame["time_s"]);
            if (start >= 0.2 && start + 4096 / 44100.0 <= kHeldS && !frame["rms_dbfs"].empty()) {
                steady.push_back(frame);
            }
        }
        double loudest = -200.0;
        for (auto& frame : steady) {
            loudest = std::max(loudest, std::stod(frame["rms_dbfs"]));
        }
        std::erase_if(steady,
                      [&](auto& frame) { return std::stod(frame["rms_dbfs"]) < loudest - 12; });
        EXPECT_GE(steady.size(), 5u) << r.out;
        for (auto& frame : steady) {
            const bool voiced = !frame["pitch_hz"].empty();
            const double midi =
                voiced ? 69.0 + 12.0 * std::log2(std::stod(frame["pitch_hz"]) / 440.0) : 0.0;
            if (voiced && std::abs(midi - note) <= cents / 100) {
                ++count.right;
            } else {
                count.wrong += " " + frame["time_s"] + "s:" + (voiced ? frame["pitch_hz"] : "-");
            }
        }
        count.steady = static_cast<int>(steady.size());
        return count;
    }

    std::vector<double> sound;
    int note = 0;
};

// Each note, at each level: at least 95 % of its steady buffers get the
// right note within 10 cents. Among them the sounds whose fundamental is
// weak (cello, violin, guitar, oboe) or that the old peak-table pitch lost
// at ordinary levels (piano).
TEST_F(AnalyseSoundfont, NotesGetTheirNoteAtAnyLevel) {
    struct Row {
        const char* name;
        int program;
        int note;
    };
    const Row rows[] = {
        {"piano_a4", 0, 69},       {"nylon_guitar_e2", 24, 40}, {"cello_c2", 42, 36},
        {"violin_g3", 40, 55},     {"strings_g2", 48, 43},      {"flute_c6", 73, 84},
        {"oboe_f5", 68, 77},       {"clarinet_d4", 71, 62},     {"trumpet_bb4", 56, 70},
        {"tuba_f2", 58, 41},       {"voice_oohs_c4", 53, 60},   {"harpsichord_c5", 6, 72},
        {"vibraphone_a5", 11, 81},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Render(row.program, row.note);
        for (const double level : {-3.0, -20.0, -40.0, -60.0}) {
            SCOPED_TRACE("peak " + std::to_string(level) + " dBFS");
            const SteadyCount count = Count(level, 10);
            EXPECT_GE(count.right, 0.95 * count.steady)
                << count.right << " of " << count.steady << " right; wrong:" << count.wrong;
        }
    }
}

// Reeds, whose even harmonics are weak (the clarinet's most of all) and
// whose pitch an estimator most easily puts an octave low: every steady
// buffer gets its note (the nearest, never an octave or a fifth away),
// across the clarinet's range and at two levels. (Some of the soundfont's
// reeds bend their pitch by 10-12 cents after a second: their note is still
// theirs.)
TEST_F(AnalyseSoundfont, ReedsGetTheirNoteOnEverySteadyBuffer) {
    struct Row {
        const char* name;
        int program;
        int note;
    };
    const Row rows[] = {
        {"clarinet_d3", 71, 50},     {"clarinet_g3", 71, 55},     {"clarinet_d4", 71, 62},
        {"clarinet_a4", 71, 69},     {"clarinet_e5", 71, 76},     {"clarinet_c6", 71, 84},
        {"oboe_d4", 68, 62},         {"oboe_a#4", 68, 70},        {"bassoon_d2", 70, 38},
        {"bassoon_a#2", 70, 46},     {"bassoon_f3", 70, 53},      {"soprano_sax_c#4", 64, 61},
        {"soprano_sax_g#4", 64, 68}, {"alto_sax_g#3", 65, 56},    {"alto_sax_d#4", 65, 63},
        {"english_horn_a3", 69, 57}, {"english_horn_e4", 69, 64},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Render(row.program, row.note);
        for (const double level : {-3.0, -40.0}) {
            SCOPED_TRACE("peak " + std::to_string(level) + " dBFS");
            const SteadyCount count = Count(level, 50);
            EXPECT_EQ(count.right, count.steady) << "wrong:" << count.wrong;
        }
    }
}

// The buffer's pitch as a fractional MIDI number, or none.
std::optional<double> Midi(const std::map<std::string, std::string>& row) {
    const auto hz = row.find("pitch_hz");
    if (hz == row.end() || hz->second.empty()) {
        return std::nullopt;
    }
    return 69.0 + 12.0 * std::log2(std::stod(hz->second) / 440.0);
}

// Reeds, strings, brass, flute and voices with a vibrato added (pitch bend,
// +-50 cents at 5.5 and 7 Hz as singers and string players use, and a
// slight one): every buffer wholly inside a note, from 0.3 s after it
// starts, has a pitch, and it is the note's (within 75 cents: the vibrato
// swings 50 either way, and some of the soundfont's samples are 10-20 cents
// off). Among them the clarinet's C4 and G4, which lost half their buffers
// to a period three times too long, and the oboe's E5, read an octave high
// under a vibrato.
TEST_F(AnalyseSoundfont, VibratoNotesHaveTheirNoteOnEveryBuffer) {
    struct Row {
        const char* name;
        int program;
        std::vector<int> notes;  // across its register, 2 s each
    };
    const Row rows[] = {
        {"clarinet", 71, {50, 55, 60, 67, 73, 79, 84}},
        {"oboe", 68, {60, 65, 70, 76, 81}},
        {"bassoon", 70, {38, 45, 50, 55, 62}},
        {"alto_sax", 65, {56, 60, 65, 70, 75}},
        {"violin", 40, {55, 62, 69, 76, 84, 91}},
        {"viola", 41, {48, 55, 62, 69, 76}},
        {"cello", 42, {36, 43, 50, 57, 64}},
        {"trumpet", 56, {55, 60, 65, 70, 77}},
        {"flute", 73, {60, 67, 74, 81, 88}},
        {"voice_oohs", 53, {48, 55, 60, 67, 72}},
    };
    struct Vibrato {
        const char* name;
        double cents, hz;
    };
    const Vibrato vibratos[] = {{"singers", 50, 5.5}, {"quick", 50, 7}, {"slight", 10, 5}};
    for (const Row& row : rows) {
        for (const Vibrato& vibrato : vibratos) {
            SCOPED_TRACE(std::string(row.name) + ", " + vibrato.name + " vibrato");
            std::vector<testmidi::Played> melody;
            for (const int note : row.notes) {
                melody.push_back({note, 2.0});
            }
            RenderMidi(testmidi::Melody(row.program, melody, {vibrato.cents, vibrato.hz, 0.0}));
            std::ostringstream misses;
            int steady = 0;
            for (const auto& frame : Analysed(-6)) {
                const double start = std::stod(frame.at("time_s"));
                const auto n = static_cast<std::size_t>(start / 2.0);
                if (n >= melody.size() || start - 2.0 * n < 0.3 ||
                    start + 4096 / 44100.0 > 2.0 * (n + 1)) {
                    continue;
                }
                ++steady;
                const std::optional<double> midi = Midi(frame);
                if (!midi || std::abs(*midi - melody[n].note) > 0.75) {
                    misses << " " << frame.at("time_s")
                           << "s:" << (midi ? frame.at("pitch_hz") : "none") << "@"
                           << frame.at("pitch_confidence");
                }
            }
            EXPECT_GE(steady, 15 * static_cast<int>(melody.size()));
            EXPECT_EQ(misses.str(), "") << "notes played:" << testing::PrintToString(row.notes);
        }
    }
}

// Melodies played legato (each key held 30 ms into the next, the first
// note's release sounding under the second) and slurred: every buffer's
// pitch is one of the notes it spans (the note sounding 0.1 s before it
// starts, and each that starts within it), or none; never the period two
// notes share (a violin's C4 to G4 read C3, its G4 to A4 F1) nor a note
// between them. Of each note's own buffers, most have its pitch.
TEST_F(AnalyseSoundfont, AChangeOfNoteHasOneOfTheTwoOrNone) {
    struct Row {
        const char* name;
        int program;
        int transpose;  // semitones, into the instrument's register
    };
    const Row rows[] = {
        {"violin", 40, 0},   {"viola", 41, -7},     {"flute", 73, 12},
        {"clarinet", 71, 0}, {"oboe", 68, 0},       {"alto_sax", 65, 0},
        {"trumpet", 56, 0},  {"trombone", 57, -12}, {"choir_aahs", 52, 0},
    };
    // C4 G4 G4 A4 A4 G4, then down to C4 and up to C5 and back: fifths,
    // tones, thirds, an octave, the repeated notes re-struck.
    const std::vector<testmidi::Played> tune = {
        {60, 0.6}, {67, 0.6}, {67, 0.6}, {69, 0.6}, {69, 0.6}, {67, 1.2}, {64, 0.4},
        {62, 0.4}, {60, 0.4}, {64, 0.6}, {72, 0.6}, {71, 0.6}, {69, 0.6}, {67, 1.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::vector<testmidi::Played> melody = tune;
        std::vector<double> starts;
        double t = 0.0;
        for (testmidi::Played& played : melody) {
            played.note += row.transpose;
            starts.push_back(t);
            t += played.seconds;
        }
        RenderMidi(testmidi::Melody(row.program, melody, {0.0, 5.5, 0.03}));
        std::ostringstream thirds;
        int voiced = 0;
        for (const auto& frame : Analysed(-6)) {
            const std::optional<double> midi = Midi(frame);
            if (!midi) {
                continue;
            }
            ++voiced;
            const double start = std::stod(frame.at("time_s")), end = start + 4096 / 44100.0;
            std::size_t first = 0;
            while (first + 1 < starts.size() && starts[first + 1] <= start - 0.1) {
                ++first;
            }
            bool theirs = false;
            for (std::size_t n = first; n < melody.size() && starts[n] < end; ++n) {
                theirs = theirs || std::abs(*midi - melody[n].note) < 0.5;
            }
            if (!theirs) {
                thirds << " " << frame.at("time_s") << "s:" << frame.at("pitch_hz") << "@"
                       << frame.at("pitch_confidence");
            }
        }
        EXPECT_EQ(thirds.str(), "");
        // 8.8 s of melody: about 95 buffers, those across changes aside.
        EXPECT_GE(voiced, 70);
    }
}

// Silence, and noise at any level, have no pitch.
TEST_F(AnalysePitch, NoPitchOnSilenceOrNoise) {
    std::vector<double> noise(8 * 4096);
    std::uint32_t state = 2024;
    for (double& v : noise) {
        state = state * 1664525u + 1013904223u;
        v = static_cast<double>(state >> 8) / (1u << 24) - 0.5;
    }
    struct Row {
        const char* name;
        std::vector<short> samples;
    };
    const Row rows[] = {
        {"silence", std::vector<short>(8 * 4096, 0)},
        {"noise_at_-3_dbfs", AtPeak(noise, -3)},
        {"noise_at_-60_dbfs", AtPeak(noise, -60)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Result r = Run({"--format", "csv", WriteMono16("quiet.wav", row.samples).string()});
        ASSERT_EQ(r.status, 0) << r.err;
        const auto frames = Rows(r.out);
        ASSERT_EQ(frames.size(), 8u);
        for (auto frame : frames) {
            EXPECT_EQ(frame["pitch_hz"], "") << frame["time_s"];
            EXPECT_EQ(frame["note"], "") << frame["time_s"];
        }
    }
}

}  // namespace

namespace {

// A pure tone's pitch is its frequency: a sine at any pitch the file's rate
// holds, at source rates from 8 to 192 kHz, clean and in noise 30 dB down,
// read within 0.1 Hz as pitch and as frequency on every whole buffer after
// the first (where the rate converter's filter starts).
TEST_F(AnalysePitch, APureTonesPitchIsItsFrequency) {
    std::uint32_t state = 11;
    const auto gauss = [&state] {  // Box-Muller over a small generator
        const auto uniform = [&state] {
            state = state * 1664525u + 1013904223u;
            return (static_cast<double>(state >> 8) + 0.5) / 16777216.0;
        };
        return std::sqrt(-2.0 * std::log(uniform())) * std::cos(2 * M_PI * uniform());
    };
    for (const int rate : {8000, 44100, 48000, 192000}) {
        for (const double hz :
             {20.0, 30.0, 55.0, 440.0, 1000.0, 4000.0, 8000.0, 12000.0, 15000.4, 19000.0}) {
            if (hz > 0.45 * rate) {
                continue;
            }
            for (const bool noisy : {false, true}) {
                SCOPED_TRACE(std::to_string(hz) + " Hz at " + std::to_string(rate) + " Hz" +
                             (noisy ? ", noise 30 dB down" : ""));
                const double amplitude = 10000.0;
                const double noise = amplitude / std::sqrt(2.0) * std::pow(10.0, -30.0 / 20);
                std::vector<short> tone(static_cast<std::size_t>(rate * 0.6));
                for (std::size_t t = 0; t < tone.size(); ++t) {
                    tone[t] = static_cast<short>(
                        std::lround(amplitude * std::sin(2 * M_PI * hz * t / rate) +
                                    (noisy ? noise * gauss() : 0.0)));
                }
                const fs::path file =
                    Write("tone.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, rate, 1, tone);
                const Result r = Run({"--format", "csv", file.string()});
                ASSERT_EQ(r.status, 0) << r.err;
                const auto rows = Rows(r.out);
                ASSERT_GE(rows.size(), 3u);
                for (std::size_t i = 1; i + 1 < rows.size(); ++i) {
                    const auto& row = rows[i];
                    ASSERT_NE(row.at("pitch_hz"), "") << "frame " << i;
                    EXPECT_NEAR(std::stod(row.at("pitch_hz")), hz, 0.1) << "frame " << i;
                    EXPECT_NEAR(std::stod(row.at("frequency_hz")), hz, 0.1) << "frame " << i;
                }
            }
        }
    }
}

}  // namespace

namespace {

// Clarinet-like series, the even harmonics 20 to 40 dB below the odd ones
// (a cylindrical bore), with a slight vibrato, at notes across the
// clarinet's range and at two levels: the note, never an octave below, on
// every whole buffer.
TEST_F(AnalysePitch, OddHarmonicSoundsKeepTheirOctave) {
    constexpr int kRate = 44100;
    std::uint32_t state = 5;
    const auto phase = [&state] {
        state = state * 1664525u + 1013904223u;
        return 2 * M_PI * static_cast<double>(state >> 8) / 16777216.0;
    };
    for (const int note : {50, 55, 58, 62, 65, 69, 74, 79}) {
        const double hz = 440.0 * std::exp2((note - 69) / 12.0);
        for (const double evenDb : {-20.0, -30.0, -40.0}) {
            double offsets[16];
            for (double& p : offsets) {
                p = phase();
            }
            for (const double level : {0.5, 0.01}) {
                SCOPED_TRACE("note " + std::to_string(note) + ", even harmonics " +
                             std::to_string(evenDb) + " dB, level " + std::to_string(level));
                std::vector<short> sound(static_cast<std::size_t>(kRate * 1.2));
                for (std::size_t t = 0; t < sound.size(); ++t) {
                    const double s = static_cast<double>(t) / kRate;
                    const double vibrato = 1.0 + 0.003 * std::sin(2 * M_PI * 5 * s);
                    double v = 0.0;
                    for (int k = 1; k < 16 && hz * k < 20000; ++k) {
                        const double a = (k % 2 != 0 ? 1.0 : std::pow(10.0, evenDb / 20)) / k;
                        v += a * std::sin(2 * M_PI * hz * k * s + offsets[k]);
                    }
                    sound[t] = static_cast<short>(std::lround(level * 20000 * v * vibrato));
                }
                const Result r =
                    Run({"--format", "csv", WriteMono16("clarinet.wav", sound).string()});
                ASSERT_EQ(r.status, 0) << r.err;
                const auto rows = Rows(r.out);
                for (std::size_t i = 1; i + 1 < rows.size(); ++i) {
                    ASSERT_NE(rows[i].at("pitch_hz"), "") << "frame " << i;
                    const double midi =
                        69.0 + 12.0 * std::log2(std::stod(rows[i].at("pitch_hz")) / 440.0);
                    EXPECT_NEAR(midi, note, 0.1) << "frame " << i;
                }
            }
        }
    }
}

// Speech beside Praat's pitch tracker (To Pitch, autocorrelation, 75-600
// Hz, a frame every 10 ms), the phoneticians' reference: six espeak-ng
// voices and alsa-utils' recordings of a speaker. Each of our buffers is
// compared with Praat's frames inside it: voiced when most of them are, at
// the median of their pitches. Where both call it voiced, the pitch agrees
// within a semitone on 95 % of the buffers; and on the buffers whose frames
// Praat itself calls alike (four in five voiced, or unvoiced: a buffer lasts
// 93 ms, and across a boundary between a vowel and a consonant it is both),
// the decisions agree on 90 %. Skipped, saying so, without Praat, espeak-ng
// or the recordings (scripts/install-deps.sh installs them).
TEST_F(AnalysePitch, SpeechAgreesWithPraat) {
    const fs::path recordings = "/usr/share/sounds/alsa";
    if (!fs::exists("/usr/bin/praat") || !fs::exists("/usr/bin/espeak-ng") ||
        !fs::exists(recordings / "Front_Center.wav")) {
        GTEST_SKIP() << "praat, espeak-ng and alsa-utils are needed for the comparison";
    }
    {
        std::ofstream script(dir / "pitch.praat");
        script << "form Pitch\n  sentence file\nendform\n"
                  "Read from file: file$\n"
                  "To Pitch: 0.01, 75, 600\n"
                  "n = Get number of frames\n"
                  "for i to n\n"
                  "  t = Get time from frame number: i\n"
                  "  f = Get value in frame: i, \"Hertz\"\n"
                  "  appendInfoLine: fixed$(t, 6), \" \", fixed$(f, 3)\n"
                  "endfor\n";
    }
    std::vector<fs::path> files;
    for (const char* voice : {"en", "en+f3", "en-us+m3", "de", "fr", "es"}) {
        const fs::path file = dir / (std::string("speech-") + voice + ".wav");
        const std::string say = "/usr/bin/espeak-ng -v " + Quote(voice) + " -w " + Quote(file) +
                                " 'The quick brown fox jumps over the lazy dog. A teacher plays "
                                "a tone and the class sings along with her, slowly at first.'";
        ASSERT_EQ(std::system(say.c_str()), 0) << say;
        files.push_back(file);
    }
    for (const char* name : {"Front_Center", "Front_Left", "Front_Right", "Rear_Center",
                             "Rear_Left", "Rear_Right", "Side_Left", "Side_Right"}) {
        files.push_back(recordings / (std::string(name) + ".wav"));
    }
    int bothVoiced = 0, pitchAgrees = 0, clear = 0, clearAgrees = 0, all = 0, allAgrees = 0;
    std::string misses;
    for (const fs::path& file : files) {
        SCOPED_TRACE(file.filename().string());
        const std::string praat = "/usr/bin/praat --run " + Quote(dir / "pitch.praat") + " " +
                                  Quote(file) + " >" + Quote(dir / "praat.txt") + " 2>/dev/null";
        ASSERT_EQ(std::system(praat.c_str()), 0) << praat;
        std::vector<std::pair<double, double>> frames;  // time, Hz (0: unvoiced)
        std::istringstream lines(Slurp(dir / "praat.txt"));
        for (std::string time, hz; lines >> time >> hz;) {
            frames.emplace_back(std::stod(time),
                                hz.find("undefined") == std::string::npos ? std::stod(hz) : 0.0);
        }
        ASSERT_FALSE(frames.empty());
        const Result r = Run({"--format", "csv", file.string()});
        ASSERT_EQ(r.status, 0) << r.err;
        for (auto& row : Rows(r.out)) {
            if (row["samples"] != "4096") {
                continue;
            }
            const double start = std::stod(row["time_s"]), end = start + 4096 / 44100.0;
            std::vector<double> voiced;
            int inside = 0;
            for (const auto& [t, hz] : frames) {
                if (t >= start && t < end) {
                    ++inside;
                    if (hz > 0) {
                        voiced.push_back(hz);
                    }
                }
            }
            if (inside == 0) {
                continue;
            }
            const double share = static_cast<double>(voiced.size()) / inside;
            const bool theirs = 2 * voiced.size() >= static_cast<std::size_t>(inside);
            const bool ours = !row["pitch_hz"].empty();
            ++all;
            allAgrees += theirs == ours ? 1 : 0;
            if (share >= 0.8 || share <= 0.2) {
                ++clear;
                clearAgrees += theirs == ours ? 1 : 0;
            }
            if (theirs && ours) {
                std::nth_element(voiced.begin(), voiced.begin() + voiced.size() / 2, voiced.end());
                const double median = voiced[voiced.size() / 2];
                const double semitones = 12 * std::log2(std::stod(row["pitch_hz"]) / median);
                ++bothVoiced;
                if (std::abs(semitones) <= 1.0) {
                    ++pitchAgrees;
                } else {
                    misses += " " + file.filename().string() + "@" + row["time_s"] + ":" +
                              row["pitch_hz"] + "/" + std::to_string(median);
                }
            }
        }
    }
    ASSERT_GT(bothVoiced, 100);
    EXPECT_GE(pitchAgrees, 0.95 * bothVoiced)
        << pitchAgrees << " of " << bothVoiced << " within a semitone:" << misses;
    EXPECT_GE(clearAgrees, 0.90 * clear)
        << clearAgrees << " of " << clear << " clear buffers agree on voicing (of all buffers, "
        << allAgrees << " of " << all << ")";
    std::printf(
        "speech beside Praat: pitch within a semitone on %d of %d buffers both call "
        "voiced; voicing agrees on %d of %d clear buffers, %d of %d in all\n",
        pitchAgrees, bothVoiced, clearAgrees, clear, allAgrees, all);
}

}  // namespace

namespace {

// A buffer's note is the note held where the pitch stays within 60 cents of
// it: a vibrato of +-50 cents around a note played 10 cents sharp (its first
// swing down, so that the note starts as itself) swings buffers past the
// middle to the next note, which the note column does not follow; a step of
// a semitone is the next note at once, and a slow glide hands on from note
// to note, never back.
TEST_F(AnalysePitch, TheNoteHeldIsKeptThroughItsVibrato) {
    struct Row {
        const char* name;
        double (*centsAt)(double seconds);  // from C4
        std::vector<std::string> notes;     // the buffers' notes, each run once, in order
    };
    const Row rows[] = {
        {"vibrato_past_the_middle",
         [](double s) { return 10 - 50 * std::sin(2 * M_PI * 5.5 * s); },
         {"C4"}},
        {"a_semitone_step", [](double s) { return s < 1.0 ? 0.0 : 100.0; }, {"C4", "C#4"}},
        {"a_slow_glide", [](double s) { return 100.0 * s; }, {"C4", "C#4", "D4"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::vector<short> sound(static_cast<std::size_t>(2.0 * 44100));
        double phase = 0.0;
        for (std::size_t t = 0; t < sound.size(); ++t) {
            phase += 2 * M_PI * 261.6256 * std::exp2(row.centsAt(t / 44100.0) / 1200) / 44100;
            sound[t] = static_cast<short>(
                std::lround(8000 * (std::sin(phase) + 0.5 * std::sin(2 * phase))));
        }
        const Result r = Run({"--format", "csv", WriteMono16("note.wav", sound).string()});
        ASSERT_EQ(r.status, 0) << r.err;
        std::vector<std::string> runs;
        for (auto& frame : Rows(r.out)) {
            if (!frame["note"].empty() && (runs.empty() || runs.back() != frame["note"])) {
                runs.push_back(frame["note"]);
            }
        }
        EXPECT_EQ(runs, row.notes);
    }
}

}  // namespace
