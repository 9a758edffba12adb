// With nothing recording, the picture follows the choices at once: a display
// switched to draws the last buffer as it would have drawn it, and Show
// Labels takes the labels off (or puts them back) on every display. Drawn
// through the document's own RenderBuffer into an offscreen window picture.
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "ScriptedDocument.h"
#include "display/DisplayRegistry.h"
#include "display/spectrogram/SpectrogramFrame.h"
#include "display/tuner/TunerFrame.h"
#include "platform/gdi/CDC.h"

namespace {

constexpr int kWidth = 960;
constexpr int kHeight = 600;

// Three seconds of a held A4 with two harmonics: a note for the tuner and
// the spectrogram, peaks for the Fourier display, a trace.
std::vector<short> HeldA4() {
    std::vector<short> sound(static_cast<std::size_t>(3 * 44100));
    for (std::size_t i = 0; i < sound.size(); ++i) {
        const double t = 2 * M_PI * 440.0 * static_cast<double>(i) / 44100.0;
        sound[i] = static_cast<short>(
            std::lround(8000 * (std::sin(t) + 0.5 * std::sin(2 * t) + 0.25 * std::sin(3 * t))));
    }
    return sound;
}

// A document that has drawn a sound with nothing recording (as after Pause),
// and the window's picture: the back buffer it copies to the screen.
class PausedDocument : public ScriptedDocument {
  protected:
    // Draws every whole buffer of `sound` on display `mode`, with labels or
    // not.
    void Play(int mode, bool labels, const std::vector<short>& sound) {
        doc.reset();  // one document at a time: the tone generator is the process's
        Create();
        doc->m_bShowLabels = labels ? 1 : 0;
        doc->ChooseDisplay(mode);
        RenderEveryBuffer(sound, kWidth, kHeight);
    }

    QImage Shown() const { return doc->m_bmpBack.Image()->copy(); }

    // What a document that drew `sound` on `mode` from the start shows, with
    // labels or not.
    QImage Fresh(int mode, bool labels, const std::vector<short>& sound) {
        Play(mode, labels, sound);
        return Shown();
    }
};

int Mode(const char* key) {
    return display::DisplayRegistry::ModeOf(key);
}

// Paused on one display and switched to another, the picture is the one the
// other would have drawn of the last buffer, and the caption names it. The
// oscilloscope's rows go without labels: its read-outs smooth over every
// buffer it has drawn, and the fresh document would have drawn more.
TEST_F(PausedDocument, ADisplaySwitchedToDrawsTheLastBuffer) {
    const struct Row {
        const char* name;
        const char* from;
        const char* to;
        bool labels;
        const char* caption;
    } rows[] = {
        {"tuner to oscilloscope", "tuner", "oscilloscope", false, "Oscilloscope"},
        {"tuner to Fourier", "tuner", "fourier", true, "Fourier Transform"},
        {"spectrogram to Fourier", "spectrogram", "fourier", true, "Fourier Transform"},
        {"spectrogram to oscilloscope", "spectrogram", "oscilloscope", false, "Oscilloscope"},
        {"oscilloscope to tuner", "oscilloscope", "tuner", true, "Tuner"},
        {"Fourier to spectrogram", "fourier", "spectrogram", true, "Spectrogram"},
    };
    const std::vector<short> sound = HeldA4();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QImage expected = Fresh(Mode(row.to), row.labels, sound);
        Play(Mode(row.from), row.labels, sound);
        const QImage before = Shown();
        doc->ChooseDisplay(Mode(row.to));
        EXPECT_EQ(doc->GetTitle(), row.caption);
        const QImage after = Shown();
        EXPECT_NE(after, before) << "the picture did not change";
        EXPECT_EQ(after, expected);
    }
}

// Away and back while paused, each display shows exactly the frame its last
// buffer drew, read-outs and all.
TEST_F(PausedDocument, BackOnADisplayItsFrameIsTheOneTheBufferDrew) {
    const std::vector<short> sound = HeldA4();
    for (int mode = 0; mode < display::DisplayRegistry::Count(); ++mode) {
        SCOPED_TRACE(display::DisplayRegistry::NamesOf(mode).key);
        Play(mode, true, sound);
        const QImage drawn = Shown();
        for (int other = 0; other < display::DisplayRegistry::Count(); ++other) {
            doc->ChooseDisplay(other);
        }
        doc->ChooseDisplay(mode);
        EXPECT_EQ(Shown(), drawn);
    }
}

// Show Labels while paused: every display drops its labels at once, as it
// draws without them, and puts them back.
TEST_F(PausedDocument, ShowLabelsTakesEveryDisplaysLabelsOffAtOnce) {
    const std::vector<short> sound = HeldA4();
    for (const char* key : {"fourier", "spectrogram", "tuner"}) {
        SCOPED_TRACE(key);
        const QImage expected = Fresh(Mode(key), false, sound);
        Play(Mode(key), true, sound);
        const QImage labelled = Shown();
        doc->OnShowLabels();
        ASSERT_EQ(doc->m_bShowLabels, 0);
        const QImage bare = Shown();
        EXPECT_NE(bare, labelled);
        EXPECT_EQ(bare, expected);
        doc->OnShowLabels();
        EXPECT_EQ(Shown(), labelled);
    }
}

// Non-black pixels in `rect` of `image`.
int Lit(const QImage& image, const CRect& rect) {
    int n = 0;
    for (int y = rect.top; y < rect.bottom; ++y) {
        for (int x = rect.left; x < rect.right; ++x) {
            n += (image.pixel(x, y) & 0xFFFFFFu) != 0;
        }
    }
    return n;
}

// What goes with the labels and what stays: the tuner keeps its note and its
// bar and drops the read-outs; the spectrogram keeps its colours, track and
// frequency axis and drops its note axis.
TEST_F(PausedDocument, WithoutLabelsTheTunerKeepsItsNoteAndTheSpectrogramItsTrack) {
    const std::vector<short> sound = HeldA4();
    const CRect client(0, 0, kWidth, kHeight);

    Play(Mode("tuner"), false, sound);
    QImage picture = Shown();
    const TunerLayout tuner = TunerLayout::Of(client);
    EXPECT_GT(Lit(picture, tuner.note), 1000) << "the note went";
    EXPECT_GT(Lit(picture, tuner.bar), 100) << "the bar went";
    const CRect readouts(0, tuner.textTop, kWidth, kHeight);
    EXPECT_EQ(Lit(picture, readouts), 0) << "read-outs drawn without labels";

    Play(Mode("spectrogram"), false, sound);
    picture = Shown();
    const SpectrogramLayout spectrogram = SpectrogramLayout::Of(client);
    const CRect noteAxis(spectrogram.plot.right + 6, spectrogram.plot.top, spectrogram.legend.left,
                         spectrogram.plot.bottom);
    EXPECT_EQ(Lit(picture, noteAxis), 0) << "note names drawn without labels";
    const CRect frequencyAxis(0, spectrogram.plot.top, spectrogram.plot.left - 6,
                              spectrogram.plot.bottom);
    EXPECT_GT(Lit(picture, frequencyAxis), 100) << "the frequency axis went";
    doc->OnShowLabels();
    EXPECT_GT(Lit(Shown(), noteAxis), 50) << "no note names with labels";
}

}  // namespace
