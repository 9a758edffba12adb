// Tonescribe in a real window: on a private Xvfb server with Qt's xcb
// platform, or (TONESCRIBE_TEST_WAYLAND) on a private headless weston with
// Qt's Wayland platform; a key press, Play on the toolbar, and a screenshot
// taken from the display server.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QMenu>
#include <QPixmap>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "EventLoop.h"
#include "GeneralMidi.h"
#include "MonitorRecording.h"
#include "RunCommand.h"
#include "SoundMeasures.h"
#include "SoundServer.h"
#include "WavFile.h"
#include "WestonServer.h"
#include "XvfbServer.h"
#include "analysis/NoteNames.h"
#include "app/CMainFrame.h"
#include "app/CTonescribeApp.h"
#include "audio/Voice.h"
#include "display/DisplayRegistry.h"
#include "display/level/LevelDisplay.h"
#include "display/spectrogram/SpectrogramFrame.h"
#include "document/CTonescribeDoc.h"
#include "platform/framework/AfxMessageBox.h"
#include "platform/framework/Widgets.h"
#include "platform/framework/present/WaylandPresenter.h"
#include "platform/nls/Nls.h"
#include "platform/winmm/AudioSystem.h"
#include "platform/winmm/virtual/VirtualSoundCard.h"
#include "res/Resource.h"
#include "res/TonescribeResources.h"
#include "view/CTonescribeView.h"

namespace {

std::string g_screenshotDir;
// On Wayland (TONESCRIBE_TEST_WAYLAND): the file in which the Wayland client
// library writes the requests Qt sends the compositor (WAYLAND_DEBUG=client),
// and the compositor, which can read its screen back.
std::string g_waylandRequests;
WestonServer* g_weston = nullptr;

bool OnWayland() {
    return QGuiApplication::platformName() == QLatin1String("wayland");
}

std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

using testloop::RunFor;
using testloop::RunUntil;

// Pixels of colour 0xRRGGBB in `image`.
int Count(const QImage& image, QRgb rgb) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += (image.pixel(x, y) & 0xFFFFFF) == rgb;
    return n;
}

// The program in a real window, started afresh for each test, recording the
// virtual card's tone: what the screen shows of it.
class RealWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        RegisterTonescribeResources();
        AudioSystem::Instance().Use(
            std::make_unique<VirtualSoundCard>(VirtualSoundCard::Clock::RealTime));
        AfxSetMessageBoxHook([this](const CString& text, UINT) {
            boxes.push_back(text.str());
            return IDOK;
        });
        char name[] = "tonescribe";
        char* argv[] = {name};
        AfxWinInit(&theApp, 1, argv);
        ASSERT_TRUE(theApp.InitInstance());
        frame = dynamic_cast<CMainFrame*>(theApp.m_pMainWnd);
        ASSERT_NE(frame, nullptr);
        // The window fits the screen at any scale (QT_SCALE_FACTOR, as
        // --scale sets it: a variant of this program runs at 2).
        room = QGuiApplication::primaryScreen()->availableGeometry();
        frame->Widget()->move(room.topLeft());
        frame->Widget()->resize(QSize(900, 650).boundedTo(room.size() * 9 / 10));
        RunFor(300);
        view = theApp.m_pView;
        surface = dynamic_cast<ViewWidget*>(view->Widget());
        ASSERT_NE(surface, nullptr);
        surface->SetShownHook([this] { ++shown; });
    }

    void TearDown() override {
        if (surface != nullptr) {
            surface->SetShownHook({});
        }
        if (theApp.m_pMainWnd != nullptr) {
            AfxDeliverCommand(theApp.m_pMainWnd, ID_APP_EXIT);
        }
        theApp.ExitInstance();
        AfxSetMessageBoxHook({});
        EXPECT_TRUE(boxes.empty()) << boxes.front();
    }

    // The tone on, a little louder, and Play clicked on the toolbar.
    void RecordTheTone() {
        QTest::keyClick(view->Widget(), Qt::Key_Up);
        EXPECT_EQ(view->GetDocument()->m_bGeneratorOn, 1);
        QAction* play = frame->m_wndToolBar.Buttons().at(0);
        QWidget* button = frame->m_wndToolBar.Bar()->widgetForAction(play);
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(view->GetDocument()->m_bRecording, 1);
    }

    // "-qt" with Qt's painting, "-scale2" at a scale: the screenshots' names.
    static std::string Kind() {
        return std::string(qgetenv("TONESCRIBE_PRESENT") == "qt" ? "-qt" : "") +
               (qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
                    ? "-scale" + qEnvironmentVariable("QT_SCALE_FACTOR").toStdString()
                    : "");
    }

    // The whole screen, saved as `name` beside the tests.
    QImage Screenshot(const std::string& name) {
        QImage screen;
        if (OnWayland()) {
            const std::string taken = g_weston->Screenshot();
            screen = QImage(QString::fromStdString(taken));
        } else {
            screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
        }
        const std::string file = g_screenshotDir + "/" + name + ".png";
        EXPECT_TRUE(screen.save(QString::fromStdString(file))) << file;
        return screen;
    }

    CMainFrame* frame = nullptr;
    CTonescribeView* view = nullptr;
    ViewWidget* surface = nullptr;
    QRect room;
    int shown = 0;
    std::vector<std::string> boxes;
};

