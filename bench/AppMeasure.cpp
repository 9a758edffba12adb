// Measures the running application: the time from start to the first painted
// window, and the CPU time, resident memory and frames per second while
// recording in each display mode, the three added ones too (tone on).
//
//   app_measure [SECONDS] [--size WxH] [--system [--wayland [--gl]]] [--no-tone] [--input N]
//               [--onsets N]
//
// By default the whole program runs in this process on Qt's offscreen
// platform and the virtual sound card (unless QT_QPA_PLATFORM /
// TONESCRIBE_AUDIO say otherwise), 20 s per display at 1280 x 800. With
// --system it runs as on a desktop, in a real X window of a private Xvfb
// against a private PulseAudio server, and counts the CPU of all three: what
// Tonescribe sets to work is itself, the sound server serving its streams and
// the X server showing its frames; with --wayland as well, on a private
// headless weston instead of Xvfb (Qt's Wayland platform), counting the
// compositor's CPU in the X server's place (with --gl, weston composites with
// its GL renderer on Mesa's software GL, as a desktop's GPU compositor would,
// rather than with pixman). With --input (and --system) it then
// presses an arrow key and clicks a toolbar button N times each, through the
// X server as a user does, while recording, and says how long each took to
// show (InputProbe). With --onsets N it switches the tone off and on N times
// on the tuner and says how long its note took to show, from the switch and
// from the onset in the recording.
#include <sys/resource.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "InputProbe.h"
#include "PulseAudioServer.h"
#include "WestonServer.h"
#include "XvfbServer.h"
#include "app/CMainFrame.h"
#include "app/CTonescribeApp.h"
#include "display/DisplayRegistry.h"
#include "document/CTonescribeDoc.h"
#include "platform/framework/CToolBar.h"
#include "platform/framework/Widgets.h"
#include "platform/framework/present/WaylandPresenter.h"
#include "platform/winmm/AudioSystem.h"
#include "platform/winmm/WaveInDevice.h"
#include "res/Resource.h"
#include "res/TonescribeResources.h"
#include "view/CTonescribeView.h"

namespace {

QElapsedTimer g_sinceStart;
qint64 g_firstPaintNs = -1;

// Notes the first paint of any widget that belongs to the view.
class FirstPaint : public QObject {
  public:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::Paint && g_firstPaintNs < 0 && theApp.m_pView != nullptr &&
            object == theApp.m_pView->Widget()) {
            g_firstPaintNs = g_sinceStart.nsecsElapsed();
        }
        return false;
    }
};

