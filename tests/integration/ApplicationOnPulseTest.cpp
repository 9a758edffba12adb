// The whole application on a private sound server, PulseAudio and PipeWire
// alike: the tone generator's output is recorded from the playback mix and
// read out on the oscilloscope, and the application rides out a server that
// crashes, restarts or hangs.
#include <gtest/gtest.h>

#include <unistd.h>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QMenu>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <thread>
#include <vector>

#include "EventLoop.h"
#include "MonitorRecording.h"
#include "RunCommand.h"
#include "Signals.h"
#include "SoundMeasures.h"
#include "SoundServer.h"
#include "TemporaryFolder.h"
#include "WavFile.h"
#include "app/CMainFrame.h"
#include "app/CTonescribeApp.h"
#include "display/oscilloscope/OscilloscopeReadout.h"
#include "document/CTonescribeDoc.h"
#include "platform/framework/AfxMessageBox.h"
#include "platform/winmm/AudioSystem.h"
#include "platform/winmm/pulse/PulseBackend.h"
#include "platform/winmm/pulse/PulseConnection.h"
#include "platform/winmm/virtual/VirtualSoundCard.h"
#include "res/Resource.h"
#include "res/TonescribeResources.h"
#include "view/CTonescribeView.h"

namespace {

using testloop::RunFor;
using testloop::RunUntil;

constexpr const char* kNoSource = "Error unable to set recording WAVEOUT device";

class ApplicationOnPulse : public ::testing::TestWithParam<ServerKind> {
  protected:
    void SetUp() override {
        StartServer();
        ASSERT_NO_FATAL_FAILURE(Launch(""));
    }

    void TearDown() override {
        Quit();
        AfxSetMessageBoxHook({});
        AudioSystem::Instance().Use(
            std::make_unique<VirtualSoundCard>(VirtualSoundCard::Clock::Manual));
    }

    void StartServer() {
        QSettings("Quillmere", "Tonescribe").clear();  // no choice from an earlier test
        std::string why;
        ASSERT_TRUE(server.Start(why)) << why;
    }

    // Starts the application as `tonescribe [--input INPUT]` would.
    void Launch(const char* input) {
        AudioSystem::Instance().Use(nullptr);  // choose as the application does at start-up
        RegisterTonescribeResources();
        AfxSetMessageBoxHook([this](const CString& text, UINT) {
            boxes.push_back(text.str());
            return IDOK;
        });
        g_lastFrequency = 0;
        theApp.m_strInputOption = input;
        char name[] = "tonescribe";
        char* argv[] = {name};
        AfxWinInit(&theApp, 1, argv);
        ASSERT_TRUE(theApp.InitInstance());
        ASSERT_STREQ(AudioSystem::Instance().Backend().Name(), "PulseAudio");
        frame = dynamic_cast<CMainFrame*>(theApp.m_pMainWnd);
        view = theApp.m_pView;
        doc = view->GetDocument();
    }

    void Quit() {
        if (frame != nullptr) {
            AfxDeliverCommand(frame, ID_APP_EXIT);
            theApp.ExitInstance();
            frame = nullptr;
        }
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

    // Waits for a fresh read-out of `hz` (the tone generator's 230 Hz unless
    // said); the idle null sink's monitor can take two seconds to start.
    // The display's context menu, as a right-click at (x, x) opens it; null
    // when none opened.
    QMenu* OpenContextMenu(int x) {
        QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(x, x),
                                view->Widget()->mapToGlobal(QPoint(x, x)));
        QApplication::sendEvent(view->Widget(), &click);
        return qobject_cast<QMenu*>(QApplication::activePopupWidget());
    }

    bool ReadsOutTheTone(double hz = 230, int timeoutMs = 8000) {
        g_lastFrequency = 0;
        return RunUntil([hz] { return std::abs(g_lastFrequency - hz) < 44100.0 / 4096; },
                        timeoutMs);
    }

    // Waits for the next captured buffer to be drawn.
    bool DrawsABuffer(int timeoutMs) {
        doc->m_nBins = 0;
        return RunUntil([this] { return doc->m_nBins == CTonescribeDoc::kMaxSamples / 2; },
                        timeoutMs);
    }