// The window is mapped where it fits, Play shows frames at the capture's
// pace, and the screen (read back from the display server) has the trace
// and the grid, shown from the memory they were drawn in unless Qt's
// painting was asked for.
TEST_F(RealWindow, PlayShowsTheTraceOnScreen) {
    EXPECT_TRUE(frame->Widget()->windowHandle()->isExposed()) << "the window is not mapped";
    if (!OnWayland()) {  // where a window is placed is the compositor's there
        EXPECT_TRUE(room.contains(frame->Widget()->frameGeometry()))
            << "the window leaves the screen";
    }
    WaylandPresenter* wayland = WaylandPresenter::Instance();
    const long copiedBefore = wayland != nullptr ? wayland->FramesCopied() : 0;
    ASSERT_NO_FATAL_FAILURE(RecordTheTone());
    RunFor(1500);
    EXPECT_GE(shown, 8) << "frames put on the screen in 1.5 s";
    EXPECT_GT(Count(surface->Surface(), 0xB4FFB4), 500) << "no trace drawn";
    EXPECT_GT(Count(surface->Surface(), 0x646464), 2000) << "no grid drawn";
    EXPECT_EQ(surface->ShownDirectly(), qgetenv("TONESCRIBE_PRESENT") != "qt");
    if (wayland != nullptr) {
        EXPECT_EQ(wayland->FramesCopied(), copiedBefore) << "frames copied while recording";
    }
    const std::string name = OnWayland() ? "real-window-wayland" : "real-window" + Kind();
    const QImage screen = Screenshot(name);
    EXPECT_GT(Count(screen, 0xB4FFB4), 500) << "no trace on the screen in " << name;
    EXPECT_GT(Count(screen, 0x646464), 2000) << "no grid on the screen in " << name;
}

// The grid where the frame at scale 1 has it, every line scale times as many
// screen pixels wide: lines of 2 logical pixels at tenths of the display,
// black between them (X11, whose screen a client can read back).
TEST_F(RealWindow, TheGridIsAtTheScreensPixels) {
    if (OnWayland()) {
        GTEST_SKIP() << "no client reads a Wayland screen pixel for pixel";
    }
    ASSERT_NO_FATAL_FAILURE(RecordTheTone());
    RunFor(800);
    const QImage shot = Screenshot("real-window" + Kind() + "-grid");
    const int scale = static_cast<int>(view->Widget()->devicePixelRatioF());
    EXPECT_EQ(scale, qEnvironmentVariableIntValue("QT_SCALE_FACTOR") > 0
                         ? qEnvironmentVariableIntValue("QT_SCALE_FACTOR")
                         : 1);
    const QPoint origin = view->Widget()->mapToGlobal(QPoint(0, 0)) * scale;
    const int width = view->Widget()->width();
    const int rowY = origin.y() + view->Widget()->height() * scale * 17 / 20;
    int linesInPlace = 0;
    for (int i = 1; i <= 9; ++i) {
        const int left = origin.x() + (width * i / 10 - 1) * scale;
        bool line = true;
        for (int d = 0; d < 2 * scale; ++d) {
            line = line && (shot.pixel(left + d, rowY) & 0xFFFFFF) == 0x646464;
        }
        const bool edges = (shot.pixel(left - 2, rowY) & 0xFFFFFF) == 0x000000 &&
                           (shot.pixel(left + 2 * scale + 1, rowY) & 0xFFFFFF) == 0x000000;
        linesInPlace += line && edges;
    }
    EXPECT_GE(linesInPlace, 7) << "grid lines at scale " << scale;
}

// Paused from the keyboard on a real X server: the menu key opens the
// display's context menu, Down and Return choose Play / Pause, and the keys
// are the display's again afterwards.
TEST_F(RealWindow, TheMenuKeyPausesFromTheKeyboard) {
    if (OnWayland()) {
        GTEST_SKIP() << "weston's headless seat has no keyboard";
    }
    ASSERT_NO_FATAL_FAILURE(RecordTheTone());
    RunFor(500);
    view->Widget()->activateWindow();
    view->Widget()->setFocus();
    RunFor(100);
    QTest::keyClick(view->Widget(), Qt::Key_Menu);
    RunFor(200);
    QWidget* menu = QApplication::activePopupWidget();
    ASSERT_NE(menu, nullptr) << "no context menu from the menu key";
    QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, Qt::Key_Return);
    RunFor(300);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(view->GetDocument()->m_bRecording, 0);
    EXPECT_EQ(QApplication::focusWidget(), view->Widget());
}

// Paused, the window unmapped and mapped again: the X server has lost its
// pixels, and the exposed view shows the last frame again.
TEST_F(RealWindow, AWindowMappedAgainShowsTheLastFrame) {
    if (OnWayland()) {
        GTEST_SKIP() << "the compositor keeps a surface's pixels";
    }
    ASSERT_NO_FATAL_FAILURE(RecordTheTone());
    RunFor(800);
    QTest::mouseClick(
        frame->m_wndToolBar.Bar()->widgetForAction(frame->m_wndToolBar.Buttons().at(0)),
        Qt::LeftButton);  // Pause
    EXPECT_EQ(view->GetDocument()->m_bRecording, 0);
    RunFor(300);
    frame->Widget()->hide();
    RunFor(300);
    frame->Widget()->show();
    RunFor(800);
    const std::string name = "real-window" + Kind() + "-exposed";
    const QImage again = Screenshot(name);
    EXPECT_GT(Count(again, 0xB4FFB4), 500) << "no trace in " << name;
    EXPECT_GT(Count(again, 0x646464), 2000) << "no grid in " << name;
}

