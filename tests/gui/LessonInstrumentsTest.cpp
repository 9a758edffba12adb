// The lesson's instruments in the running window, on the virtual sound card
// (which records what the generator plays): the level meter's calibration,
// kept for the input it was made on and forgotten as asked; the tone's
// voices, beats and typed frequency as the card records them, chosen from
// the context menu and kept for the next start; and the specified cosine
// exactly as it was while nothing else is chosen.
#include "ApplicationFixture.h"
#include "SoundMeasures.h"

#include <cmath>
#include <numbers>
#include <optional>

#include "audio/ToneGenerator.h"
#include "audio/Voice.h"
#include "display/DisplayRegistry.h"
#include "platform/framework/CNumberDialog.h"
#include "platform/winmm/InputChoice.h"

namespace {

using soundmeasures::LastAmplitude;

class LessonInstruments : public Application {
  protected:
    void TearDown() override {
        CNumberDialog::SetHook({});
        AudioSystem::Instance().SetInputChoice(InputChoice::Playback());
        CTonescribeDoc::KeepVoice({});
        CTonescribeDoc::SetVoice({});
        CTonescribeDoc::SetLevelWeighting(analysis::Weighting::A, false);
        CTonescribeDoc::KeepLevelWeighting();
        Application::TearDown();
    }

    // The user answers the next number dialogs with `value` (or cancels).
    void Answer(std::optional<double> value) {
        CNumberDialog::SetHook([this, value](CNumberDialog& dialog) {
            asked.push_back(dialog.Prompt().str());
            if (!value) {
                return IDCANCEL;
            }
            dialog.SetValue(*value);
            return IDOK;
        });
    }

    // Play, and `seconds` of sound recorded.
    void Record(double seconds) {
        if (!doc->m_bRecording) {
            AfxDeliverCommand(frame, ID_PLAY_PAUSE);
        }
        ASSERT_TRUE(Drawn(static_cast<long long>(seconds * 44100 / 4096) + 2, 10000));
    }

    std::vector<std::string> asked;
};

// Calibrated while the tone plays, the meter reads the level typed, says it
// is calibrated for that input, and keeps it for that input alone: another
// input is relative to full scale, and coming back (or the next start)
// finds the calibration again until it is forgotten. With nothing to read
// yet, calibrating says so and asks nothing.
TEST_F(LessonInstruments, ACalibrationIsKeptForItsInputUntilForgotten) {
    doc->ChooseDisplay(display::DisplayRegistry::ModeOf("level"));
    AfxDeliverCommand(view, ID_LEVEL_CALIBRATE);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("no level to calibrate from"), std::string::npos) << boxes[0];
    boxes.clear();
    EXPECT_TRUE(asked.empty());

    Key(Qt::Key_Right);  // the tone on
    ASSERT_NO_FATAL_FAILURE(Record(2.0));
    Answer(94.0);
    AfxDeliverCommand(view, ID_LEVEL_CALIBRATE);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_NE(asked[0].find("from What the computer plays"), std::string::npos) << asked[0];
    EXPECT_NE(asked[0].find("dB(A) FS"), std::string::npos) << asked[0];
    ASSERT_NO_FATAL_FAILURE(Record(0.5));
    std::string said = doc->DescribeShown();
    EXPECT_EQ(said.rfind("94 decibels A, fast", 0), 0u) << said;
    EXPECT_EQ(doc->LevelChoice().inputName, "What the computer plays");
    EXPECT_FALSE(
        theApp.GetProfileString(CTonescribeDoc::kCalibrationSection, "playback").IsEmpty());

    AudioSystem::Instance().SetInputChoice(InputChoice::Microphone());
    EXPECT_FALSE(doc->LevelChoice().offsetDb) << "another input's calibration";
    AudioSystem::Instance().SetInputChoice(InputChoice::Named("alsa_input.usb-Mic/1"));
    EXPECT_FALSE(doc->LevelChoice().offsetDb);
    AudioSystem::Instance().SetInputChoice(InputChoice::Playback());
    ASSERT_TRUE(doc->LevelChoice().offsetDb);

    Application::TearDown();
    SetUp();
    ASSERT_TRUE(doc->LevelChoice().offsetDb) << "kept for the next start";
    AfxDeliverCommand(view, ID_LEVEL_FORGET);
    EXPECT_FALSE(doc->LevelChoice().offsetDb);
    EXPECT_TRUE(theApp.GetProfileString(CTonescribeDoc::kCalibrationSection, "playback").IsEmpty());
}

