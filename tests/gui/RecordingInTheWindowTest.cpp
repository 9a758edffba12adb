// A recording played through the window, on the virtual sound card: opened
// as the document, it plays at once and the window is handed the file's own
// 4096-sample buffers (the analyser's); the caption names it; Pause holds
// its place and Play goes on from there; Home goes back to its start; at
// its end it stops on the last buffer, or starts again with Loop; Close
// returns to recording what the computer hears; a file that is not a
// recording is said and changes nothing.
#include "ApplicationFixture.h"
#include "Signals.h"
#include "WavFile.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <sndfile.h>

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

#include "display/DisplayRegistry.h"
#include "platform/winmm/AudioSystem.h"
#include "platform/winmm/recording/RecordingBackend.h"
#include "view/DisplayDescription.h"

namespace {

using testsignals::Numbered;

namespace fs = std::filesystem;

class RecordingInTheWindow : public Application {
  protected:
    void SetUp() override {
        Application::SetUp();
        folder = fs::temp_directory_path() / ("tonescribe-recording-" + std::to_string(getpid()));
        fs::create_directories(folder);
    }
    void TearDown() override {
        Application::TearDown();
        fs::remove_all(folder);
    }

    // 16-bit mono 44100 Hz samples as a WAV file.
    std::string Wav(const std::string& name, const std::vector<short>& samples) {
        const std::string path = (folder / name).string();
        wavfile::WriteMono16(path, samples);
        return path;
    }

    bool Open(const std::string& path) {
        theApp.SetFileDialogHook([path](CString& chosen) {
            chosen = path;
            return true;
        });
        AfxDeliverCommand(view, ID_FILE_OPEN);
        theApp.SetFileDialogHook({});
        return doc->RecordingOpen();
    }

    RecordingBackend* Recording() {
        return dynamic_cast<RecordingBackend*>(&AudioSystem::Instance().Backend());
    }