// Paused, the picture on the screen follows every choice at once: each
// display, from the menu bar's command or the context menu's, puts its own
// picture up under its own caption, and Show Labels takes the tuner's
// read-outs off and puts them back.
TEST_F(RealWindow, PausedEachDisplayChosenIsOnTheScreenAtOnce) {
    ASSERT_NO_FATAL_FAILURE(RecordTheTone());
    const UINT tuner = display::DisplayRegistry::CommandOf("tuner");
    AfxDeliverCommand(frame, tuner);
    RunFor(2000);  // a stretch of track for the spectrogram, slow builds included
    QTest::mouseClick(
        frame->m_wndToolBar.Bar()->widgetForAction(frame->m_wndToolBar.Buttons().at(0)),
        Qt::LeftButton);  // Pause
    ASSERT_EQ(view->GetDocument()->m_bRecording, 0);
    RunFor(300);
    const struct Row {
        const char* name;
        UINT command;
        const char* caption;
        QRgb shows;  // a colour only this display draws much of
        int atLeast;
    } rows[] = {
        {"oscilloscope", ID_OSCILLOSCOPE, "Oscilloscope - Tonescribe", 0xB4FFB4, 500},
        {"fourier", ID_FOURIER_TRANSFORM, "Fourier Transform - Tonescribe", 0xFFB4B4, 200},
        {"tuner", tuner, "Tuner - Tonescribe", 0x909090, 2000},  // the paused note, dimmed
        {"spectrogram", display::DisplayRegistry::CommandOf("spectrogram"),
         "Spectrogram - Tonescribe", 0xFFFFFF, 10},  // the pitch track
        {"oscilloscope again", ID_OSCILLOSCOPE, "Oscilloscope - Tonescribe", 0xB4FFB4, 500},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        AfxDeliverCommand(frame, row.command);
        RunFor(400);
        EXPECT_EQ(frame->GetWindowText(), row.caption);
        const int scale = static_cast<int>(view->Widget()->devicePixelRatioF());
        EXPECT_GT(Count(surface->Surface(), row.shows), row.atLeast * scale * scale)
            << "not drawn for the screen";
        // On X11 as the screen shows it; on Wayland as handed to the
        // compositor (weston's headless screenshots of a window that changes
        // only now and then were seen to lag behind it).
        if (!OnWayland()) {
            const std::string name = "real-window" + Kind() + "-paused-" + row.name;
            EXPECT_GT(Count(Screenshot(name), row.shows), row.atLeast * scale * scale)
                << "not on the screen in " << name;
        }
        const bool grid = row.command == ID_OSCILLOSCOPE || row.command == ID_FOURIER_TRANSFORM;
        EXPECT_EQ(Count(surface->Surface(), 0x646464) > 2000, grid) << "the grid";
    }
    AfxDeliverCommand(frame, tuner);
    RunFor(300);
    const int withLabels = Count(surface->Surface(), 0xC0C0C0);  // levels, the bar's numbers
    EXPECT_GT(withLabels, 100);
    AfxDeliverCommand(frame, ID_SHOW_LABELS);
    RunFor(300);
    EXPECT_EQ(Count(surface->Surface(), 0xC0C0C0), 0) << "the tuner's read-outs stayed";
    EXPECT_GT(Count(surface->Surface(), 0x909090), 2000) << "the note went with the labels";
    AfxDeliverCommand(frame, ID_SHOW_LABELS);
    RunFor(300);
    EXPECT_EQ(Count(surface->Surface(), 0xC0C0C0), withLabels);
}

// On Wayland the compositor knows the window by the desktop entry's name,
// and a compositor that draws no title bars (weston) gets Qt's own: caption,
// close and minimise around the window.
TEST_F(RealWindow, OnWaylandTheWindowHasItsNameAndTitleBar) {
    if (!OnWayland()) {
        GTEST_SKIP() << "X11: the window manager's";
    }
    std::fflush(stderr);
    EXPECT_NE(Slurp(g_waylandRequests).find("set_app_id(\"org.tonescribe.Tonescribe\")"),
              std::string::npos)
        << g_waylandRequests;
    EXPECT_GE(frame->Widget()->windowHandle()->frameMargins().top(), 20)
        << "no title bar on a compositor that draws none";
}

// A compositor that stalls for a moment releases nothing meanwhile: the user
// interface goes on, frames are again attached as drawn afterwards, and the
// buffers made meanwhile go.
TEST_F(RealWindow, AStalledCompositorNeverHoldsTheUserInterface) {
    WaylandPresenter* wayland = WaylandPresenter::Instance();
    if (!OnWayland() || wayland == nullptr) {
        GTEST_SKIP() << "the Wayland presenter's";
    }
    ASSERT_NO_FATAL_FAILURE(RecordTheTone());
    RunFor(800);
    const pid_t compositor = g_weston->Pid();
    kill(compositor, SIGSTOP);
    std::thread resume([compositor] {
        std::this_thread::sleep_for(std::chrono::milliseconds(700));
        kill(compositor, SIGCONT);
    });
    QElapsedTimer stalled;
    stalled.start();
    RunFor(700);
    resume.join();
    EXPECT_LT(stalled.elapsed(), 1500) << "the user interface waited for the compositor";
    const int beforeResuming = shown;
    const long copiedBeforeResuming = wayland->FramesCopied();
    RunFor(1000);
    EXPECT_GE(shown - beforeResuming, 5) << "frames shown after the stall";
    EXPECT_LE(wayland->FramesCopied() - copiedBeforeResuming, 2)
        << "frames still copied after the stall";
    EXPECT_LE(wayland->Buffers(), 3u) << "buffers kept after the stall";
}