// The specified cosine is what plays while nothing else is chosen: its
// buffer the cosine of the keys' frequency, byte for byte, and no second
// output opened. A square chosen from the menu plays instead (the cosine
// silent), its odd partials at 1/3, 1/5, 1/7 of the fundamental and no
// even ones in what the card records; the sine again brings the cosine
// back. The choice is kept for the next start.
TEST_F(LessonInstruments, TheVoicesPlayInsteadOfTheCosineOnlyWhenChosen) {
    Key(Qt::Key_Right);  // 230 Hz
    std::vector<BYTE> expected(kToneBufferBytes);
    const float step = static_cast<float>((2 * 230) * 3.1416 / 44100);
    for (int i = 0; i < kToneBufferBytes; ++i) {
        const float angle = static_cast<float>(static_cast<double>(i) * step + 0.0f);
        expected[static_cast<std::size_t>(i)] = static_cast<BYTE>(
            static_cast<int>(127 + doc->m_nGenVolume * std::cos(static_cast<double>(angle))));
    }
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), g_toneBuffer));
    EXPECT_FALSE(doc->m_voiceOutput.Open());

    doc->SetToneHz(1000);
    AfxDeliverCommand(view, ID_TONE_VOICE_FIRST + static_cast<unsigned>(audio::Waveform::kSquare));
    EXPECT_EQ(CTonescribeDoc::Voice().waveform, audio::Waveform::kSquare);
    EXPECT_TRUE(doc->m_voiceOutput.Playing());
    ASSERT_NO_FATAL_FAILURE(Record(1.5));
    const std::vector<short> heard = doc->m_recentSound.Samples();
    ASSERT_GE(heard.size(), 44100u);
    const double first = LastAmplitude(heard, 1000, 44100);
    EXPECT_GT(first, 1000);
    for (const int n : {3, 5, 7}) {
        EXPECT_NEAR(20 * std::log10(LastAmplitude(heard, 1000.0 * n, 44100) / first),
                    20 * std::log10(1.0 / n), 0.5)
            << n;
    }
    for (const int n : {2, 4, 6}) {
        EXPECT_LT(20 * std::log10(LastAmplitude(heard, 1000.0 * n, 44100) / first), -40) << n;
    }
    EXPECT_EQ(theApp.GetProfileString(CTonescribeDoc::kToneSection, CTonescribeDoc::kVoiceEntry),
              "square");

    AfxDeliverCommand(view, ID_TONE_VOICE_FIRST + static_cast<unsigned>(audio::Waveform::kSine));
    EXPECT_FALSE(doc->m_voiceOutput.Playing());
    EXPECT_FALSE(doc->UsesVoiceOutput());

    Application::TearDown();
    CTonescribeDoc::SetVoice({});
    theApp.m_waveformOption = audio::Waveform::kTriangle;
    SetUp();
    theApp.m_waveformOption.reset();
    EXPECT_EQ(CTonescribeDoc::Voice().waveform, audio::Waveform::kTriangle);
}

// Beats: the menu's 2 Hz adds a second tone 2 Hz above the first, and the
// recorded envelope swells and dies away twice a second.
TEST_F(LessonInstruments, TwoTonesTwoHertzApartBeatTwiceASecond) {
    doc->SetToneHz(440);
    // The menu's items as it lists them: none, 1, 2, 3, 5 Hz.
    QMenu* menu = OpenContextMenu(40);
    ASSERT_NE(menu, nullptr);
    menu->close();
    AfxDeliverCommand(view, ID_TONE_BEATS_FIRST + 2);
    EXPECT_EQ(CTonescribeDoc::Voice().beatsHz, 2.0);
    ASSERT_NO_FATAL_FAILURE(Record(3.0));
    const std::vector<short> heard = doc->m_recentSound.Samples();
    ASSERT_GE(heard.size(), 2u * 44100);
    const int dips = soundmeasures::EnvelopeDips(heard, 2 * 44100);
    EXPECT_GE(dips, 3);  // in 2 s at 2 Hz: 4, one perhaps cut at an end
    EXPECT_LE(dips, 5);
    EXPECT_NEAR(LastAmplitude(heard, 442, 2 * 44100), LastAmplitude(heard, 440, 2 * 44100),
                0.1 * LastAmplitude(heard, 440, 2 * 44100));
}

// "Tone frequency…": 261.6 Hz typed plays C4 (the tuner names it), the
// arrows step from there as they always step, and Cancel changes nothing.
TEST_F(LessonInstruments, ATypedFrequencyPlaysAndTheKeysStepFromIt) {
    doc->ChooseDisplay(display::DisplayRegistry::ModeOf("tuner"));
    Answer(261.6);
    AfxDeliverCommand(view, ID_TONE_FREQUENCY);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(doc->m_bGeneratorOn, 1);
    EXPECT_DOUBLE_EQ(doc->ToneHz(), 261.6);
    ASSERT_NO_FATAL_FAILURE(Record(1.5));
    const std::string said = doc->DescribeShown();
    EXPECT_EQ(said.rfind("C4, ", 0), 0u) << said;
    EXPECT_NE(said.find("261.6 Hz"), std::string::npos) << said;
    Key(Qt::Key_Right);
    EXPECT_DOUBLE_EQ(doc->ToneHz(), 271.6);
    Key(Qt::Key_Left);
    Key(Qt::Key_Left);
    EXPECT_DOUBLE_EQ(doc->ToneHz(), 261.6);
    Answer(std::nullopt);
    AfxDeliverCommand(view, ID_TONE_FREQUENCY);
    EXPECT_DOUBLE_EQ(doc->ToneHz(), 261.6);
    doc->SetToneHz(440);
    EXPECT_FALSE(doc->UsesVoiceOutput()) << "a whole number of hertz is the cosine's again";
}

}  // namespace
