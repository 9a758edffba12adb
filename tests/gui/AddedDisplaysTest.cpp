// The spectrogram and the tuner as the document draws them from buffers: the
// note named, the harmonics at their rows, the track rising with a glide,
// paused pictures kept, and a digest of each frame.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "ScriptedDocument.h"
#include "Signals.h"
#include "analysis/BandSpectrum.h"
#include "analysis/SpectrogramHistory.h"
#include "display/DisplayRegistry.h"
#include "display/spectrogram/SpectrogramDisplay.h"
#include "display/spectrogram/SpectrogramFrame.h"
#include "display/tuner/TunerFrame.h"
#include "document/RecentSound.h"
#include "platform/gdi/CBitmap.h"
#include "platform/gdi/CDC.h"
#include "view/DisplayDescription.h"

namespace {

constexpr double kRate = 44100.0;

// A sound with a harmonic series whose fundamental follows `hzAt` (seconds
// to Hz; 0 for silence), continuous in phase, `seconds` long.
std::vector<short> Played(double seconds, const std::function<double(double)>& hzAt,
                          double amplitude = 8000) {
    std::vector<short> out(static_cast<size_t>(seconds * kRate));
    double phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double hz = hzAt(static_cast<double>(i) / kRate);
        phase += 2 * M_PI * hz / kRate;
        const double v = hz > 0 ? amplitude * (std::sin(phase) + 0.5 * std::sin(2 * phase) +
                                               0.25 * std::sin(3 * phase))
                                : 0.0;
        out[i] = static_cast<short>(std::lround(v));
    }
    return out;
}

// The spectrogram's history as the document's spectrogram holds it.
const analysis::SpectrogramHistory& HistoryOf(CTonescribeDoc& doc) {
    return static_cast<display::SpectrogramDisplay&>(
               doc.DisplayAt(display::DisplayRegistry::ModeOf("spectrogram")))
        .History();
}

class AddedDisplays : public ScriptedDocument {
  protected:
    // Draws every whole 4096-sample buffer of `sound` in `mode` at `width` x
    // `height`; the picture of the last.
    QImage Draw(int mode, const std::vector<short>& sound, int width = 1280, int height = 800) {
        if (!doc) {
            Create();
        }
        doc->ChooseDisplay(mode);
        return RenderEveryBuffer(sound, width, height);
    }
};

QRgb At(const QImage& image, int x, int y) {
    return image.pixel(x, y) & 0xFFFFFFu;
}

// The rows of column `x` in `top`..`bottom` that are the track's white.
std::vector<int> WhiteRows(const QImage& image, int x, int top, int bottom) {
    std::vector<int> rows;
    for (int y = top; y < bottom; ++y) {
        if (At(image, x, y) == 0xFFFFFFu) {
            rows.push_back(y);
        }
    }
    return rows;
}

constexpr double kA3 = 220.0;

// A held A3 (220 Hz, its second and third harmonics too): each harmonic is
// a bright band at its own row in the newest columns, quiet between them,
// and the pitch track lies on the fundamental.
TEST_F(AddedDisplays, TheSpectrogramShowsEachHarmonicAtItsRow) {
    const QImage picture = Draw(display::DisplayRegistry::ModeOf("spectrogram"),
                                Played(3, [](double) { return kA3; }));
    const SpectrogramLayout layout = SpectrogramLayout::Of(CRect(0, 0, 1280, 800));
    const int x = layout.plot.right - 20;
    // Viridis's green rises with the level: the harmonics (-15 and -21
    // dBFS) well above the valleys between them (the window's leakage).
    const auto greenAt = [&](double hz) {
        const int y = static_cast<int>(std::lround(layout.YOfHz(hz)));
        int brightest = 0;
        for (int dy = -2; dy <= 2; ++dy) {
            brightest = std::max(brightest, qGreen(At(picture, x, y + dy)));
        }
        return brightest;
    };
    for (const int harmonic : {2, 3}) {
        SCOPED_TRACE(harmonic);
        const double between = kA3 * (harmonic - 0.5);
        EXPECT_GT(greenAt(harmonic * kA3), 180);
        EXPECT_GT(greenAt(harmonic * kA3), greenAt(between) + 60);
    }
    EXPECT_LT(greenAt(5000), 60);  // nothing there: below -90 dBFS
    const std::vector<int> white = WhiteRows(picture, x, layout.plot.top, layout.plot.bottom);
    ASSERT_FALSE(white.empty());
    EXPECT_NEAR((white.front() + white.back()) / 2.0, layout.YOfHz(kA3), 2.0);
}