    fs::path folder;
};

// Opened with Ctrl+O's command, it plays at once; the buffers drawn are the
// file's, from its first sample, in whole 4096-sample buffers, and the
// caption names the file before the display.
TEST_F(RecordingInTheWindow, PlaysTheFilesOwnBuffersAndNamesItInTheCaption) {
    const std::vector<short> file = Numbered(4096 * 30);
    ASSERT_TRUE(Open(Wav("numbers.wav", file)));
    EXPECT_EQ(frame->GetWindowText(), "numbers.wav - Oscilloscope - Tonescribe");
    EXPECT_EQ(doc->m_bRecording, 1);
    ASSERT_TRUE(Drawn(5));
    const std::vector<short> kept = doc->m_recentSound.Samples();
    ASSERT_GE(kept.size(), 5u * 4096);
    EXPECT_TRUE(std::equal(kept.begin(), kept.end(), file.begin())) << "not the file's start";
    EXPECT_EQ(doc->m_lastBuffer[0] % 4096, 0) << "a buffer starts on the file's boundary";
    AfxDeliverCommand(frame, ID_FOURIER_TRANSFORM);
    EXPECT_EQ(frame->GetWindowText(), "numbers.wav - Fourier Transform - Tonescribe");
    EXPECT_TRUE(boxes.empty());
}

// Pause holds the place; Play goes on from the buffer after the last one
// drawn; Home goes back to the start.
TEST_F(RecordingInTheWindow, PauseHoldsItsPlaceAndHomeGoesBackToTheStart) {
    ASSERT_TRUE(Open(Wav("numbers.wav", Numbered(4096 * 40))));
    ASSERT_TRUE(Drawn(4));
    AfxDeliverCommand(frame, ID_PLAY_PAUSE);
    ASSERT_EQ(doc->m_bRecording, 0);
    const int last = doc->m_lastBuffer[0];
    RunFor(400);
    EXPECT_EQ(doc->m_lastBuffer[0], last) << "paused, the picture stays";
    AfxDeliverCommand(frame, ID_PLAY_PAUSE);
    ASSERT_TRUE(Drawn(1));
    EXPECT_EQ(doc->m_lastBuffer[0], (last + 4096) % 30000) << "on from the next buffer";
    Key(Qt::Key_Home);
    ASSERT_TRUE(Drawn(1));
    EXPECT_EQ(doc->m_lastBuffer[0], 0);
}

// At the end it stops on the last whole buffer; Play plays it again from
// the start. With Loop, it goes round.
TEST_F(RecordingInTheWindow, StopsAtItsEndOrLoops) {
    ASSERT_TRUE(Open(Wav("short.wav", Numbered(4096 * 4 + 1000))));
    EXPECT_TRUE(RunUntil([this] { return doc->m_bRecording == 0; }, 3000)) << "did not stop";
    EXPECT_EQ(doc->m_lastBuffer[0], 4096 * 3);
    AfxDeliverCommand(frame, ID_PLAY_PAUSE);
    ASSERT_TRUE(Drawn(1));
    EXPECT_EQ(doc->m_lastBuffer[0], 0);
    AfxDeliverCommand(view, ID_RECORDING_LOOP);
    EXPECT_TRUE(doc->RecordingLoop());
    ASSERT_TRUE(Drawn(6));
    EXPECT_EQ(doc->m_bRecording, 1) << "looping, it plays on";
    AfxDeliverCommand(view, ID_RECORDING_LOOP);
}

// Close returns to recording what the computer hears (the tone on the
// card), with the display's caption alone.
TEST_F(RecordingInTheWindow, CloseReturnsToRecordingWhatTheComputerHears) {
    ASSERT_TRUE(Open(Wav("numbers.wav", Numbered(4096 * 40))));
    ASSERT_TRUE(Drawn(2));
    AfxDeliverCommand(view, ID_RECORDING_CLOSE);
    EXPECT_FALSE(doc->RecordingOpen());
    EXPECT_EQ(Recording(), nullptr);
    EXPECT_EQ(frame->GetWindowText(), "Oscilloscope - Tonescribe");
    EXPECT_EQ(doc->m_bRecording, 1);
    Key(Qt::Key_Right);  // the tone, recorded from the card again
    EXPECT_TRUE(RunUntil([] { return std::abs(g_lastFrequency - 230) < 11; }, 4000))
        << g_lastFrequency;
}

// While a file plays it is the level meter's input: the calibration of the
// input recorded before does not apply to it (a file's gain is its own), a
// calibration made on it is kept under its name, and Close brings the
// input's own back.
TEST_F(RecordingInTheWindow, AFileIsItsOwnInputForTheLevelsCalibration) {
    doc->CalibrateLevel(94.0, -20.0);
    ASSERT_EQ(doc->LevelChoice().offsetDb, 114.0);
    const std::string path = Wav("tone.wav", Numbered(4096 * 40));
    ASSERT_TRUE(Open(path));
    EXPECT_FALSE(doc->LevelChoice().offsetDb) << "the input's calibration, on a file";
    EXPECT_EQ(doc->LevelChoice().inputName, "tone.wav");
    doc->CalibrateLevel(80.0, -30.0);
    AfxDeliverCommand(view, ID_RECORDING_CLOSE);
    EXPECT_EQ(doc->LevelChoice().offsetDb, 114.0);
    ASSERT_TRUE(Open(path));
    EXPECT_EQ(doc->LevelChoice().offsetDb, 110.0) << "the file's calibration, kept";
    EXPECT_EQ(doc->LevelChoice().inputName, "tone.wav");
    doc->ForgetLevelCalibration();
    AfxDeliverCommand(view, ID_RECORDING_CLOSE);
    doc->ForgetLevelCalibration();
}

// A file dropped on the window plays, as one opened: the desktop's drop of
// a file from the file manager.
TEST_F(RecordingInTheWindow, AFileDroppedOnTheWindowPlays) {
    const std::string path = Wav("dropped.wav", Numbered(4096 * 20));
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QString::fromStdString(path))});
    QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(frame->Widget(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(frame->Widget(), &drop);
    EXPECT_TRUE(RunUntil([this] { return doc->RecordingOpen(); }, 2000));
    EXPECT_EQ(frame->GetWindowText(), "dropped.wav - Oscilloscope - Tonescribe");
    ASSERT_TRUE(Drawn(2));
    EXPECT_EQ(doc->m_recentSound.Samples().front(), 0);
    // The screen reader hears the file and the place in it.
    RunFor(1100);
    const std::string said = DisplayDescription::Describe(*doc);
    EXPECT_NE(said.find("; dropped.wav at 0:0"), std::string::npos) << said;
    EXPECT_NE(said.find(" of 0:01"), std::string::npos) << said;
}

// The window's buffers of a file are the analyser's: the tuner, measuring
// each buffer as it is drawn, has the note and pitch tonescribe-analyse
// prints for the same buffer, for every whole buffer of a melody. And
// Ctrl+S's sound is the part of the file played.
TEST_F(RecordingInTheWindow, ItsBuffersAreTheAnalysersAndSaveKeepsWhatWasPlayed) {
    std::vector<short> melody;
    for (const double hz : {261.63, 329.63, 392.0, 0.0, 440.0}) {
        for (int i = 0; i < 44100 * 6 / 10; ++i) {
            const double t = i / 44100.0;
            melody.push_back(static_cast<short>(std::lround(
                hz > 0 ? 6000 * (std::sin(2 * M_PI * hz * t) + 0.4 * std::sin(4 * M_PI * hz * t))
                       : 0.0)));
        }
    }
    const std::string path = Wav("melody.wav", melody);
    doc->ChooseDisplay(display::DisplayRegistry::ModeOf("tuner"));
    ASSERT_TRUE(Open(path));
    std::vector<std::string> window;
    long long seen = 0;
    RunUntil(
        [&] {
            if (doc->m_nBuffersShown != seen) {
                EXPECT_EQ(doc->m_nBuffersShown, seen + 1) << "a buffer went by unseen";
                seen = doc->m_nBuffersShown;
                const analysis::FrameMeasures& m = doc->MeasureShown();
                char pitch[32] = "";
                if (m.pitchHz) {
                    std::snprintf(pitch, sizeof pitch, "%.3f", *m.pitchHz);
                }
                window.push_back(m.note + " " + pitch);
            }
            return doc->m_bRecording == 0;
        },
        8000);

    const std::string csv = (folder / "melody.csv").string();
    const std::string run =
        std::string(TONESCRIBE_ANALYSE_EXE) + " --format csv '" + path + "' > '" + csv + "'";
    ASSERT_EQ(std::system(run.c_str()), 0) << run;
    std::ifstream rows(csv);
    std::string line;
    std::getline(rows, line);  // the header
    std::vector<std::string> analyser;
    while (std::getline(rows, line)) {
        std::vector<std::string> fields;
        std::stringstream split(line);
        for (std::string f; std::getline(split, f, ',');) {
            fields.push_back(f);
        }
        if (fields.size() > 11 && fields[2] == "4096") {
            analyser.push_back(fields[11] + " " + fields[10]);
        }
    }
    ASSERT_EQ(window.size(), analyser.size());
    EXPECT_EQ(window, analyser);

    // What Save writes is what was played: the file's first whole buffers.
    const std::vector<short> kept = doc->m_recentSound.Samples();
    ASSERT_EQ(kept.size(), analyser.size() * 4096);
    EXPECT_TRUE(std::equal(kept.begin(), kept.end(), melody.begin()));
}

// The place in the file ("0:01 / 0:01") stands where the display draws
// nothing else: the tuner's and the level meter's top left corner, the
// spectrogram's heading, the Fourier display's bottom left corner; it is
// gone once the recording is closed.
TEST_F(RecordingInTheWindow, ThePlaceStandsWhereTheDisplayHasRoom) {
    const auto lit = [this](double left, double top, double right, double bottom) {
        const QImage picture = *doc->m_bmpBack.Image();
        int count = 0;
        for (int y = static_cast<int>(top * picture.height());
             y < static_cast<int>(bottom * picture.height()); ++y) {
            for (int x = static_cast<int>(left * picture.width());
                 x < static_cast<int>(right * picture.width()); ++x) {
                count += (picture.pixel(x, y) & 0xFFFFFF) != 0;
            }
        }
        return count;
    };
    const struct {
        const char* display;
        double left, top, right, bottom;  // where the place stands, in shares of the view
    } rows[] = {{"tuner", 0, 0, 0.3, 0.08},
                {"level", 0, 0, 0.3, 0.06},
                {"fourier", 0, 0.95, 0.2, 1.0},
                {"spectrogram", 0.1, 0, 0.4, 0.04}};
    ASSERT_TRUE(Open(Wav("numbers.wav", std::vector<short>(4096 * 60, 0))));
    for (const auto& row : rows) {
        SCOPED_TRACE(row.display);
        doc->ChooseDisplay(display::DisplayRegistry::ModeOf(row.display));
        ASSERT_TRUE(Drawn(2));
        EXPECT_GT(lit(row.left, row.top, row.right, row.bottom), 20);
    }
    AfxDeliverCommand(view, ID_RECORDING_CLOSE);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.display);
        doc->ChooseDisplay(display::DisplayRegistry::ModeOf(row.display));
        ASSERT_TRUE(Drawn(2));
        EXPECT_EQ(lit(row.left, row.top, row.right, row.bottom), 0);
    }
}