// The same real window recording a private PulseAudio server, in the
// display --display chose, for sounds played into the server as any other
// program plays them.
class RealWindowOnServer : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(std::filesystem::exists(kFluidsynth) && std::filesystem::exists(kSoundfont))
            << "fluidsynth and timgm6mb-soundfont are needed (scripts/install-deps.sh installs "
               "them)";
        // The server's runtime folder for its clients (PULSE_SERVER names its
        // socket); the compositor's stays the display's.
        const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
        std::string why;
        ASSERT_TRUE(server->Start(why)) << why;
        qputenv("XDG_RUNTIME_DIR", runtime);
        folder = SoundServer::MakeRuntimeFolder("tonescribe-notes");
        ASSERT_FALSE(folder.empty());
        RegisterTonescribeResources();
        // The private server, never the machine's: PULSE_SERVER names it.
        savedAudio = qgetenv("TONESCRIBE_AUDIO");
        qputenv("TONESCRIBE_AUDIO", "pulse");
        AudioSystem::Instance().Use(nullptr);  // as the program chooses at start-up
        AfxSetMessageBoxHook([this](const CString& text, UINT) {
            boxes.push_back(text.str());
            return IDOK;
        });
        char name[] = "tonescribe";
        char* argv[] = {name};
        AfxWinInit(&theApp, 1, argv);
        theApp.m_nDisplayOption = display::DisplayRegistry::ModeOf("tuner");  // --display tuner
        ASSERT_TRUE(theApp.InitInstance());
        ASSERT_STREQ(AudioSystem::Instance().Backend().Name(), "PulseAudio");
        frame = dynamic_cast<CMainFrame*>(theApp.m_pMainWnd);
        ASSERT_NE(frame, nullptr);
        const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
        frame->Widget()->move(room.topLeft());
        frame->Widget()->resize(QSize(900, 650).boundedTo(room.size() * 9 / 10));
        RunFor(300);
        view = theApp.m_pView;
        doc = view->GetDocument();
        display = QAccessible::queryAccessibleInterface(view->Widget());
        ASSERT_NE(display, nullptr);
    }

    void TearDown() override {
        if (player > 0) {
            SoundServer::End(player, SIGTERM);
        }
        if (theApp.m_pMainWnd != nullptr) {
            AfxDeliverCommand(theApp.m_pMainWnd, ID_APP_EXIT);
        }
        theApp.ExitInstance();
        theApp.m_nDisplayOption = -1;
        AfxSetMessageBoxHook({});
        AudioSystem::Instance().Use(
            std::make_unique<VirtualSoundCard>(VirtualSoundCard::Clock::RealTime));
        qputenv("TONESCRIBE_AUDIO", savedAudio);
        server->Stop();
        std::filesystem::remove_all(folder);
        EXPECT_TRUE(boxes.empty()) << boxes.front();
    }

    // Plays `file` into the server's sink, as a music player would.
    void PlayIntoTheServer(const std::string& file) {
        player = SoundServer::Spawn({"paplay", "--device=" + server->Sink(), file},
                                    folder + "/paplay.log");
        ASSERT_GT(player, 0);
    }

    // A General MIDI note (`program`, `note`) held 5 s, rendered by fluidsynth.
    std::string Rendered(int program, int note) {
        const std::string midi = folder + "/note.mid", wav = folder + "/note.wav";
        std::ofstream(midi, std::ios::binary) << testmidi::OneNote(program, note, 5.0);
        const std::string render = std::string(kFluidsynth) + " -ni -q -R 0 -C 0 -r 44100 -F '" +
                                   wav + "' " + kSoundfont + " '" + midi + "' >/dev/null 2>&1";
        EXPECT_EQ(std::system(render.c_str()), 0) << render;
        return wav;
    }

    // A General MIDI melody (`program` playing `notes` as `how` says),
    // rendered by fluidsynth.
    std::string RenderedMelody(int program, const std::vector<testmidi::Played>& notes,
                               testmidi::Playing how) {
        const std::string midi = folder + "/melody.mid", wav = folder + "/melody.wav";
        std::ofstream(midi, std::ios::binary) << testmidi::Melody(program, notes, how);
        const std::string render = std::string(kFluidsynth) + " -ni -q -R 0 -C 0 -r 44100 -F '" +
                                   wav + "' " + kSoundfont + " '" + midi + "' >/dev/null 2>&1";
        EXPECT_EQ(std::system(render.c_str()), 0) << render;
        return wav;
    }

    // A sine gliding from `fromHz` to `toHz` over `seconds`, as a WAV file.
    std::string Glide(double fromHz, double toHz, double seconds) {
        const auto n = static_cast<std::uint32_t>(seconds * 44100);
        std::vector<std::int16_t> samples;
        double phase = 0;
        for (std::uint32_t i = 0; i < n; ++i) {
            phase += 2 * M_PI * fromHz * std::pow(toHz / fromHz, i / double(n)) / 44100;
            samples.push_back(static_cast<std::int16_t>(std::lround(12000 * std::sin(phase))));
        }
        return Wav("glide.wav", samples);
    }

    // Sines one after the other, each `hz` at `peak` (16-bit units) for
    // `seconds`, as a WAV file.
    struct Sine {
        double hz;
        double peak;
        double seconds;
    };
    std::string Sines(const std::vector<Sine>& sines) {
        std::vector<std::int16_t> samples;
        for (const Sine& s : sines) {
            const auto n = static_cast<std::size_t>(s.seconds * 44100);
            for (std::size_t i = 0; i < n; ++i) {
                samples.push_back(static_cast<std::int16_t>(
                    std::lround(s.peak * std::sin(2 * M_PI * s.hz * i / 44100))));
            }
        }
        return Wav("sines.wav", samples);
    }

    // 16-bit 44100 Hz mono samples as a WAV file in the run's folder.
    std::string Wav(const std::string& name, const std::vector<std::int16_t>& samples) {
        const std::string wav = folder + "/" + name;
        wavfile::WriteMono16(wav, samples);
        return wav;
    }

    // Play, and the first buffers drawn: an idle null sink's monitor can
    // take a moment to start, and a sound played before would be missed.
    void Play() {
        AfxDeliverCommand(frame, ID_PLAY_PAUSE);
        ASSERT_EQ(doc->m_bRecording, 1);
        ASSERT_TRUE(RunUntil([this] { return doc->m_nBuffersShown >= 3; }, 5000))
            << "nothing recorded";
    }

    // Until the player has played its file out (and is reaped: no End).
    bool PlayedOut(int ms) {
        return RunUntil(
            [this] {
                int status = 0;
                if (player > 0 && waitpid(player, &status, WNOHANG) == player) {
                    player = -1;
                }
                return player <= 0;
            },
            ms);
    }

    // The view's pixels as the display server shows them (X11: read back
    // from the screen; Wayland: the compositor's screenshot), in the view's
    // logical pixels. Where the view lies on a Wayland screen is the
    // compositor's secret: it is found there by its own picture.
    QImage OnScreen() {
        const qreal ratio = view->Widget()->devicePixelRatioF();
        const QSize size = view->Widget()->size();
        QImage screen;
        QPoint origin;
        if (OnWayland()) {
            screen = QImage(QString::fromStdString(g_weston->Screenshot()))
                         .convertToFormat(QImage::Format_RGB32);
            origin = Find(screen, dynamic_cast<ViewWidget*>(view->Widget())->Surface());
        } else {
            screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
            origin = view->Widget()->mapToGlobal(QPoint(0, 0)) * ratio;
        }
        return screen.copy(QRect(origin, size * ratio))
            .scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    }

    // The top left of `picture` in `screen`: where a spread of its pixels
    // are all the screen's; (0, 0) if nowhere.
    static QPoint Find(const QImage& screen, const QImage& picture) {
        const QImage want = picture.convertToFormat(QImage::Format_RGB32);
        std::vector<QPoint> probes;
        for (int i = 1; i <= 40; ++i) {
            probes.emplace_back(want.width() * ((i * 37) % 97) / 97,
                                want.height() * ((i * 53) % 89) / 89);
        }
        for (int oy = 0; oy + want.height() <= screen.height(); ++oy) {
            for (int ox = 0; ox + want.width() <= screen.width(); ++ox) {
                bool all = true;
                for (const QPoint& p : probes) {
                    if ((screen.pixel(ox + p.x(), oy + p.y()) & 0xFFFFFF) !=
                        (want.pixel(p) & 0xFFFFFF)) {
                        all = false;
                        break;
                    }
                }
                if (all) {
                    return QPoint(ox, oy);
                }
            }
        }
        return QPoint(0, 0);
    }

    // The spectrogram on the screen has a glide's track from `fromHz` to
    // `toHz` in its last `seconds` (of the 10 it shows): its white rows rise
    // (y falls) column by column.
    void ExpectARisingTrack(double fromHz, double toHz, double seconds = 10) {
        const QImage shown = OnScreen();
        const SpectrogramLayout layout =
            SpectrogramLayout::Of(CRect(0, 0, shown.width(), shown.height()));
        std::vector<std::pair<int, double>> track;
        const int from = layout.plot.right -
                         static_cast<int>(layout.plot.Width() * std::min(seconds, 10.0) / 10);
        for (int x = from; x < layout.plot.right; x += 2) {
            int sum = 0, count = 0;
            for (int y = layout.plot.top; y < layout.plot.bottom; ++y) {
                if ((shown.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF) {
                    sum += y;
                    ++count;
                }
            }
            if (count > 0 && count < 12) {
                track.emplace_back(x, static_cast<double>(sum) / count);
            }
        }
        ASSERT_GE(track.size(), 20u) << "too little track on the screen";
        EXPECT_GT(track.front().second - track.back().second,
                  (layout.YOfHz(fromHz) - layout.YOfHz(toHz)) / 2);
        int falls = 0;
        for (size_t i = 1; i < track.size(); ++i) {
            falls += track[i].second <= track[i - 1].second + 1 ? 1 : 0;
        }
        EXPECT_GE(falls, static_cast<int>(track.size() * 9 / 10)) << "not a rising line";
    }

    std::string Description() const {
        return display->text(QAccessible::Description).toStdString();
    }

    static constexpr const char* kSoundfont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
    static constexpr const char* kFluidsynth = "/usr/bin/fluidsynth";
    std::unique_ptr<SoundServer> server = SoundServer::Make(ServerKind::PulseAudio);
    std::string folder;
    QByteArray savedAudio;
    pid_t player = -1;
    CMainFrame* frame = nullptr;
    CTonescribeView* view = nullptr;
    CTonescribeDoc* doc = nullptr;
    QAccessibleInterface* display = nullptr;
    std::vector<std::string> boxes;
};