// A glide from 200 to 800 Hz draws one line rising from left to right, not
// stairs: at least 40 columns a second, every estimate on it.
TEST_F(AddedDisplays, AGlideDrawsARisingTrack) {
    const QImage picture =
        Draw(display::DisplayRegistry::ModeOf("spectrogram"), Played(6, [](double t) {
                 return 200.0 * std::exp2(2.0 * std::clamp(t - 1, 0.0, 4.0) / 4);
             }));
    const SpectrogramLayout layout = SpectrogramLayout::Of(CRect(0, 0, 1280, 800));
    const int plotWidth = layout.plot.Width();
    // The glide spans the 4 s from 5 s to 1 s before the end.
    std::vector<double> heights;
    for (int i = 1; i < 40; ++i) {
        const double age = 5.0 - 4.0 * i / 40;
        const int x = layout.plot.right - static_cast<int>(age * plotWidth / 10.0);
        const std::vector<int> white = WhiteRows(picture, x, layout.plot.top, layout.plot.bottom);
        ASSERT_FALSE(white.empty()) << "no track " << age << " s ago";
        heights.push_back((white.front() + white.back()) / 2.0);
    }
    for (size_t i = 1; i < heights.size(); ++i) {
        EXPECT_LT(heights[i], heights[i - 1] + 0.5) << i;  // rising: y falls
        EXPECT_GT(heights[i], heights[i - 1] - 12) << i;   // no jump
    }
    EXPECT_GT(heights.front() - heights.back(), 100);
    const auto& history = HistoryOf(*doc);
    EXPECT_GE(history.Capacity() / history.Seconds(), 40.0);
}

// Switched to from another display, the spectrogram shows the seconds just
// past at once (made from the sound kept for Save), as if it had been on.
TEST_F(AddedDisplays, SwitchedToTheSpectrogramShowsTheSecondsJustPast) {
    const auto sound = Played(3, [](double t) { return t < 1.5 ? 261.63 : 392.0; });
    Draw(CTonescribeDoc::kOscilloscope, sound);
    doc->ChooseDisplay(display::DisplayRegistry::ModeOf("spectrogram"));  // paused: drawn at once
    const QImage switched = doc->m_bmpBack.Image()->copy();
    const long long columns = HistoryOf(*doc).Total();
    EXPECT_EQ(columns, static_cast<long long>(sound.size() / 4096 * 4));
    std::vector<int> notes;
    for (const auto& n : HistoryOf(*doc).Notes()) {
        notes.push_back(n.midi);
    }
    EXPECT_EQ(notes, (std::vector<int>{60}));
    doc.reset();
    const QImage followed = Draw(display::DisplayRegistry::ModeOf("spectrogram"), sound);
    EXPECT_EQ(switched, followed);
}

// The notes held are named, a glide is not, a gap ends a note.
TEST_F(AddedDisplays, TheNotesHeldAreTheOnesPlayed) {
    Draw(display::DisplayRegistry::ModeOf("spectrogram"), Played(7, [](double t) {
             if (t < 1)
                 return 261.63;  // C4
             if (t < 2)
                 return 329.63;  // E4
             if (t < 2.3)
                 return 0.0;  // a rest
             if (t < 3.3)
                 return 392.0;  // G4
             if (t < 5)
                 return 392.0 * std::exp2((t - 3.3) / 1.7);  // a glide up an octave
             return 440.0 * std::exp2(8.0 / 1200);           // A4 8 cents sharp
         }));
    std::vector<int> notes;
    for (const auto& n : HistoryOf(*doc).Notes()) {
        notes.push_back(n.midi);
    }
    const auto now = HistoryOf(*doc).Holding();
    ASSERT_TRUE(now.has_value());
    EXPECT_EQ(notes, (std::vector<int>{60, 64, 67}));
    EXPECT_EQ(now->midi, 69);
    EXPECT_NEAR(now->cents, 8, 2);
}