void RunFor(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// CPU seconds another process has used, from /proc.
double ProcessCpuSeconds(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const auto close = text.rfind(')');
    if (close == std::string::npos) {
        return 0.0;
    }
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    double ticks = 0.0;
    for (int i = 3; i <= 15 && fields >> field; ++i) {
        if (i == 14 || i == 15) {
            ticks += std::stod(field);  // utime, stime
        }
    }
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// The view's pictures that reached the screen (painted by Qt, or put there
// from shared memory), and for each how long ago the capture reported the
// buffer it shows, whose newest audio had just arrived then: the newest
// sound's way to the screen.
class FrameCounter {
  public:
    void Shown() {
        if (theApp.m_pView != nullptr) {
            ++frames;
            const CTonescribeDoc* doc = theApp.m_pView->GetDocument();
            auto* device = doc != nullptr && doc->m_bRecording
                               ? AudioSystem::Instance().Find<WaveInDevice>(doc->m_hWaveIn)
                               : nullptr;
            if (device != nullptr) {
                const auto age = std::chrono::steady_clock::now() - device->LastReported();
                latenciesMs.push_back(std::chrono::duration<double, std::milli>(age).count());
            }
        }
    }
    // Median and maximum of the latencies since `from`, in ms.
    std::pair<double, double> Latency(std::size_t from) const {
        std::vector<double> v(latenciesMs.begin() + static_cast<long>(from), latenciesMs.end());
        if (v.empty()) {
            return {0.0, 0.0};
        }
        std::sort(v.begin(), v.end());
        return {v[v.size() / 2], v.back()};
    }
    long frames = 0;
    std::vector<double> latenciesMs;
};

double ResidentMiB() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Median, 90th, 99th percentile and maximum of `v`, in a line.
std::string Spread(std::vector<double> v) {
    if (v.empty()) {
        return "none";
    }
    std::sort(v.begin(), v.end());
    const auto at = [&v](double q) { return v[static_cast<std::size_t>(q * (v.size() - 1))]; };
    char line[160];
    std::snprintf(line, sizeof line, "median %.0f ms, p90 %.0f ms, p99 %.0f ms, at most %.0f ms",
                  at(0.5), at(0.9), at(0.99), v.back());
    return line;
}

// Runs the loop until `done` (checked every millisecond) or `timeoutMs`;
// whether `done` came true.
bool RunUntil(const std::function<bool()>& done, int timeoutMs) {
    QEventLoop loop;
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, [&] {
        if (done()) {
            loop.quit();
        }
    });
    check.start(1);
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
    return done();
}

// On the tuner, recording: `count` times the tone is switched off until the
// tuner shows no pitch, and on again a random 100-400 ms later. Two delays
// until the tuner has drawn its note: from the switch (the tone's own way out
// to the sound server and back included), and from the sound's onset as it
// reached the recording: the first loud sample's place in the first buffer
// that has one, counted back from when that buffer was drawn.
void MeasureOnsets(CMainFrame& frame, int count) {
    CTonescribeDoc* doc = theApp.m_pView->GetDocument();
    AfxDeliverCommand(&frame, display::DisplayRegistry::CommandOf("tuner"));
    std::mt19937 random(7);
    std::vector<double> fromSwitch, fromOnset;
    for (int i = 0; i < count; ++i) {
        if (doc->m_bGeneratorOn) {
            AfxDeliverCommand(&frame, ID_SIGNAL_GENERATOR);
        }
        RunUntil([doc] { return doc->HasShownBuffer() && !doc->MeasureShown().pitchHz; }, 3000);
        RunFor(std::uniform_int_distribution<int>(100, 400)(random));
        QElapsedTimer since;
        since.start();
        AfxDeliverCommand(&frame, ID_SIGNAL_GENERATOR);
        std::optional<double> onsetMs;
        bool named = false;
        while (!named && since.elapsed() < 3000) {
            const long long before = doc->m_nBuffersShown;
            if (!RunUntil([doc, before] { return doc->m_nBuffersShown > before; }, 1000)) {
                continue;
            }
            const double drawnMs = since.nsecsElapsed() / 1e6;
            if (!onsetMs) {
                for (int t = 0; t < CTonescribeDoc::kMaxSamples; ++t) {
                    if (std::abs(static_cast<int>(doc->m_lastBuffer[t])) > 300) {
                        onsetMs = drawnMs - (CTonescribeDoc::kMaxSamples - t) * 1000.0 / 44100.0;
                        break;
                    }
                }
            }
            named = doc->MeasureShown().pitchHz.has_value();
            if (named) {
                fromSwitch.push_back(drawnMs);
                if (onsetMs) {
                    fromOnset.push_back(drawnMs - *onsetMs);
                }
            }
        }
    }
    std::printf(
        "on the tuner, the tone's note shown:\n  from the switch: %s (%zu of %d)\n"
        "  from its onset in the recording: %s\n",
        Spread(fromSwitch).c_str(), fromSwitch.size(), count, Spread(fromOnset).c_str());
}

// While recording in the Fourier display: `count` arrow keys (Up and Down
// in turn, so the tone's volume does not run out) and `count` clicks on the
// Fourier button, each a random 150-350 ms after the last had shown.
void MeasureInput(InputProbe& probe, CMainFrame& frame, int count, bool loaded) {
    const bool paused = theApp.m_pView->GetDocument()->m_bRecording == 0;
    probe.LoadTheServer(loaded);
    AfxDeliverCommand(&frame, ID_FOURIER_TRANSFORM);
    QWidget* fourier = nullptr;
    for (QAction* action : frame.m_wndToolBar.Buttons()) {
        if (action->toolTip().contains("Fourier")) {
            fourier = frame.m_wndToolBar.Bar()->widgetForAction(action);
        }
    }
    probe.Focus(frame.Widget());
    RunFor(500);
    std::srand(7);
    probe.Clear();
    const std::size_t before = probe.Delays().size();
    const std::size_t handledBefore = probe.HandledDelays().size();
    const auto settle = [&probe, paused] {
        QElapsedTimer waited;
        waited.start();
        while (!probe.Settled(paused) && waited.elapsed() < 10000) {
            RunFor(5);
        }
        RunFor(150 + std::rand() % 200);
    };
    for (int i = 0; i < count; ++i) {
        probe.PressArrow(i % 2 == 0);
        settle();
    }
    const std::vector<double> keys(probe.Delays().begin() + static_cast<long>(before),
                                   probe.Delays().end());
    const std::size_t first = probe.Delays().size();
    for (int i = 0; fourier != nullptr && i < count; ++i) {
        probe.Click(fourier);
        settle();
    }
    const std::vector<double> clicks(probe.Delays().begin() + static_cast<long>(first),
                                     probe.Delays().end());
    QWidget* client = theApp.m_pView->Widget();
    const std::vector<double> handled(
        probe.HandledDelays().begin() + static_cast<long>(handledBefore),
        probe.HandledDelays().end());
    std::printf(
        "input to screen at %d x %d, Fourier, %s%s:\n  keys:    %s (%zu of %d)\n"
        "  clicks:  %s (%zu of %d)\n  handled: %s (both)\n",
        client->width(), client->height(), paused ? "paused" : "recording",
        loaded ? ", screen read back meanwhile" : "", Spread(keys).c_str(), keys.size(), count,
        Spread(clicks).c_str(), clicks.size(), count, Spread(handled).c_str());
}

}  // namespace