// A flute's A4 played into the server: the tuner, where --display started
// the window, names it to the screen reader; on the spectrogram its first
// harmonics stand on the screen at their rows, the track on the fundamental;
// paused, the picture stays.
TEST_F(RealWindowOnServer, ANotePlayedIsNamedAndItsHarmonicsStandAtTheirRows) {
    EXPECT_EQ(frame->GetWindowText(), "Tuner - Tonescribe");
    const std::string note = Rendered(73, 69);  // flute, A4
    ASSERT_NO_FATAL_FAILURE(Play());
    ASSERT_NO_FATAL_FAILURE(PlayIntoTheServer(note));
    EXPECT_TRUE(RunUntil([this] { return Description().rfind("A4, ", 0) == 0; }, 4000))
        << Description();

    doc->ChooseDisplay(display::DisplayRegistry::ModeOf("spectrogram"));
    RunFor(700);  // the note still sounds
    const QImage shown = OnScreen();
    const SpectrogramLayout layout =
        SpectrogramLayout::Of(CRect(0, 0, shown.width(), shown.height()));
    const int x = layout.plot.right - 12;
    const auto greenAt = [&](double hz) {
        const int y = static_cast<int>(std::lround(layout.YOfHz(hz)));
        int brightest = 0;
        for (int dy = -3; dy <= 3; ++dy) {
            brightest = std::max(brightest, qGreen(shown.pixel(x, y + dy)));
        }
        return brightest;
    };
    EXPECT_GT(greenAt(880), 130) << "the second harmonic";
    EXPECT_GT(greenAt(880), greenAt(660) + 40) << "between the first two harmonics";
    EXPECT_GT(greenAt(1320), greenAt(1100) + 20) << "between the second and third";
    // The track: white on the fundamental's row.
    const int y440 = static_cast<int>(std::lround(layout.YOfHz(440)));
    int white = 0;
    for (int dy = -4; dy <= 4; ++dy) {
        white += (shown.pixel(x, y440 + dy) & 0xFFFFFF) == 0xFFFFFF;
    }
    EXPECT_GT(white, 0) << "no track on A4";

    AfxDeliverCommand(frame, ID_PLAY_PAUSE);
    RunFor(400);
    // Paused, the picture stays: on X11 as the screen shows it; on Wayland as
    // handed to the compositor (weston's own screenshots of an unchanged
    // window were seen to differ now and then).
    const auto picture = [this] {
        return OnWayland() ? dynamic_cast<ViewWidget*>(view->Widget())->Surface().copy()
                           : OnScreen();
    };
    const QImage paused = picture();
    RunFor(1000);
    EXPECT_EQ(picture(), paused) << "the paused picture changed";
}