// The tuner names each buffer's note as the analyser does, in letters whose
// capitals stand over a third of the view's height at any usual size.
TEST_F(AddedDisplays, TheTunerNamesTheNoteLarge) {
    struct Row {
        const char* name;
        double hz;
        int width, height;
        const char* description;
    };
    const Row rows[] = {
        {"a4_in_tune", 440.0, 1280, 800, "A4, in tune, 440.0 Hz"},
        {"e2_sharp", 82.41 * std::exp2(12.0 / 1200), 640, 480, "E2, 12 cents sharp, 83.0 Hz"},
        {"c6_flat", 1046.5 * std::exp2(-20.0 / 1200), 1920, 1080, "C6, 20 cents flat, 1034.5 Hz"},
        {"g3_portrait", 196.0, 600, 900, "G3, in tune, 196.0 Hz"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        doc.reset();
        const double hz = row.hz;
        const QImage picture =
            Draw(display::DisplayRegistry::ModeOf("tuner"),
                 Played(0.5, [hz](double) { return hz; }), row.width, row.height);
        // Paused (nothing records here): the last note dimmed, still named.
        EXPECT_EQ(DisplayDescription::Describe(*doc), std::string(row.description) + ", paused");
        const TunerLayout layout = TunerLayout::Of(CRect(0, 0, row.width, row.height));
        int top = row.height, bottom = -1;
        for (int y = layout.note.top; y < layout.note.bottom; ++y) {
            for (int x = 0; x < row.width; x += 2) {
                if (qGreen(At(picture, x, y)) > 100) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                    break;
                }
            }
        }
        EXPECT_GE(bottom - top, row.height / 3);
    }
}

// After a note, a buffer with no pitch shows a dash and says so: the last
// note is not shown as the current one.
TEST_F(AddedDisplays, NoPitchIsShownPlainly) {
    struct Row {
        const char* name;
        std::vector<short> after;
        const char* description;
    };
    const Row rows[] = {
        {"silence", std::vector<short>(4096, 0), "No pitch, paused"},
        {"noise", testsignals::Noise(8000, 7), "No pitch, paused"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        doc.reset();
        std::vector<short> sound = Played(0.5, [](double) { return 440.0; });
        sound.resize(sound.size() / 4096 * 4096);  // the note's last buffer all note
        sound.insert(sound.end(), row.after.begin(), row.after.end());
        const QImage picture = Draw(display::DisplayRegistry::ModeOf("tuner"), sound, 800, 600);
        EXPECT_EQ(DisplayDescription::Describe(*doc), row.description);
        const TunerLayout layout = TunerLayout::Of(CRect(0, 0, 800, 600));
        for (int y = layout.note.top; y < layout.note.bottom; y += 3) {
            for (int x = 0; x < 800; x += 3) {
                // A grey dash only (and the amber "Paused"): nothing white.
                const QRgb p = At(picture, x, y);
                ASSERT_LT(std::min({qRed(p), qGreen(p), qBlue(p)}), 0x70) << x << "," << y;
            }
        }
    }
}

// The pictures README.md and the manual show, drawn by the window's own
// code (docs/images/make-display-examples.sh asks for them with
// TONESCRIBE_EXAMPLE_PICTURES=FOLDER): a melody on the spectrogram, the tone
// on the tuner.
TEST_F(AddedDisplays, TheExamplePictures) {
    // Drawn as while recording (no device is asked: nothing records here).
    Create();
    doc->m_bRecording = 1;
    const QImage spectrogram = Draw(display::DisplayRegistry::ModeOf("spectrogram"),
                                    Played(9,
                                           [](double t) {
                                               if (t < 0.5)
                                                   return 0.0;
                                               if (t < 1.5)
                                                   return 261.63;  // C4
                                               if (t < 2.5)
                                                   return 329.63;  // E4
                                               if (t < 2.8)
                                                   return 0.0;  // a rest
                                               if (t < 3.8)
                                                   return 392.0;  // G4
                                               if (t < 5.5)
                                                   return 392.0 * std::exp2((t - 3.8) / 1.7);
                                               return 440.0 * std::exp2(8.0 / 1200);  // A4 +8 cents
                                           }),
                                    1200, 675);
    doc->m_bRecording = 0;
    doc.reset();
    Create();
    doc->m_bRecording = 1;
    doc->m_bGeneratorOn = 1;
    doc->m_nGenFrequency = 440;
    const QImage tuner =
        Draw(display::DisplayRegistry::ModeOf("tuner"),
             Played(0.5, [](double) { return 440.0 * std::exp2(6.0 / 1200); }), 1200, 675);
    doc->m_bRecording = 0;
    EXPECT_EQ(DisplayDescription::Describe(*doc), "A4, 6 cents sharp, 441.5 Hz, paused");
    if (const char* folder = std::getenv("TONESCRIBE_EXAMPLE_PICTURES")) {
        EXPECT_TRUE(spectrogram.save(QString("%1/spectrogram-example.png").arg(folder)));
        EXPECT_TRUE(tuner.save(QString("%1/tuner-example.png").arg(folder)));
    }
}

// The history's memory does not grow with the picture: a few hundred
// kilobytes for 10 s, under 2 MB for the longest, drawn at 8K.
TEST_F(AddedDisplays, TheHistoryCostsTheSameAtAnySize) {
    struct Row {
        const char* name;
        double seconds;
        std::size_t most;
    };
    const Row rows[] = {
        {"ten_seconds", 10, 512 * 1024},
        {"a_minute", 60, 2 * 1024 * 1024},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const double kept = CTonescribeDoc::HistorySeconds();
        CTonescribeDoc::SetHistorySeconds(row.seconds);
        doc.reset();
        Create();
        CTonescribeDoc::SetHistorySeconds(kept);
        const std::size_t before = HistoryOf(*doc).Bytes();
        Draw(display::DisplayRegistry::ModeOf("spectrogram"),
             Played(1, [](double) { return 440.0; }), 7680, 4320);
        EXPECT_EQ(HistoryOf(*doc).Bytes(), before);
        EXPECT_LE(before, row.most);
        EXPECT_NEAR(HistoryOf(*doc).Seconds(), row.seconds, 0.05);
    }
}

// The sound Save keeps is whole 4096-sample buffers: the saved file's
// buffers are the window's.
TEST(RecentSoundBuffers, AreWhole) {
    EXPECT_EQ(RecentSound::kCapacity % 4096, 0u);
    EXPECT_EQ(RecentSound::kCapacity, 322u * 4096u);
}

}  // namespace