int main(int argc, char** argv) {
    int seconds = 20;
    int width = 1280, height = 800;
    bool system = false;
    bool wayland = false;
    bool gl = false;
    bool tone = true;
    int inputs = 0;
    int onsets = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--system") {
            system = true;
        } else if (arg == "--wayland") {
            wayland = true;
        } else if (arg == "--gl") {
            gl = true;
        } else if (arg == "--no-tone") {
            tone = false;
        } else if (arg == "--input" && i + 1 < argc) {
            inputs = std::atoi(argv[++i]);
        } else if (arg == "--onsets" && i + 1 < argc) {
            onsets = std::atoi(argv[++i]);
        } else if (arg == "--size" && i + 1 < argc) {
            std::sscanf(argv[++i], "%dx%d", &width, &height);
        } else {
            seconds = std::atoi(argv[i]);
        }
    }
    XvfbServer xvfb;
    WestonServer weston;
    PulseAudioServer pulse;
    pid_t screenServer = -1;  // Xvfb or weston
    if (system && wayland) {
        std::string why;
        if (!weston.Start(std::max(3900, width + 100), std::max(2300, height + 200),
                          gl ? WestonServer::Renderer::Gl : WestonServer::Renderer::Pixman) ||
            !pulse.Start(why)) {
            std::fprintf(stderr, "cannot start weston and PulseAudio: %s\n", why.c_str());
            return 1;
        }
        setenv("XDG_RUNTIME_DIR", weston.RuntimeDir().c_str(), 1);
        setenv("WAYLAND_DISPLAY", WestonServer::Socket().c_str(), 1);
        unsetenv("DISPLAY");
        setenv("QT_QPA_PLATFORM", "wayland", 1);
        setenv("TONESCRIBE_AUDIO", "pulse", 1);
        screenServer = weston.Pid();
        std::printf("on a headless weston (%s) and a private PulseAudio server\n",
                    gl ? "GL renderer, Mesa's software GL" : "pixman");
    } else if (system) {
        // Room for the window's frame, menu and toolbar around the client area.
        const std::string display =
            xvfb.Start(std::to_string(std::max(3900, width + 100)) + "x" +
                       std::to_string(std::max(2300, height + 200)) + "x24");
        std::string why;
        if (display.empty() || !pulse.Start(why)) {
            std::fprintf(stderr, "cannot start Xvfb and PulseAudio: %s\n", why.c_str());
            return 1;
        }
        setenv("DISPLAY", display.c_str(), 1);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        setenv("TONESCRIBE_AUDIO", "pulse", 1);
        screenServer = xvfb.Pid();
        std::printf("on Xvfb %s and a private PulseAudio server\n", display.c_str());
    }
    g_sinceStart.start();
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("TONESCRIBE_AUDIO", "virtual", 0);

    int qtArgc = 1;
    AfxAvoidOpenGL();  // as the program does
    QApplication qapp(qtArgc, argv);
    FirstPaint watcher;
    qapp.installEventFilter(&watcher);
    FrameCounter counter;
    RegisterTonescribeResources();
    AfxWinInit(&theApp, 1, argv);  // the duration is ours, not a file to open
    if (!theApp.InitInstance()) {
        std::fprintf(stderr, "start-up failed\n");
        return 1;
    }
    std::unique_ptr<InputProbe> probe;
    if (system && !wayland && inputs > 0) {
        probe = std::make_unique<InputProbe>(getenv("DISPLAY"));
    }
    if (auto* view = dynamic_cast<ViewWidget*>(theApp.m_pView->Widget())) {
        view->SetShownHook([&counter, &probe] {
            counter.Shown();
            if (probe != nullptr) {
                probe->Shown();
            }
        });
        std::printf("frames shown %s\n",
                    view->ShownDirectly()
                        ? "straight from shared memory (X11 MIT-SHM, or our Wayland subsurface)"
                        : "by Qt, copied into its backing store");
    }
    RunFor(100);
    std::printf("start to first painted window: %.1f ms\n", g_firstPaintNs / 1e6);

    // The client area asked for.
    auto* frame = dynamic_cast<CMainFrame*>(theApp.m_pMainWnd);
    QWidget* window = frame->Widget();
    QWidget* client = theApp.m_pView->Widget();
    window->resize(window->width() + width - client->width(),
                   window->height() + height - client->height());
    RunFor(200);
    std::printf("client area: %d x %d\n", client->width(), client->height());

    if (tone) {
        QTest::keyClick(client, Qt::Key_Right);  // the tone on
    }
    AfxDeliverCommand(frame, ID_PLAY_PAUSE);
    RunFor(1000);
    const struct {
        const char* name;
        UINT command;
    } modes[] = {{"oscilloscope", ID_OSCILLOSCOPE},
                 {"Fourier", ID_FOURIER_TRANSFORM},
                 {"spectrogram", display::DisplayRegistry::CommandOf("spectrogram")},
                 {"tuner", display::DisplayRegistry::CommandOf("tuner")},
                 {"level", display::DisplayRegistry::CommandOf("level")}};
    for (const auto& mode : modes) {
        AfxDeliverCommand(frame, mode.command);
        RunFor(500);
        const double cpu0 = CpuSeconds();
        const double server0 = system ? ProcessCpuSeconds(pulse.Pid()) : 0.0;
        const double x0 = system ? ProcessCpuSeconds(screenServer) : 0.0;
        const long frames0 = counter.frames;
        const std::size_t latencies0 = counter.latenciesMs.size();
        WaylandPresenter* presenter = WaylandPresenter::Instance();
        const long copied0 = presenter != nullptr ? presenter->FramesCopied() : 0;
        QElapsedTimer wall;
        wall.start();
        RunFor(seconds * 1000);
        const double cpu = CpuSeconds() - cpu0;
        const double elapsed = wall.nsecsElapsed() / 1e9;
        std::printf(
            "%s, recording at %d x %d: Tonescribe %.2f %% of one core over %.0f s, "
            "%.1f frames/s, resident %.1f MiB\n",
            mode.name, client->width(), client->height(), 100.0 * cpu / elapsed, elapsed,
            (counter.frames - frames0) / elapsed, ResidentMiB());
        const auto [median, most] = counter.Latency(latencies0);
        std::printf("  newest sound to screen: median %.1f ms, at most %.1f ms\n", median, most);
        if (presenter != nullptr) {
            std::printf("  frames copied on their way to the compositor: %ld\n",
                        presenter->FramesCopied() - copied0);
        }
        if (system) {
            const double server = ProcessCpuSeconds(pulse.Pid()) - server0;
            const double x = ProcessCpuSeconds(screenServer) - x0;
            std::printf("  sound server %.2f %%, %s %.2f %%, all three %.2f %%\n",
                        100.0 * server / elapsed, wayland ? "compositor" : "X server",
                        100.0 * x / elapsed, 100.0 * (cpu + server + x) / elapsed);
        }
    }
    if (onsets > 0) {
        MeasureOnsets(*frame, onsets);
    }
    if (probe != nullptr && probe->Ready()) {
        MeasureInput(*probe, *frame, inputs, false);
        MeasureInput(*probe, *frame, inputs, true);
        // The same with recording paused: what the X server alone adds.
        AfxDeliverCommand(frame, ID_PLAY_PAUSE);
        MeasureInput(*probe, *frame, inputs, true);
        probe->LoadTheServer(false);
    } else if (probe != nullptr) {
        std::printf("input: the X server has no XTEST\n");
    }
    AfxDeliverCommand(frame, ID_APP_EXIT);
    return theApp.ExitInstance();
}