// A clarinet's notes held with a singer's vibrato, then a violin's legato
// melody, played into the server: the tuner's description, read through
// each (it changes at most once a second), names only the notes played,
// and never says "No pitch" between two readings of the same note.
TEST_F(RealWindowOnServer, TheTunerNamesEveryNoteOfAVibratoAndALegatoMelody) {
    struct Row {
        const char* name;
        int program;
        std::vector<testmidi::Played> notes;
        testmidi::Playing how;
    };
    const Row rows[] = {
        {"vibrato_clarinet", 71, {{60, 2.5}, {67, 2.5}}, {50, 5.5, 0.0}},
        {"legato_violin",
         40,
         {{60, 0.6}, {67, 0.6}, {67, 0.6}, {69, 0.6}, {69, 0.6}, {67, 1.5}},
         {0, 5.5, 0.03}},
    };
    ASSERT_NO_FATAL_FAILURE(Play());
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::vector<std::string> played;
        for (const testmidi::Played& n : row.notes) {
            played.push_back(analysis::NoteName(n.note));
        }
        ASSERT_NO_FATAL_FAILURE(PlayIntoTheServer(RenderedMelody(row.program, row.notes, row.how)));
        std::vector<std::string> said;  // the note named, or "" for none
        const auto read = [&] {
            const std::string d = Description();
            const bool none = d.rfind("No pitch", 0) == 0 || d.rfind("Nothing recorded", 0) == 0;
            said.push_back(none ? "" : d.substr(0, d.find(',')));
        };
        while (!PlayedOut(100)) {
            read();
        }
        RunFor(400);
        read();
        std::ostringstream heard;
        for (std::size_t i = 0; i < said.size(); ++i) {
            heard << ' ' << (said[i].empty() ? "-" : said[i].c_str());
            if (!said[i].empty()) {
                EXPECT_NE(std::find(played.begin(), played.end(), said[i]), played.end())
                    << "a note not played: " << said[i];
                continue;
            }
            std::size_t before = i, after = i;
            while (before > 0 && said[before].empty()) {
                --before;
            }
            while (after + 1 < said.size() && said[after].empty()) {
                ++after;
            }
            if (!said[before].empty() && said[before] == said[after]) {
                ADD_FAILURE() << "no pitch inside a held " << said[before] << " at reading " << i;
            }
        }
        EXPECT_GE(std::count_if(said.begin(), said.end(),
                                [](const std::string& n) { return !n.empty(); }),
                  10)
            << heard.str();
        std::printf("%s:%s\n", row.name, heard.str().c_str());
        RunFor(500);  // its release dies away
    }
}

// A sine gliding up two octaves draws a rising line on the screen.
TEST_F(RealWindowOnServer, AGlideDrawsARisingTrackOnTheScreen) {
    doc->ChooseDisplay(display::DisplayRegistry::ModeOf("spectrogram"));
    ASSERT_NO_FATAL_FAILURE(Play());
    ASSERT_NO_FATAL_FAILURE(PlayIntoTheServer(Glide(220, 880, 3)));
    ASSERT_TRUE(PlayedOut(8000));
    RunFor(400);  // its last samples drawn
    AfxDeliverCommand(frame, ID_PLAY_PAUSE);
    RunFor(300);
    ExpectARisingTrack(220, 880);
}

// A 1 kHz tone and then a 100 Hz tone at the same level (-23 dBFS RMS)
// played into the server: the level display, as the screen reader hears
// it, reads each at what the A weighting gives it (0 dB at 1 kHz, -19.1 dB
// at 100 Hz), and its needle is within 0.5 dB of that; dB(C) chosen from the
// context menu reads the 100 Hz tone at nearly its full level.
TEST_F(RealWindowOnServer, TheLevelMeterReadsTonesPlayedInAsTheirWeightingSays) {
    doc->ChooseDisplay(display::DisplayRegistry::ModeOf("level"));
    EXPECT_EQ(frame->GetWindowText(), "Level - Tonescribe");
    ASSERT_NO_FATAL_FAILURE(Play());
    ASSERT_NO_FATAL_FAILURE(PlayIntoTheServer(Sines({{1000, 3277, 3.5}, {100, 3277, 5.0}})));
    const auto needle = [this](analysis::Weighting w) {
        return doc->Level()->Meters().Level(w, false).value_or(-999);
    };
    EXPECT_TRUE(RunUntil(
        [this] {
            return Description().rfind("-23 decibels A relative to full scale, fast", 0) == 0;
        },
        4000))
        << Description();
    EXPECT_NEAR(needle(analysis::Weighting::A), -23.0, 0.5);
    EXPECT_TRUE(RunUntil(
        [this] {
            return Description().rfind("-42 decibels A relative to full scale, fast", 0) == 0;
        },
        6000))
        << Description();
    RunFor(500);
    EXPECT_NEAR(needle(analysis::Weighting::A), -23.0 - 19.1, 0.5);
    AfxDeliverCommand(view, ID_LEVEL_WEIGHTING_C);
    EXPECT_NEAR(needle(analysis::Weighting::C), -23.0 - 0.3, 0.5);
    EXPECT_TRUE(RunUntil([this] { return Description().rfind("-23 decibels C", 0) == 0; }, 2500))
        << Description();
    AfxDeliverCommand(view, ID_LEVEL_WEIGHTING_A);
}