namespace {

// Every note held is labelled, in every naming (solfège's names are the
// widest) and at every history length: a label that would cover another
// goes below its line, a line higher or lower, or further along its note;
// on the note axis every note held is named, spread apart in pitch order.
// A scale of eight notes, a third of a second to a second each, as
// a flute or a voice plays one in a lesson.
TEST(SpectrogramLabels, EveryNoteHeldIsLabelled) {
    const double scale[] = {261.63, 293.66, 329.63, 349.23, 392.0, 440.0, 493.88, 523.25};
    struct Row {
        const char* name;
        analysis::NoteNaming naming;
        double historySeconds;
        double noteSeconds;
    };
    const Row rows[] = {
        {"letters_10_s", analysis::NoteNaming::kLetters, 10, 0.5},
        {"french_10_s", analysis::NoteNaming::kSolfegeFrench, 10, 0.5},
        {"portuguese_10_s", analysis::NoteNaming::kSolfegePortuguese, 10, 0.5},
        {"french_10_s_quick", analysis::NoteNaming::kSolfegeFrench, 10, 0.35},
        {"german_30_s", analysis::NoteNaming::kGerman, 30, 1.0},
        {"italian_30_s", analysis::NoteNaming::kSolfegeItalian, 30, 1.0},
        {"french_30_s", analysis::NoteNaming::kSolfegeFrench, 30, 1.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        analysis::SpectrogramHistory history(row.historySeconds);
        std::vector<short> sound;
        for (const double hz : scale) {
            const std::vector<short> note = testsignals::Sines(
                {{hz, 9000}, {2 * hz, 2500}}, static_cast<int>(row.noteSeconds * 44100));
            sound.insert(sound.end(), note.begin(), note.end());
        }
        sound.resize(sound.size() + 44100 / 2, 0);  // and the last note ends
        for (std::size_t at = 0; at + 4096 <= sound.size(); at += 4096) {
            history.Add(sound.data() + at, 4096);
        }
        ASSERT_EQ(history.Notes().size(), 8u) << "the scale's notes are held";
        CDC dc;
        dc.CreateCompatibleDC(nullptr);
        CBitmap picture;
        picture.CreateCompatibleBitmap(&dc, 800, 600);
        CBitmap* old = dc.SelectObject(&picture);
        SpectrogramTools tools;
        CreateSpectrogramTools(tools);
        SpectrogramInputs in;
        in.history = &history;
        in.naming = row.naming;
        const SpectrogramLabels labels =
            DrawSpectrogramFrame(&dc, CRect(0, 0, 800, 600), in, tools);
        dc.SelectObject(old);
        EXPECT_EQ(labels.held, 8);
        EXPECT_EQ(labels.labelled, 8);
        EXPECT_EQ(labels.axisHeld, 8);
        EXPECT_EQ(labels.axisNamed, 8) << "every note held on the note axis";
    }
}

}  // namespace

namespace {

// The window tuned to another A4, or naming notes as a transposing
// instrument's part writes them: the tuner's note, cents and description
// follow, and say how it is tuned; the spectrogram's held notes and their
// descriptions too, retuned at once from the seconds it keeps.
class TunedDisplays : public AddedDisplays {
  protected:
    void TearDown() override {
        CTonescribeDoc::SetTuning({});
        AddedDisplays::TearDown();
    }
};

TEST_F(TunedDisplays, TheTunerNamesNotesByTheTuningChosen) {
    struct Row {
        const char* name;
        analysis::Tuning tuning;
        double hz;
        const char* description;
    };
    const Row rows[] = {
        {"orchestra_a", {442.0, 0}, 442.0, "A4, in tune, 442.0 Hz, A4 = 442 Hz"},
        {"concert_a_at_442", {442.0, 0}, 440.0, "A4, 8 cents flat, 440.0 Hz, A4 = 442 Hz"},
        {"baroque_a", {415.0, 0}, 415.0, "A4, in tune, 415.0 Hz, A4 = 415 Hz"},
        {"b_flat_clarinet_written_c", {440.0, 2}, 233.08, "C4, in tune, 233.1 Hz, B♭ instrument"},
        {"alto_sax_written_f_sharp", {440.0, 9}, 440.0, "F#5, in tune, 440.0 Hz, E♭ instrument"},
        {"horn_at_442",
         {442.0, 7},
         442.0 * std::exp2(-4.0 / 12),
         "C5, in tune, 350.8 Hz, A4 = 442 Hz, F instrument"},
        {"down_an_octave", {440.0, -12}, 440.0, "A3, in tune, 440.0 Hz, written 12 semitones down"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        doc.reset();
        CTonescribeDoc::SetTuning(row.tuning);
        const double hz = row.hz;
        const QImage picture = Draw(display::DisplayRegistry::ModeOf("tuner"),
                                    Played(0.5, [hz](double) { return hz; }), 800, 600);
        EXPECT_EQ(DisplayDescription::Describe(*doc), std::string(row.description) + ", paused");
        // The tuning is written in the top right corner, in silver.
        int silver = 0;
        for (int y = 0; y < 60; ++y) {
            for (int x = 400; x < 800; ++x) {
                silver += At(picture, x, y) == 0xC0C0C0u ? 1 : 0;
            }
        }
        EXPECT_GT(silver, 50);
    }
}

TEST_F(TunedDisplays, TheSpectrogramsNotesAreRetunedAtOnce) {
    Create();
    const std::vector<short> melody = Played(4, [](double t) {
        return t < 2 ? 261.63 : 392.0;  // C4, G4 (concert)
    });
    doc->ChooseDisplay(display::DisplayRegistry::ModeOf("spectrogram"));
    RenderEveryBuffer(melody, 1280, 800);
    EXPECT_EQ(HistoryOf(*doc).Notes().at(0).midi, 60);
    // At A4 = 415 Hz the same sound is a semitone higher (the C4 a C#4,
    // the G4 a G#4), and a B-flat player reads it a tone above that.
    doc->Retune({415.0, 2});
    const std::string description = DisplayDescription::Describe(*doc);
    EXPECT_NE(description.find("A#4"), std::string::npos) << description;
    ASSERT_FALSE(HistoryOf(*doc).Notes().empty());
    EXPECT_EQ(HistoryOf(*doc).Notes().at(0).midi, 61);
    EXPECT_NEAR(HistoryOf(*doc).Notes().at(0).cents, 1.27, 2);
    EXPECT_EQ(CTonescribeDoc::Tuning(), (analysis::Tuning{415.0, 2}));
}

}  // namespace
