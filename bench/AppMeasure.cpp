// Measures the running application: the time from start to the first painted
// window, and the CPU time, resident memory and frames per second while
// recording in each display mode (tone on).
//
//   app_measure [SECONDS] [--size WxH] [--system] [--no-tone]
//
// By default the whole program runs in this process on Qt's offscreen
// platform and the virtual sound card (unless QT_QPA_PLATFORM /
// TONESCRIBE_AUDIO say otherwise), 20 s per display at 1280 x 800. With
// --system it runs as on a desktop, in a real X window of a private Xvfb
// against a private PulseAudio server, and counts the CPU of all three: what
// Tonescribe sets to work is itself, the sound server serving its streams and
// the X server showing its frames.
#include <sys/resource.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "PulseAudioServer.h"
#include "XvfbServer.h"
#include "app/CMainFrame.h"
#include "app/CTonescribeApp.h"
#include "document/CTonescribeDoc.h"
#include "platform/framework/Widgets.h"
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

}  // namespace

int main(int argc, char** argv) {
    int seconds = 20;
    int width = 1280, height = 800;
    bool system = false;
    bool tone = true;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--system") {
            system = true;
        } else if (arg == "--no-tone") {
            tone = false;
        } else if (arg == "--size" && i + 1 < argc) {
            std::sscanf(argv[++i], "%dx%d", &width, &height);
        } else {
            seconds = std::atoi(argv[i]);
        }
    }
    XvfbServer xvfb;
    PulseAudioServer pulse;
    if (system) {
        const std::string display = xvfb.Start("3900x2300x24");
        std::string why;
        if (display.empty() || !pulse.Start(why)) {
            std::fprintf(stderr, "cannot start Xvfb and PulseAudio: %s\n", why.c_str());
            return 1;
        }
        setenv("DISPLAY", display.c_str(), 1);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        setenv("TONESCRIBE_AUDIO", "pulse", 1);
        std::printf("on Xvfb %s and a private PulseAudio server\n", display.c_str());
    }
    g_sinceStart.start();
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("TONESCRIBE_AUDIO", "virtual", 0);

    int qtArgc = 1;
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
    if (auto* view = dynamic_cast<ViewWidget*>(theApp.m_pView->Widget())) {
        view->SetShownHook([&counter] { counter.Shown(); });
        std::printf("frames shown %s\n", view->ShownDirectly()
                                             ? "straight from shared memory (X11 MIT-SHM)"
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
    } modes[] = {{"oscilloscope", ID_OSCILLOSCOPE}, {"Fourier", ID_FOURIER_TRANSFORM}};
    for (const auto& mode : modes) {
        AfxDeliverCommand(frame, mode.command);
        RunFor(500);
        const double cpu0 = CpuSeconds();
        const double server0 = system ? ProcessCpuSeconds(pulse.Pid()) : 0.0;
        const double x0 = system ? ProcessCpuSeconds(xvfb.Pid()) : 0.0;
        const long frames0 = counter.frames;
        const std::size_t latencies0 = counter.latenciesMs.size();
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
        if (system) {
            const double server = ProcessCpuSeconds(pulse.Pid()) - server0;
            const double x = ProcessCpuSeconds(xvfb.Pid()) - x0;
            std::printf("  sound server %.2f %%, X server %.2f %%, all three %.2f %%\n",
                        100.0 * server / elapsed, 100.0 * x / elapsed,
                        100.0 * (cpu + server + x) / elapsed);
        }
    }
    AfxDeliverCommand(frame, ID_APP_EXIT);
    return theApp.ExitInstance();
}