// The generator's voices as the sink's monitor carries them back: a 1 kHz
// square has its odd partials at 1/3, 1/5, 1/7 of the fundamental (to 0.5
// dB) and no even ones; 440 Hz with beats at 2 Hz swells and fades twice a
// second; a typed 261.6 Hz is named C4 by the tuner.
TEST_F(RealWindowOnServer, TheToneVoicesReachTheSinkAsPlayed) {
    const auto heard = [this](double seconds) {
        const long long until =
            doc->m_nBuffersShown + static_cast<long long>(seconds * 44100 / 4096) + 2;
        EXPECT_TRUE(RunUntil([this, until] { return doc->m_nBuffersShown >= until; }, 8000));
        return doc->m_recentSound.Samples();
    };
    const auto amplitude = soundmeasures::LastAmplitude;
    ASSERT_NO_FATAL_FAILURE(Play());
    doc->ChooseVoice({audio::Waveform::kSquare, 0});
    doc->SetToneHz(1000);
    heard(0.5);  // the output's start passes
    std::vector<short> s = heard(1.5);
    ASSERT_GE(s.size(), 44100u);
    const double first = amplitude(s, 1000, 44100);
    EXPECT_GT(first, 2000) << "the square did not reach the monitor";
    for (const int n : {3, 5, 7}) {
        EXPECT_NEAR(20 * std::log10(amplitude(s, 1000.0 * n, 44100) / first),
                    20 * std::log10(1.0 / n), 0.5)
            << "partial " << n;
    }
    for (const int n : {2, 4, 6}) {
        EXPECT_LT(20 * std::log10(amplitude(s, 1000.0 * n, 44100) / first), -40) << "partial " << n;
    }

    doc->ChooseVoice({audio::Waveform::kSine, 2});
    doc->SetToneHz(440);
    heard(0.5);
    s = heard(2.5);
    ASSERT_GE(s.size(), 2u * 44100);
    const int dips = soundmeasures::EnvelopeDips(s, 2 * 44100);
    EXPECT_GE(dips, 3) << "2 s at 2 Hz";
    EXPECT_LE(dips, 5);

    doc->ChooseVoice({audio::Waveform::kSine, 0});
    doc->ChooseDisplay(display::DisplayRegistry::ModeOf("tuner"));
    doc->SetToneHz(261.6);
    // Once the buffers across the change have passed (the description
    // changes once a second): C4 at the typed pitch, to 0.1 Hz.
    EXPECT_TRUE(RunUntil(
        [this] {
            const std::string said = Description();
            return said.rfind("C4, ", 0) == 0 && (said.find(" 261.5 Hz") != std::string::npos ||
                                                  said.find(" 261.6 Hz") != std::string::npos ||
                                                  said.find(" 261.7 Hz") != std::string::npos);
        },
        5000))
        << Description();
    CTonescribeDoc::KeepVoice({});
}

// A flute's C6 (a FLAC file) opened as the command line opens it: the tuner
// names it within the first second, and the sink's monitor carries its
// sound; Pause holds the picture and the place, Play goes on, the end stops
// on the last buffer. A damaged file is said, and the window plays on. A
// glide opened on the spectrogram draws a rising track.
TEST_F(RealWindowOnServer, ARecordingOpenedPlaysThroughTheWindowAndIsHeard) {
    const std::string midi = folder + "/c6.mid", flac = folder + "/flute_C6.flac";
    std::ofstream(midi, std::ios::binary) << testmidi::OneNote(73, 84, 4.0);
    const std::string render = std::string(kFluidsynth) + " -ni -q -R 0 -C 0 -r 44100 -F '" + flac +
                               "' " + kSoundfont + " '" + midi + "' >/dev/null 2>&1";
    ASSERT_EQ(std::system(render.c_str()), 0) << render;
    MonitorRecording monitor(server->Sink() + ".monitor", folder);
    EXPECT_TRUE(monitor.Carried(2.2, 8000)) << "the monitor records nothing";
    QElapsedTimer opened;
    opened.start();
    ASSERT_NE(theApp.OpenDocumentFile(flac.c_str()), nullptr);
    EXPECT_EQ(frame->GetWindowText(), "flute_C6.flac - Tuner - Tonescribe");
    EXPECT_TRUE(RunUntil([this] { return Description().rfind("C6, ", 0) == 0; }, 1500))
        << Description();
    EXPECT_LT(opened.elapsed(), 1500);
    // The desktop's sound settings name the file's sound for what it is.
    const std::string streams = testrun::RunCommand("pactl list sink-inputs").out;
    EXPECT_NE(streams.find("media.name = \"Tonescribe recording\""), std::string::npos) << streams;
    RunFor(1500);
    const std::vector<short> heard = monitor.End();
    ASSERT_GE(heard.size(), 22050u) << "nothing reached the monitor";
    // Measured on the loudest half second the monitor carried.
    const std::size_t loudest = soundmeasures::Loudest(heard, 22050);
    const auto amplitude = [&heard, loudest](double hz) {
        return soundmeasures::Amplitude(heard, hz, loudest, 22050);
    };
    const double c6 = amplitude(1046.5);
    EXPECT_GT(c6, 5 * amplitude(900)) << "not the flute's C6";
    EXPECT_GT(c6, 5 * amplitude(1200));

    AfxDeliverCommand(frame, ID_PLAY_PAUSE);
    RunFor(300);
    const double place = doc->RecordingPosition().seconds;
    const auto picture = [this] {
        return OnWayland() ? dynamic_cast<ViewWidget*>(view->Widget())->Surface().copy()
                           : OnScreen();
    };
    const QImage paused = picture();
    RunFor(800);
    EXPECT_EQ(doc->RecordingPosition().seconds, place) << "paused, the place moved";
    EXPECT_EQ(picture(), paused) << "paused, the picture changed";
    AfxDeliverCommand(frame, ID_PLAY_PAUSE);
    EXPECT_TRUE(RunUntil([this, place] { return doc->RecordingPosition().seconds > place; }, 1000));
    EXPECT_TRUE(RunUntil([this] { return doc->m_bRecording == 0; }, 6000)) << "did not stop";
    EXPECT_EQ(doc->RecordingPosition().seconds, doc->RecordingPosition().length);

    const std::string damaged = folder + "/damaged.flac";
    std::ofstream(damaged, std::ios::binary) << "fLaC" << std::string(300, '\x7f');
    EXPECT_EQ(theApp.OpenDocumentFile(damaged.c_str()), nullptr);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("damaged.flac"), std::string::npos) << boxes[0];
    boxes.clear();
    EXPECT_EQ(frame->GetWindowText(), "flute_C6.flac - Tuner - Tonescribe");

    doc->ChooseDisplay(display::DisplayRegistry::ModeOf("spectrogram"));
    ASSERT_NE(theApp.OpenDocumentFile(Glide(220, 880, 3).c_str()), nullptr);
    EXPECT_TRUE(RunUntil([this] { return doc->m_bRecording == 0; }, 6000));
    RunFor(300);
    ExpectARisingTrack(220, 880, 3.2);  // the flute's note before it, further left
}