    std::string StoredInput() const { return theApp.GetProfileString("Sound", "Input").str(); }

    std::unique_ptr<SoundServer> owned = SoundServer::Make(GetParam());
    SoundServer& server = *owned;
    std::vector<std::string> boxes;
    CMainFrame* frame = nullptr;
    CTonescribeView* view = nullptr;
    CTonescribeDoc* doc = nullptr;
};

TEST_P(ApplicationOnPulse, PlaysRecordsAndReadsOutTheTone) {
    ToneOn();
    PressPlay();
    ASSERT_EQ(doc->m_bRecording, 1) << (boxes.empty() ? "" : boxes[0]) << server.Log();
    EXPECT_EQ(Pulse().CaptureSource(), server.PlaybackMix());
    EXPECT_TRUE(ReadsOutTheTone()) << "read-out " << g_lastFrequency;
    EXPECT_TRUE(boxes.empty());
}

// A recording opened on the server plays to its sink as the window shows
// it: the sink's monitor carries the file's 523 Hz under the stream's own
// name, the oscilloscope reads out the same pitch, and the place shown
// follows the clock (held back by what the server holds, never more than a
// second, never ahead).
TEST_P(ApplicationOnPulse, ARecordingOpenedIsHeardAsTheWindowShowsIt) {
    TemporaryFolder folder("tonescribe-recording-on-server");
    const std::string wav = (folder.Path() / "c5.wav").string();
    wavfile::WriteMono16(wav, testsignals::Sines({{523.25, 8000}}, 44100 * 6));
    MonitorRecording monitor(server.PlaybackMix(), folder.Path().string());
    EXPECT_TRUE(monitor.Carried(2.2, 8000)) << "the monitor records nothing";
    QElapsedTimer opened;
    opened.start();
    ASSERT_NE(theApp.OpenDocumentFile(wav.c_str()), nullptr) << (boxes.empty() ? "" : boxes[0]);
    EXPECT_TRUE(ReadsOutTheTone(523.25)) << "read-out " << g_lastFrequency;
    const double place = doc->RecordingPosition().seconds;
    const double since = static_cast<double>(opened.elapsed()) / 1000;
    EXPECT_LE(place, since + 0.05) << "ahead of the clock";
    // A second at most, and a loaded machine's clock may have started its
    // 20 ms steps afresh once (falling 200 ms behind).
    EXPECT_GE(place, since - 1.25) << "held back by more than a second";
    const std::string streams = testrun::RunCommand("pactl list sink-inputs").out;
    EXPECT_NE(streams.find("Tonescribe recording"), std::string::npos) << streams;
    RunFor(1000);
    const std::vector<short> heard = monitor.End();
    ASSERT_GE(heard.size(), 44100u);
    // What the monitor carried loudest is the file's.
    const std::size_t loudest = soundmeasures::Loudest(heard, 22050);
    const double c5 = soundmeasures::Amplitude(heard, 523.25, loudest, 22050);
    EXPECT_GT(c5, 2000) << "the file did not reach the sink";
    EXPECT_GT(c5, 5 * soundmeasures::Amplitude(heard, 440, loudest, 22050));
    EXPECT_TRUE(boxes.empty()) << boxes[0];
}

// The server crashes while recording and a new one starts where the old one
// was, after a pause shorter than the sound layer's bound: the watchdog's
// restarts succeed quietly meanwhile, and recording resumes by itself as soon
// as the new server's sink carries data, with the tone (switched on all
// along) heard on it. Nothing to press, no message.
TEST_P(ApplicationOnPulse, AServerThatComesBackIsRiddenOut) {
    ToneOn();
    PressPlay();
    ASSERT_TRUE(ReadsOutTheTone()) << server.Log();
    for (const int awayMs : {300, 1000, 5000}) {
        SCOPED_TRACE(awayMs);
        const int connections = Pulse().Connections();
        server.Kill();
        RunFor(awayMs);
        EXPECT_EQ(doc->m_bRecording, 1);
        std::string why;
        QElapsedTimer restart;
        restart.start();
        ASSERT_TRUE(server.Restart(why)) << why;
        const qint64 devicesMs = restart.elapsed();  // from start to its sink listed
        QElapsedTimer back;
        back.start();
        EXPECT_TRUE(ReadsOutTheTone(230, 8000)) << "read-out " << g_lastFrequency << server.Log();
        std::printf(
            "%s away %d ms: back with its sink in %lld ms, recording resumed %lld ms later\n",
            KindName(GetParam()), awayMs, static_cast<long long>(devicesMs),
            static_cast<long long>(back.elapsed()));
        RecordProperty("resumed_ms_after_" + std::to_string(awayMs),
                       static_cast<int>(back.elapsed()));
        EXPECT_GT(Pulse().Connections(), connections);
        EXPECT_EQ(doc->m_bRecording, 1);
        EXPECT_TRUE(boxes.empty()) << boxes.front();
    }
}

// The session manager alone restarted while recording, again and again, as
// a desktop's update or `systemctl --user restart wireplumber` does: the
// server keeps answering every client (Tonescribe must not leave PipeWire's
// PulseAudio front wedged), and Tonescribe rides it out as a server that went
// away: no message while the server comes back, then either recording
// resumes by itself or, should the devices give nothing (PipeWire 0.3.65's
// front leaves its fallback sink without a clock after its session manager
// restarts, for every client), the capture's message once the bound has
// passed, not before.
TEST_P(ApplicationOnPulse, ASessionManagerRestartIsRiddenOut) {
    if (GetParam() != ServerKind::PipeWire) {
        GTEST_SKIP() << "PulseAudio has no session manager";
    }
    ToneOn();
    PressPlay();
    ASSERT_TRUE(ReadsOutTheTone()) << server.Log();
    QElapsedTimer sinceFirst;
    sinceFirst.start();
    // Three restarts, each once the last one's session manager has settled
    // (a desktop's updates come seconds apart, not while one is starting),
    // all within the ride-out's bound.
    for (int restart = 0; restart < 3; ++restart) {
        SCOPED_TRACE(restart);
        // Restarted beside the running window, as on a desktop: the user
        // interface goes on meanwhile.
        std::string why;
        bool answered = false;  // read once the thread is joined
        std::atomic<bool> done{false};
        std::thread manager([&] {
            answered = server.RestartSessionManager(why);
            done = true;
        });
        RunUntil([&done] { return done.load(); }, 20000);
        manager.join();
        ASSERT_TRUE(answered) << "the server was left wedged: " << why;
        RunFor(1500);
        ASSERT_TRUE(boxes.empty()) << boxes.front() << " " << sinceFirst.elapsed() << " ms after";
    }
    const qint64 lastRestart = sinceFirst.elapsed();
    std::printf("the restarts took %lld ms\n", static_cast<long long>(lastRestart));
    g_lastFrequency = 0;
    const bool resumed = RunUntil(
        [this] { return std::abs(g_lastFrequency - 230) < 44100.0 / 4096 || !boxes.empty(); },
        PulseConnection::kRideOutMs + PulseBackend::kNoDataMs + 6000);
    ASSERT_TRUE(resumed) << "neither recording nor a message; drawing: " << DrawsABuffer(2000)
                         << " level " << g_levelDb << " freq " << g_lastFrequency;
    if (boxes.empty()) {
        EXPECT_EQ(doc->m_bRecording, 1);
        std::printf("recording resumed %lld ms after the last restart\n",
                    static_cast<long long>(sinceFirst.elapsed() - lastRestart));
    } else {
        // One message, the input's or the device's, as the watchdog's next
        // restart meets the bound in choosing the input or in opening the
        // device (as in the episodes below).
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_TRUE(boxes[0] == kNoSource || boxes[0] == "Can't open WAVE In Device!") << boxes[0];
        EXPECT_GE(sinceFirst.elapsed(), PulseConnection::kRideOutMs);
        std::printf("no data after the restarts: the message %lld ms after the first\n",
                    static_cast<long long>(sinceFirst.elapsed()));
    }
}

// A server that stays away longer than the bound: the watchdog's next
// restart fails with the capture's message, as with no server at all; once a
// server answers again, Play records from it.
TEST_P(ApplicationOnPulse, AServerGoneLongerThanTheBoundFailsAStart) {
    ToneOn();
    PressPlay();
    ASSERT_TRUE(ReadsOutTheTone()) << server.Log();

    // Timed from before the kill: the program may see the server go while
    // Kill still waits for the process to end (2 ms short was seen).
    QElapsedTimer gone;
    gone.start();
    server.Kill();
    EXPECT_TRUE(
        RunUntil([this] { return doc->m_bRecording == 0; }, PulseConnection::kRideOutMs + 4000));
    EXPECT_GE(gone.elapsed(), PulseConnection::kRideOutMs);
    EXPECT_EQ(boxes, std::vector<std::string>{kNoSource});
    EXPECT_LT(PressPlay(), 500);
    EXPECT_EQ(doc->m_bRecording, 0);

    std::string why;
    ASSERT_TRUE(server.Restart(why)) << why;
    EXPECT_TRUE(RunUntil([this] { return Pulse().Alive(); }, 2000));
    PressPlay();
    EXPECT_EQ(doc->m_bRecording, 1) << boxes.back();
    EXPECT_TRUE(ReadsOutTheTone()) << "read-out " << g_lastFrequency << server.Log();
}

// After the message that a server stayed away too long, the next Play
// records, once a server answers: not a second one after a second message.
TEST_P(ApplicationOnPulse, AfterTheMessageOnePlayRecordsOnceAServerAnswers) {
    ToneOn();
    PressPlay();
    ASSERT_TRUE(ReadsOutTheTone()) << server.Log();
    server.Kill();
    ASSERT_TRUE(
        RunUntil([this] { return doc->m_bRecording == 0; }, PulseConnection::kRideOutMs + 6000));
    ASSERT_EQ(boxes, std::vector<std::string>{kNoSource});
    std::string why;
    ASSERT_TRUE(server.Restart(why)) << why;
    EXPECT_TRUE(RunUntil([this] { return Pulse().Alive(); }, 3000));
    // The user reads the message and comes back to the window a while later:
    // longer than any wait that went before would have counted.
    RunFor(PulseBackend::kNoDataMs + 1000);
    PressPlay();
    EXPECT_EQ(doc->m_bRecording, 1) << boxes.back();
    EXPECT_TRUE(ReadsOutTheTone()) << "read-out " << g_lastFrequency << server.Log();
    EXPECT_EQ(boxes.size(), 1u) << boxes.back();
}

// A server back after the message answers before its devices are there: the
// tone, made again on the new connection, is refused or kept waiting, and
// plays once the devices are made (it has no watchdog of its own to try it
// again: before, a refused tone stayed silent until the program restarted).
TEST_P(ApplicationOnPulse, ATonePlaysOnOnceAServerBackLateMakesItsDevices) {
    ToneOn();
    PressPlay();
    ASSERT_TRUE(ReadsOutTheTone()) << server.Log();
    server.Kill();
    ASSERT_TRUE(
        RunUntil([this] { return doc->m_bRecording == 0; }, PulseConnection::kRideOutMs + 6000));
    ASSERT_EQ(boxes, std::vector<std::string>{kNoSource});
    std::string why;
    ASSERT_TRUE(server.RestartWithoutDevices(why)) << why;
    EXPECT_TRUE(RunUntil([this] { return Pulse().Alive(); }, 3000));
    RunFor(1000);  // the tone is asked for, and refused or left waiting
    ASSERT_TRUE(server.MakeDevices(why)) << why;
    PressPlay();
    EXPECT_EQ(doc->m_bRecording, 1) << boxes.back();
    EXPECT_TRUE(ReadsOutTheTone()) << "read-out " << g_lastFrequency << server.Log();
}

// However the server loses and makes its devices again, it never holds more
// than one recording stream of ours: a stream is let go before another is
// asked for, and one the server is slow to make is waited for. Counted
// while the window records on, every 100 ms, by our process id.
TEST_P(ApplicationOnPulse, TheServerHoldsAtMostOneRecordingStreamOfOurs) {
    const std::string ours = "application.process.id = \"" + std::to_string(getpid()) + "\"";
    const auto count = [&ours] {
        const std::string list = SoundServer::Shell("pactl list source-outputs 2>/dev/null");
        int n = 0;
        for (std::size_t at = list.find(ours); at != std::string::npos;
             at = list.find(ours, at + 1)) {
            ++n;
        }
        return n;
    };
    ToneOn();
    PressPlay();
    ASSERT_TRUE(ReadsOutTheTone()) << server.Log();
    ASSERT_EQ(count(), 1) << "the recording stream, by our process id";

    struct Episode {
        const char* name;
        std::function<bool(std::string& why)> run;
    };
    // The session manager first, on the server as it started (as
    // ASessionManagerRestartIsRiddenOut restarts it); then a full restart,
    // which also brings back the data PipeWire's front no longer gives after
    // its session manager restarted (below).
    std::vector<Episode> episodes;
    if (GetParam() == ServerKind::PipeWire) {
        episodes.push_back({"session_manager_restarted", [this](std::string& why) {
                                return server.RestartSessionManager(why);
                            }});
    }
    episodes.push_back({"server_restarted", [this](std::string& why) {
                            server.Kill();
                            std::this_thread::sleep_for(std::chrono::milliseconds(1500));
                            return server.Restart(why);
                        }});
    for (const Episode& episode : episodes) {
        SCOPED_TRACE(episode.name);
        // Each after the last has settled: wireplumber restarted while it is
        // still starting can leave PipeWire without its sink (a desktop's
        // updates come seconds apart).
        if (&episode != &episodes.front()) {
            RunFor(3000);
        }
        std::atomic<bool> done{false};
        std::atomic<int> most{0};
        std::string why;
        bool ran = false;
        std::thread watch([&] {
            while (!done) {
                most = std::max(most.load(), count());
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
        });
        // The user interface's longest wait meanwhile, by a 20 ms tick.
        QElapsedTimer sinceTick;
        sinceTick.start();
        qint64 longestHold = 0;
        QTimer tick;
        QObject::connect(&tick, &QTimer::timeout,
                         [&] { longestHold = std::max(longestHold, sinceTick.restart()); });
        tick.start(20);
        std::atomic<bool> acted{false};
        std::thread act([&] {
            ran = episode.run(why);
            acted = true;
        });
        RunUntil([&acted] { return acted.load(); }, 30000);
        act.join();
        // Then the recording comes back, or the message says it cannot,
        // within the ride-out; and a little longer, for a late stream.
        g_lastFrequency = 0;
        RunUntil(
            [this] { return std::abs(g_lastFrequency - 230) < 44100.0 / 4096 || !boxes.empty(); },
            PulseConnection::kRideOutMs + PulseBackend::kNoDataMs + 2000);
        RunFor(2000);
        tick.stop();
        done = true;
        watch.join();
        ASSERT_TRUE(ran) << why;
        EXPECT_LE(most.load(), 1) << "recording streams of ours at once";
        EXPECT_LE(longestHold, 500) << "ms the user interface was held";
        std::printf(
            "%s, %s: at most %d of our recording streams, the window held %lld ms at most\n",
            KindName(GetParam()), episode.name, most.load(), static_cast<long long>(longestHold));
        // PipeWire 0.3.65's front gives no client data again after its
        // session manager restarts (see ASessionManagerRestartIsRiddenOut):
        // there the message, once the bound has passed, is what is right:
        // one, the input's or the device's, as the watchdog's next restart
        // meets the bound in choosing the input or in opening the device.
        if (doc->m_bRecording == 0) {
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_TRUE(boxes[0] == kNoSource || boxes[0] == "Can't open WAVE In Device!")
                << boxes[0];
            EXPECT_STREQ(episode.name, "session_manager_restarted");
            // Recording asked for again, for the next episode to count.
            boxes.clear();
            PressPlay();
            continue;
        }
        EXPECT_TRUE(ReadsOutTheTone(230, 10000)) << server.Log();
        EXPECT_EQ(count(), 1);
    }
}

// The microphone chosen on a server that has no input but its monitors: the
// default source is recorded instead (here the sink's monitor, with the
// tone), said once on stderr; no message box.
TEST_P(ApplicationOnPulse, MicrophoneWithoutOneRecordsTheDefaultSource) {
    Quit();
    ASSERT_NO_FATAL_FAILURE(Launch("microphone"));
    ToneOn();
    ::testing::internal::CaptureStderr();
    PressPlay();
    PressPlay();
    PressPlay();
    const std::string said = ::testing::internal::GetCapturedStderr();
    ASSERT_EQ(doc->m_bRecording, 1) << (boxes.empty() ? "" : boxes[0]);
    EXPECT_EQ(Pulse().CaptureSource(), server.PlaybackMix());
    EXPECT_TRUE(ReadsOutTheTone()) << "read-out " << g_lastFrequency;
    EXPECT_TRUE(boxes.empty()) << boxes.front();
    const std::string line = "there is no microphone; recording the default source";
    EXPECT_NE(said.find(line), std::string::npos) << said;
    EXPECT_EQ(said.find(line), said.rfind(line)) << "said once:\n" << said;
}

// A server that stops answering (SIGSTOP) holds the window for less than
// half a second per press, and is ridden out as a lost one: Pause and Play
// work while it is frozen, and recording resumes once it answers again.
TEST_P(ApplicationOnPulse, AFrozenServerIsRiddenOut) {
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
    EXPECT_EQ(doc->m_bRecording, 1);
    RunFor(3000);
    EXPECT_EQ(doc->m_bRecording, 1);

    server.Resume();
    EXPECT_TRUE(ReadsOutTheTone(230, 4000)) << "read-out " << g_lastFrequency << server.Log();
    EXPECT_EQ(doc->m_bRecording, 1);
    EXPECT_TRUE(boxes.empty()) << boxes.front();
}

// ---- The input the user chooses ----

std::string Shell(const std::string& command) {
    return SoundServer::Shell(command);
}

// A server whose default source is a microphone that whistles 440 Hz, with a
// second, USB-like input that whistles 880 Hz.
class ApplicationOnPulseWithMicrophone : public ApplicationOnPulse {
  protected:
    void SetUp() override {
        StartServer();
        std::string why;
        ASSERT_TRUE(server.AddInput("whistle", 440, why)) << why;
        ASSERT_TRUE(server.AddInput("usbmic", 880, why)) << why;
        ASSERT_EQ(std::system("pactl set-default-source whistle"), 0);
    }
};

TEST_P(ApplicationOnPulseWithMicrophone, InputMicrophoneRecordsItAndIsKept) {
    ASSERT_NO_FATAL_FAILURE(Launch("microphone"));
    PressPlay();
    ASSERT_EQ(doc->m_bRecording, 1) << (boxes.empty() ? "" : boxes[0]);
    EXPECT_EQ(Pulse().CaptureSource(), "whistle");
    EXPECT_TRUE(ReadsOutTheTone(440)) << "read-out " << g_lastFrequency;
    EXPECT_EQ(StoredInput(), "microphone");
    EXPECT_TRUE(boxes.empty());

    // Started again without the option, Tonescribe records the same input.
    Quit();
    ASSERT_NO_FATAL_FAILURE(Launch(""));
    EXPECT_EQ(AudioSystem::Instance().GetInputChoice(), InputChoice::Microphone());
    PressPlay();
    EXPECT_EQ(Pulse().CaptureSource(), "whistle");
    EXPECT_TRUE(ReadsOutTheTone(440)) << "read-out " << g_lastFrequency;
}

TEST_P(ApplicationOnPulseWithMicrophone, AMoveInTheDesktopSettingsBecomesTheChoice) {
    ASSERT_NO_FATAL_FAILURE(Launch(""));
    ToneOn();
    PressPlay();
    ASSERT_EQ(Pulse().CaptureSource(), server.PlaybackMix());
    ASSERT_TRUE(ReadsOutTheTone());
    // As a user in a settings panel would, move again should the first move
    // not take: PipeWire's session manager (WirePlumber 0.4) now and then
    // accepts a move and leaves the recording where it was.
    bool moved = false;
    for (int attempt = 0; attempt < 3 && !moved; ++attempt) {
        const std::string outputs = Shell("pactl list short source-outputs");
        ASSERT_FALSE(outputs.empty());
        const std::string index = outputs.substr(0, outputs.find_first_of(" \t"));
        std::system(("pactl move-source-output " + index + " usbmic").c_str());
        moved = ReadsOutTheTone(880, 4000);
    }
    EXPECT_TRUE(moved) << "read-out " << g_lastFrequency;

    PressPlay();  // Pause, then Play: the move holds
    PressPlay();
    EXPECT_EQ(doc->m_bRecording, 1);
    EXPECT_EQ(Pulse().CaptureSource(), "usbmic");
    EXPECT_EQ(AudioSystem::Instance().GetInputChoice(), InputChoice::Named("usbmic"));
    EXPECT_EQ(StoredInput(), "usbmic");
    EXPECT_TRUE(ReadsOutTheTone(880)) << "read-out " << g_lastFrequency;
    EXPECT_TRUE(boxes.empty());
}

// The default source changed while the playback mix is recorded, as a sound
// panel or a newly plugged headset does. PulseAudio moves Tonescribe's stream
// along (the mix was the default when it was made); PipeWire's wireplumber
// leaves a stream that named its source where it is. Either way it is not
// the user's choice: the next start records the playback mix again and
// nothing is stored.
TEST_P(ApplicationOnPulseWithMicrophone, AMoveTheServerMakesIsNotTheChoice) {
    ASSERT_EQ(std::system(("pactl set-default-source " + server.PlaybackMix()).c_str()), 0);
    ASSERT_NO_FATAL_FAILURE(Launch(""));
    ToneOn();
    PressPlay();
    ASSERT_EQ(Pulse().CaptureSource(), server.PlaybackMix());
    ASSERT_TRUE(ReadsOutTheTone());

    ASSERT_EQ(std::system("pactl set-default-source usbmic"), 0);
    RunFor(100);
    const std::string onUsbmic = Shell(
        "pactl list short source-outputs | awk -v s=$(pactl list short sources | awk "
        "'$2==\"usbmic\"{print $1}') '$2==s'");
    EXPECT_EQ(!onUsbmic.empty(), GetParam() == ServerKind::PulseAudio) << "moved along";
    PressPlay();  // Pause, then Play
    PressPlay();
    EXPECT_EQ(doc->m_bRecording, 1);
    EXPECT_EQ(AudioSystem::Instance().GetInputChoice(), InputChoice::Playback());
    EXPECT_EQ(Pulse().CaptureSource(), server.PlaybackMix());
    EXPECT_TRUE(ReadsOutTheTone()) << "read-out " << g_lastFrequency;
    EXPECT_EQ(StoredInput(), "");
    EXPECT_TRUE(boxes.empty());
}

TEST_P(ApplicationOnPulseWithMicrophone, AnUnpluggedInputFallsBackToTheDefaultSource) {
    ASSERT_NO_FATAL_FAILURE(Launch("usbmic"));
    PressPlay();
    ASSERT_EQ(Pulse().CaptureSource(), "usbmic");
    ASSERT_TRUE(ReadsOutTheTone(880));

    testing::internal::CaptureStderr();
    ASSERT_TRUE(server.RemoveInput("usbmic"));
    EXPECT_TRUE(ReadsOutTheTone(440)) << "read-out " << g_lastFrequency;
    PressPlay();  // Pause, then Play: the default source, said once
    PressPlay();
    PressPlay();
    PressPlay();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(doc->m_bRecording, 1);
    EXPECT_EQ(Pulse().CaptureSource(), "whistle");
    EXPECT_TRUE(ReadsOutTheTone(440)) << "read-out " << g_lastFrequency;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find("usbmic"), std::string::npos) << said;
    EXPECT_EQ(AudioSystem::Instance().GetInputChoice(), InputChoice::Named("usbmic"));
    EXPECT_EQ(StoredInput(), "usbmic");  // kept for when it is plugged in again

    // The menu shows the choice as not there, and no input as the one in use
    // (once the server no longer lists it: a slow server may take a moment).
    EXPECT_TRUE(RunUntil(
        [] {
            std::vector<InputDevice> inputs;
            AudioSystem::Instance().ListInputs(inputs);
            return std::none_of(inputs.begin(), inputs.end(),
                                [](const InputDevice& i) { return i.name == "usbmic"; });
        },
        3000));
    QMenu* menu = OpenContextMenu(50);
    ASSERT_NE(menu, nullptr);
    std::vector<std::string> checked;
    QAction* last = nullptr;
    for (QAction* action : menu->actions()) {
        if (action->isChecked()) {
            checked.push_back(action->text().toStdString());
        }
        last = action;
    }
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->text().toStdString(),
              "usbmic (not connected: recording the default input until it is back)");
    EXPECT_FALSE(last->isEnabled());
    EXPECT_EQ(checked, (std::vector<std::string>{
                           "Play / Pause", "Oscilloscope", "A4 = 440 Hz (concert pitch)",
                           "Notes as they sound (C instrument)", last->text().toStdString()}));
    menu->close();
    EXPECT_TRUE(boxes.empty());
}