// What is not a recording: one message naming the file, and the window as
// it was (no recording, the same caption).
// A file damaged part way (a FLAC cut in two, as a copy that stopped) plays
// the whole buffers before the damage, said once, and stops there; damage
// before a buffer's worth is a file that cannot be opened.
TEST_F(RecordingInTheWindow, AFileDamagedPartWayPlaysUpToTheDamageAndSaysSo) {
    const auto flac = [this](const std::string& name, int samples, double keep) {
        const std::string path = (folder / name).string();
        SF_INFO info{};
        info.samplerate = 44100;
        info.channels = 1;
        info.format = SF_FORMAT_FLAC | SF_FORMAT_PCM_16;
        SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
        EXPECT_NE(file, nullptr) << sf_strerror(nullptr);
        const std::vector<short> v = Numbered(samples);
        sf_writef_short(file, v.data(), static_cast<sf_count_t>(v.size()));
        sf_close(file);
        fs::resize_file(
            path, static_cast<std::uintmax_t>(static_cast<double>(fs::file_size(path)) * keep));
        return path;
    };
    const std::string cut = flac("cut.flac", 4096 * 40, 0.5);
    ASSERT_TRUE(Open(cut));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("Only the first 0:0"), std::string::npos) << boxes[0];
    EXPECT_NE(boxes[0].find("cut.flac"), std::string::npos) << boxes[0];
    EXPECT_NE(boxes[0].find("cannot be read to the end"), std::string::npos) << boxes[0];
    boxes.clear();
    const long long played = Recording()->PlayedLength();
    EXPECT_GE(played, 4096 * 10);
    EXPECT_LT(played, 4096 * 40);
    EXPECT_EQ(frame->GetWindowText(), "cut.flac - Oscilloscope - Tonescribe");
    EXPECT_TRUE(RunUntil([this] { return doc->m_bRecording == 0; }, 8000)) << "did not stop";
    EXPECT_EQ(Recording()->Position(), played);
    AfxDeliverCommand(view, ID_RECORDING_CLOSE);

    EXPECT_FALSE(Open(flac("early.flac", 4096 * 40, 0.01)));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("Cannot open"), std::string::npos) << boxes[0];
    boxes.clear();
}

TEST_F(RecordingInTheWindow, WhatIsNotARecordingIsSaidAndChangesNothing) {
    const std::string text = (folder / "notes.txt").string();
    std::ofstream(text) << "not a sound";
    const struct {
        const char* name;
        std::string path;
        const char* said;
    } rows[] = {{"text", text, "not an audio file"},
                {"missing", (folder / "gone.wav").string(), ""},
                {"folder", folder.string(), "folder"},
                {"empty", Wav("empty.wav", {}), "no audio"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        boxes.clear();
        EXPECT_FALSE(Open(row.path));
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_NE(boxes[0].find(row.path), std::string::npos) << boxes[0];
        EXPECT_NE(boxes[0].find(row.said), std::string::npos) << boxes[0];
        EXPECT_EQ(frame->GetWindowText(), "Oscilloscope - Tonescribe");
    }
    boxes.clear();
}

}  // namespace