// The program started in a pupil's language (as LANGUAGE=de or LANGUAGE=fr
// chooses it) on the same server: its menu, caption, context menu and what
// the screen reader hears are in that language, and the flute's A is named
// as the language's schools name it.
struct PupilsLanguage {
    const char* language;
    const char* caption;  // on the tuner
    const char* menu;
    const char* copyPicture;
    const char* noteSaid;   // the description's start
    const char* centsWord;  // how far off: "3 Cent zu hoch"
    const char* inTune;     // or not at all
};

void PrintTo(const PupilsLanguage& row, std::ostream* out) {
    *out << row.language;
}

class RealWindowInLanguage : public RealWindowOnServer,
                             public ::testing::WithParamInterface<PupilsLanguage> {
  protected:
    void SetUp() override {
        Nls::Choose({QString::fromUtf8(GetParam().language)},
                    QStringLiteral(TONESCRIBE_TRANSLATIONS));
        RealWindowOnServer::SetUp();
    }
    void TearDown() override {
        RealWindowOnServer::TearDown();
        Nls::Choose({QStringLiteral("en")}, QStringLiteral(TONESCRIBE_TRANSLATIONS));
        RegisterTonescribeResources();
    }
};

TEST_P(RealWindowInLanguage, TheWindowSpeaksItAndNamesTheNoteAsItsSchoolsDo) {
    const PupilsLanguage& row = GetParam();
    EXPECT_EQ(frame->GetWindowText().str(), row.caption);
    ASSERT_EQ(frame->Menus().size(), 1u);
    EXPECT_EQ(frame->Menus()[0]->title().toStdString(), row.menu);

    const std::string note = Rendered(73, 69);  // flute, A4
    ASSERT_NO_FATAL_FAILURE(Play());
    ASSERT_NO_FATAL_FAILURE(PlayIntoTheServer(note));
    EXPECT_TRUE(RunUntil([&] { return Description().rfind(row.noteSaid, 0) == 0; }, 4000))
        << Description();
    const QString said = QString::fromStdString(Description());
    EXPECT_TRUE(said.contains(QString::fromUtf8(row.centsWord)) ||
                said.contains(QString::fromUtf8(row.inTune)))
        << said.toStdString();
    EXPECT_TRUE(said.contains(QRegularExpression(QStringLiteral("[0-9],[0-9] Hz"))))
        << "a decimal comma: " << said.toStdString();

    view->Widget()->setFocus();
    QTest::keyClick(view->Widget(), Qt::Key_F10, Qt::ShiftModifier);
    ASSERT_TRUE(RunUntil([] { return QApplication::activePopupWidget() != nullptr; }, 2000));
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QStringList texts;
    for (QAction* a : menu->actions()) {
        texts << a->text();
    }
    menu->close();
    EXPECT_TRUE(texts.contains(QString::fromUtf8(row.copyPicture)))
        << texts.join('|').toStdString();
}

const PupilsLanguage kPupilsLanguages[] = {
    {"de", "Stimmger\u00e4t - Tonescribe", "&Anzeige", "Bild kopieren", "A4, ", "Cent",
     "genau gestimmt"},
    {"fr", "Accordeur - Tonescribe", "&Affichage", "Copier l'image", "La3, ", "cent", "juste"},
};
INSTANTIATE_TEST_SUITE_P(Languages, RealWindowInLanguage, ::testing::ValuesIn(kPupilsLanguages),
                         [](const auto& info) { return std::string(info.param.language); });

}  // namespace

// Starts a private Xvfb (it picks a free display), then runs the tests on it.
#if defined(__SANITIZE_ADDRESS__)
// Mesa's EGL, which Qt's Wayland platform loads, leaves a driver's block to
// the process's end from a module it unloads again, so that the fast
// unwinder's stack of it names no library a suppression could match: this
// program unwinds allocations the slow way, whose stacks reach
// libEGL_mesa.so (tests/lsan.supp). The sanitizer's options from the
// environment still apply over this one.
extern "C" const char* __asan_default_options() {
    return "fast_unwind_on_malloc=0";
}
#endif

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (::testing::GTEST_FLAG(list_tests)) {
        return RUN_ALL_TESTS();
    }
    g_screenshotDir = std::filesystem::current_path().string();
    // Settings in a folder of this run's own: tests that run side by side
    // (another display, another scale) would otherwise read each other's
    // choices, and a developer's own settings would be changed.
    char configDir[] = "/tmp/tonescribe-real-window-XXXXXX";
    if (mkdtemp(configDir) == nullptr) {
        std::perror("mkdtemp");
        return 1;
    }
    setenv("XDG_CONFIG_HOME", configDir, 1);
    XvfbServer xvfb;
    WestonServer weston;
    std::string requests;  // the file the Wayland requests are written to
    int savedStderr = -1;
    if (std::getenv("TONESCRIBE_TEST_WAYLAND") != nullptr) {
        g_weston = &weston;
        if (!weston.Start(1280, 1024)) {
            std::fprintf(stderr, "weston did not start (is it installed?)\n");
            return 1;
        }
        setenv("XDG_RUNTIME_DIR", weston.RuntimeDir().c_str(), 1);
        setenv("WAYLAND_DISPLAY", WestonServer::Socket().c_str(), 1);
        setenv("QT_QPA_PLATFORM", "wayland", 1);
        setenv("WAYLAND_DEBUG", "client", 1);
        unsetenv("DISPLAY");
        // The client library prints each request on stderr: into a file.
        requests = weston.RuntimeDir() + "/requests.log";
        g_waylandRequests = requests;
        std::fflush(stderr);
        savedStderr = dup(2);
        const int log = open(requests.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(log, 2);
        close(log);
    } else {
        const std::string display = xvfb.Start("1280x1024x24");
        if (display.empty()) {
            std::fprintf(stderr, "Xvfb did not start (is it installed?)\n");
            return 1;
        }
        setenv("DISPLAY", display.c_str(), 1);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
    }
    int result = 1;
    {
        AfxAvoidOpenGL();  // as the program does
        QApplication app(argc, argv);
        result = RUN_ALL_TESTS();
    }
    if (savedStderr >= 0) {
        dup2(savedStderr, 2);
        close(savedStderr);
    }
    std::error_code ignored;
    std::filesystem::remove_all(configDir, ignored);
    return result;
}