// The right-click menu lists the inputs with the current one checked, and a
// choice made there while recording applies at once.
TEST_P(ApplicationOnPulseWithMicrophone, TheRecordFromMenuSwitchesWhileRecording) {
    ASSERT_NO_FATAL_FAILURE(Launch(""));
    ToneOn();
    PressPlay();
    ASSERT_TRUE(ReadsOutTheTone());

    QMenu* menu = OpenContextMenu(50);
    ASSERT_NE(menu, nullptr);
    std::vector<std::string> items;
    QAction* microphone = nullptr;
    for (QAction* action : menu->actions()) {
        if (action->isSeparator()) {
            continue;
        }
        items.push_back(action->text().toStdString() + (action->isChecked() ? " *" : ""));
        if (action->text() == "Microphone") {
            microphone = action;
        }
    }
    ASSERT_GE(items.size(), 24u);
    EXPECT_EQ(items[0], "Play / Pause *");
    EXPECT_EQ(items[1], "Copy picture");
    EXPECT_EQ(items[2], "Oscilloscope *");  // the displays, one of five
    EXPECT_EQ(items[3], "Fourier Transform");
    EXPECT_EQ(items[4], "Spectrogram");
    EXPECT_EQ(items[5], "Tuner");
    EXPECT_EQ(items[6], "Level");
    EXPECT_EQ(items[7], "Tuning");  // its A4s and transpositions, concert pitch checked
    EXPECT_EQ(items[9], "A4 = 440 Hz (concert pitch) *");
    EXPECT_EQ(items[12], "Notes as they sound (C instrument) *");
    EXPECT_EQ(items[16], "Level meter");  // two submenus
    EXPECT_EQ(items[17], "Tone");
    EXPECT_EQ(items[18], "Open a recording…");
    EXPECT_EQ(items[19], "Record from");
    EXPECT_EQ(items[20], "What the computer plays *");
    EXPECT_EQ(items[21], "Microphone");
    EXPECT_EQ(items.size(), 24u);  // and the two inputs, by description
    ASSERT_NE(microphone, nullptr);
    microphone->trigger();
    RunUntil([] { return QApplication::activePopupWidget() == nullptr; }, 1000);
    menu->close();

    EXPECT_EQ(doc->m_bRecording, 1);
    EXPECT_EQ(Pulse().CaptureSource(), "whistle");
    EXPECT_TRUE(ReadsOutTheTone(440)) << "read-out " << g_lastFrequency;
    EXPECT_EQ(StoredInput(), "microphone");
    EXPECT_TRUE(view->Widget()->hasFocus());
    EXPECT_TRUE(boxes.empty());
}

const auto kServers = ::testing::Values(ServerKind::PulseAudio, ServerKind::PipeWire);
const auto kServerName = [](const auto& info) { return std::string(KindName(info.param)); };
INSTANTIATE_TEST_SUITE_P(Servers, ApplicationOnPulse, kServers, kServerName);
INSTANTIATE_TEST_SUITE_P(Servers, ApplicationOnPulseWithMicrophone, kServers, kServerName);

}  // namespace
