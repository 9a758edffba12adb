// The whole application on a private PulseAudio server: the tone generator's
// output is recorded from the playback mix and read out on the oscilloscope,
// and the application rides out a server that crashes, restarts or hangs.
#include <gtest/gtest.h>

#include <QAction>
#include <QElapsedTimer>
#include <QTest>
#include <cmath>
#include <functional>

#include "EventLoop.h"
#include "PulseServer.h"
#include "app/CMainFrame.h"
#include "app/CTonescribeApp.h"
#include "app/Resource.h"
#include "display/OscilloscopeReadout.h"
#include "doc/CTonescribeDoc.h"
#include "platform/framework/AfxMessageBox.h"
#include "platform/winmm/AudioSystem.h"
#include "platform/winmm/pulse/PulseBackend.h"
#include "platform/winmm/virtual/VirtualSoundCard.h"
#include "res/TonescribeResources.h"
#include "view/CTonescribeView.h"

namespace {

using testloop::RunUntil;

constexpr const char* kNoSource = "Error unable to set recording WAVEOUT device";

class ApplicationOnPulse : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string why;
        ASSERT_TRUE(server.Start(why)) << why;
        AudioSystem::Instance().Use(nullptr);  // choose as the application does at start-up
        RegisterTonescribeResources();
        AfxSetMessageBoxHook([this](const CString& text, UINT) {
            boxes.push_back(text.str());
            return IDOK;
        });
        g_lastFrequency = 0;
        char name[] = "tonescribe";
        char* argv[] = {name};
        AfxWinInit(&theApp, 1, argv);
        ASSERT_TRUE(theApp.InitInstance());
        ASSERT_STREQ(AudioSystem::Instance().Backend().Name(), "PulseAudio");
        frame = dynamic_cast<CMainFrame*>(theApp.m_pMainWnd);
        view = theApp.m_pView;
        doc = view->GetDocument();
    }

    void TearDown() override {
        if (frame != nullptr) {
            AfxDeliverCommand(frame, ID_APP_EXIT);
            theApp.ExitInstance();
        }
        AfxSetMessageBoxHook({});
        AudioSystem::Instance().Use(
            std::make_unique<VirtualSoundCard>(VirtualSoundCard::Clock::Manual));
    }

    PulseBackend& Pulse() { return static_cast<PulseBackend&>(AudioSystem::Instance().Backend()); }

    // The tone on at 230 Hz, loud enough to read out.
    void ToneOn() {
        QTest::keyClick(view->Widget(), Qt::Key_Right);
        for (int i = 0; i < 20; ++i) {
            QTest::keyClick(view->Widget(), Qt::Key_Up);
        }
    }

    // Presses Play and says how long the user interface was held, in ms.
    qint64 PressPlay() {
        QElapsedTimer held;
        held.start();
        frame->m_wndToolBar.Buttons().at(0)->trigger();
        return held.elapsed();
    }

    // Waits for a fresh read-out of the tone; the idle null sink's monitor
    // can take two seconds to start.
    bool ReadsOutTheTone(int timeoutMs = 8000) {
        g_lastFrequency = 0;
        return RunUntil([] { return std::abs(g_lastFrequency - 230) < 44100.0 / 4096; }, timeoutMs);
    }

    PulseServer server;
    std::vector<std::string> boxes;
    CMainFrame* frame = nullptr;
    CTonescribeView* view = nullptr;
    CTonescribeDoc* doc = nullptr;
};

TEST_F(ApplicationOnPulse, PlaysRecordsAndReadsOutTheTone) {
    ToneOn();
    PressPlay();
    ASSERT_EQ(doc->m_bRecording, 1) << (boxes.empty() ? "" : boxes[0]) << server.Log();
    EXPECT_EQ(Pulse().CaptureSource(), "test_sink.monitor");
    EXPECT_TRUE(ReadsOutTheTone()) << "read-out " << g_lastFrequency;
    EXPECT_TRUE(boxes.empty());
}

// The server crashes while recording and a new one starts where the old one
// was: Play records from it, and the tone, switched on all along, is heard
// on it; nothing needs Tonescribe to be started again.
TEST_F(ApplicationOnPulse, ARestartedServerIsFoundAgain) {
    ToneOn();
    PressPlay();
    ASSERT_TRUE(ReadsOutTheTone()) << server.Log();
    const int connections = Pulse().Connections();

    server.Kill();
    // While no server answers, the watchdog's restart fails as it always has.
    EXPECT_TRUE(RunUntil([this] { return doc->m_bRecording == 0; }, 4000));
    EXPECT_EQ(boxes, std::vector<std::string>{kNoSource});
    EXPECT_LT(PressPlay(), 500);
    EXPECT_EQ(doc->m_bRecording, 0);

    std::string why;
    ASSERT_TRUE(server.Restart(why)) << why;
    QElapsedTimer sinceStart;
    sinceStart.start();
    EXPECT_TRUE(RunUntil([this] { return Pulse().Alive(); }, 2000));
    RecordProperty("reconnect_ms", static_cast<int>(sinceStart.elapsed()));
    EXPECT_GT(Pulse().Connections(), connections);
    PressPlay();
    EXPECT_EQ(doc->m_bRecording, 1) << boxes.back();
    EXPECT_LT(sinceStart.elapsed(), 2000);
    EXPECT_TRUE(ReadsOutTheTone()) << "read-out " << g_lastFrequency << server.Log();
}

// A bounce shorter than the watchdog's patience: recording goes on by
// itself, and no message is shown.
TEST_F(ApplicationOnPulse, AShortBounceWhileRecordingResumesSilently) {
    ToneOn();
    PressPlay();
    ASSERT_TRUE(ReadsOutTheTone()) << server.Log();

    std::string why;
    ASSERT_TRUE(server.Restart(why)) << why;
    EXPECT_TRUE(ReadsOutTheTone()) << "read-out " << g_lastFrequency << server.Log();
    EXPECT_EQ(doc->m_bRecording, 1);
    EXPECT_TRUE(boxes.empty()) << boxes.front();
}

// A server that stops answering (SIGSTOP) holds the window for less than
// half a second per press; once it answers again, so does Play.
TEST_F(ApplicationOnPulse, AHungServerNeverFreezesTheWindow) {
    ToneOn();
    PressPlay();
    ASSERT_TRUE(ReadsOutTheTone()) << server.Log();

    server.Pause();
    const qint64 stop = PressPlay();
    RecordProperty("stop_ms", static_cast<int>(stop));
    EXPECT_LT(stop, 500);
    EXPECT_EQ(doc->m_bRecording, 0);
    const qint64 play = PressPlay();
    RecordProperty("play_ms", static_cast<int>(play));
    EXPECT_LT(play, 500);
    EXPECT_EQ(doc->m_bRecording, 0);
    EXPECT_EQ(boxes, std::vector<std::string>{kNoSource});

    server.Resume();
    EXPECT_TRUE(RunUntil(
        [this] {
            if (doc->m_bRecording == 0) {
                EXPECT_LT(PressPlay(), 500);
            }
            return doc->m_bRecording == 1;
        },
        4000));
    EXPECT_TRUE(ReadsOutTheTone()) << "read-out " << g_lastFrequency << server.Log();
}

}  // namespace
