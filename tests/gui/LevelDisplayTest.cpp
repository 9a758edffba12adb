// The level display as the document draws it from buffers: a tone's level
// through each weighting as the standard's curve says, Leq and the maximum
// since Play, the readings kept while another display is on, a calibration
// shown as dB SPL, and the number a third of the view's height.
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "ScriptedDocument.h"
#include "analysis/FrequencyWeighting.h"
#include "display/DisplayRegistry.h"
#include "display/level/LevelDisplay.h"
#include "display/level/LevelFrame.h"
#include "view/DisplayDescription.h"

namespace {

using analysis::Weighting;

constexpr double kRate = 44100.0;

// A sine of `hz` at `peak` (16-bit units), `seconds` long.
std::vector<short> Tone(double hz, double peak, double seconds) {
    std::vector<short> out(static_cast<std::size_t>(seconds * kRate));
    for (std::size_t i = 0; i < out.size(); ++i) {
        out[i] = static_cast<short>(std::lround(peak * std::sin(2 * M_PI * hz * i / kRate)));
    }
    return out;
}

std::vector<short> operator+(std::vector<short> a, const std::vector<short>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A sine's RMS level in dBFS at `peak`.
double SineDbfs(double peak) {
    return 20 * std::log10(peak / std::sqrt(2.0) / 32768);
}

class LevelDisplays : public ScriptedDocument {
  protected:
    void SetUp() override {
        ScriptedDocument::SetUp();
        Create();
        level = display::DisplayRegistry::ModeOf("level");
        ASSERT_GE(level, 0);
    }
    void TearDown() override {
        CTonescribeDoc::SetLevelWeighting(Weighting::A, false);
        ScriptedDocument::TearDown();
    }

    // Draws `sound` on the level display (or `mode`) as while recording.
    QImage Show(const std::vector<short>& sound, int mode = -1, int width = 1280,
                int height = 800) {
        doc->ChooseDisplay(mode < 0 ? level : mode);
        doc->m_bRecording = 1;
        QImage picture = RenderEveryBuffer(sound, width, height);
        doc->m_bRecording = 0;
        return picture;
    }

    const display::LevelMeters& Meters() { return doc->Level()->Meters(); }

    int level = -1;
};

// A 1 kHz and a 100 Hz tone at the same level: each weighting reads what
// its curve gives at that frequency (A takes 19.1 dB off 100 Hz, C 0.3 dB,
// Z nothing), to 0.2 dB, Fast and Slow alike once they have settled; the
// description says the chosen one in whole decibels.
TEST_F(LevelDisplays, ATonesLevelIsWhatItsWeightingSays) {
    const struct {
        const char* name;
        double hz;
        Weighting weighting;
        const char* said;
    } rows[] = {
        {"1 kHz, A", 1000, Weighting::A, "-23 decibels A relative to full scale, fast"},
        {"100 Hz, A", 100, Weighting::A, "-42 decibels A relative to full scale, fast"},
        {"100 Hz, C", 100, Weighting::C, "-23 decibels C relative to full scale, fast"},
        {"100 Hz, Z", 100, Weighting::Z, "-23 decibels Z relative to full scale, fast"},
        {"8 kHz, A", 8000, Weighting::A, "-24 decibels A relative to full scale, fast"},
    };
    const double peak = 3277;  // -20 dBFS: its RMS -23.0 dBFS
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        doc.reset();
        Create();
        CTonescribeDoc::SetLevelWeighting(row.weighting, false);
        Show(Tone(row.hz, peak, 6.0));  // Slow settles within 0.02 dB
        const double expected =
            SineDbfs(peak) + analysis::FrequencyWeighting::StandardDb(row.weighting, row.hz);
        for (const bool slow : {false, true}) {
            ASSERT_TRUE(Meters().Level(row.weighting, slow).has_value());
            EXPECT_NEAR(*Meters().Level(row.weighting, slow), expected, 0.2) << slow;
        }
        EXPECT_EQ(DisplayDescription::Describe(*doc).rfind(row.said, 0), 0u)
            << DisplayDescription::Describe(*doc);
    }
}

// Leq and the maximum are since Play: a loud second, then a quiet one,
// give the mean of their energies and the loud one's level; after a Pause
// the next Play measures afresh. A display shown meanwhile (the tuner) does
// not stop the meter.
TEST_F(LevelDisplays, LeqAndMaximumAreSincePlay) {
    const double loud = 6554, quiet = 655;  // -14 and -34 dBFS peaks
    const int tuner = display::DisplayRegistry::ModeOf("tuner");
    Show(Tone(1000, loud, 2.0) + Tone(1000, quiet, 2.0), tuner);
    doc->ChooseDisplay(level);
    const analysis::LevelMeter& a = Meters().Meter(Weighting::A);
    ASSERT_TRUE(a.EquivalentDb() && a.MaximumFastDb());
    // The buffers shown: whole ones, 21 of them; the mean square of their
    // samples, nearly half of each.
    const double energy =
        (std::pow(10, SineDbfs(loud) / 10) + std::pow(10, SineDbfs(quiet) / 10)) / 2;
    EXPECT_NEAR(*a.EquivalentDb(), 10 * std::log10(energy), 0.3);
    EXPECT_NEAR(*a.MaximumFastDb(), SineDbfs(loud), 0.2);
    EXPECT_NEAR(*Meters().Level(Weighting::A, false), SineDbfs(quiet), 0.3);
    EXPECT_GT(Meters().Points(), 300);  // the line holds the seconds the tuner was on

    doc->Level()->Pause();  // the user pauses; the next buffer is a new Play's
    Show(Tone(1000, quiet, 1.0));
    EXPECT_NEAR(*Meters().Meter(Weighting::A).EquivalentDb(), SineDbfs(quiet), 0.5);
    EXPECT_NEAR(*Meters().Meter(Weighting::A).MaximumFastDb(), SineDbfs(quiet), 0.5);
    EXPECT_LT(Meters().Points(), 100);
}

// Calibrated, the level is dB SPL: the reading plus the offset the user's
// known level gave, said without "relative to full scale"; forgotten, it is
// relative again.
TEST_F(LevelDisplays, ACalibrationTurnsTheLevelIntoDecibelsSpl) {
    Show(Tone(1000, 3277, 6.0));
    const std::optional<double> reading = doc->LevelReading();
    ASSERT_TRUE(reading);
    EXPECT_NEAR(*reading, -23.0, 0.2);
    doc->CalibrateLevel(94.0, *reading);
    EXPECT_EQ(DisplayDescription::Describe(*doc).rfind("94 decibels A, fast; equivalent 94", 0), 0u)
        << DisplayDescription::Describe(*doc);
    ASSERT_TRUE(doc->LevelChoice().offsetDb);
    EXPECT_NEAR(*doc->LevelChoice().offsetDb, 94.0 - *reading, 1e-9);
    EXPECT_EQ(doc->LevelChoice().inputName, "What the computer plays");
    doc->ForgetLevelCalibration();
    EXPECT_FALSE(doc->LevelChoice().offsetDb);
    EXPECT_NE(DisplayDescription::Describe(*doc).find("relative to full scale"), std::string::npos);
}

// Before anything and in silence it says so; nothing drawn is a level.
TEST_F(LevelDisplays, NothingAndSilenceAreSaidPlainly) {
    doc->ChooseDisplay(level);
    EXPECT_EQ(DisplayDescription::Describe(*doc), "Nothing recorded yet, paused");
    Show(std::vector<short>(44100, 0));
    EXPECT_EQ(DisplayDescription::Describe(*doc), "Silence, paused");
    EXPECT_FALSE(doc->LevelReading());
}

// The reading is very large, as the tuner's note: its digits stand a third
// of the view's height, in a wide view and a 4:3 one; the caption names the
// display.
TEST_F(LevelDisplays, TheReadingIsAThirdOfTheViewsHeight) {
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{1024, 768}}) {
        const QImage picture = Show(Tone(1000, 3277, 1.0), -1, width, height);
        int top = height, bottom = 0;
        const LevelLayout layout = LevelLayout::Of(CRect(0, 0, width, height));
        for (int y = layout.number.top; y < layout.number.bottom; ++y) {
            for (int x = 0; x < width; ++x) {
                if ((picture.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
            }
        }
        EXPECT_GE(bottom - top + 1, height / 3) << width << "x" << height;
    }
    EXPECT_EQ(doc->GetTitle(), "Level");
}

// The picture README.md shows (docs/images/make-display-examples.sh):
// a 1 kHz tone, then louder, then a 100 Hz one at that level, on the
// A-weighted meter, calibrated as if 0 dBFS were 110 dB SPL.
TEST_F(LevelDisplays, TheExamplePicture) {
    Show(Tone(1000, 1000, 3.0) + Tone(1000, 3277, 3.0) + Tone(100, 3277, 3.0));
    doc->CalibrateLevel(110.0 + *doc->LevelReading(), *doc->LevelReading());
    doc->m_bRecording = 1;
    const QImage picture = RenderEveryBuffer(Tone(100, 3277, 0.2), 1200, 675);
    doc->m_bRecording = 0;
    EXPECT_EQ(DisplayDescription::Describe(*doc).rfind("68 decibels A, fast", 0), 0u)
        << DisplayDescription::Describe(*doc);
    if (const char* folder = std::getenv("TONESCRIBE_EXAMPLE_PICTURES")) {
        EXPECT_TRUE(picture.save(QString("%1/level-example.png").arg(folder)));
    }
}

}  // namespace
