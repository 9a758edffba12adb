// Measures the running application: the time from start to the first painted
// window, and the CPU time and resident memory it uses while recording at
// 1280 x 800 in each display mode (20 s each, tone on). The whole program runs
// in this process on Qt's offscreen platform and the virtual sound card,
// unless QT_QPA_PLATFORM / TONESCRIBE_AUDIO say otherwise.
#include <sys/resource.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "app/CMainFrame.h"
#include "app/CTonescribeApp.h"
#include "app/Resource.h"
#include "doc/CTonescribeDoc.h"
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

double ResidentMiB() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

}  // namespace

int main(int argc, char** argv) {
    g_sinceStart.start();
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("TONESCRIBE_AUDIO", "virtual", 0);
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 20;

    QApplication qapp(argc, argv);
    FirstPaint watcher;
    qapp.installEventFilter(&watcher);
    RegisterTonescribeResources();
    AfxWinInit(&theApp, 1, argv);  // the duration is ours, not a file to open
    if (!theApp.InitInstance()) {
        std::fprintf(stderr, "start-up failed\n");
        return 1;
    }
    RunFor(100);
    std::printf("start to first painted window: %.1f ms\n", g_firstPaintNs / 1e6);

    // A client area of 1280 x 800.
    auto* frame = dynamic_cast<CMainFrame*>(theApp.m_pMainWnd);
    QWidget* window = frame->Widget();
    QWidget* client = theApp.m_pView->Widget();
    window->resize(window->width() + 1280 - client->width(),
                   window->height() + 800 - client->height());
    RunFor(200);
    std::printf("client area: %d x %d\n", client->width(), client->height());

    QTest::keyClick(client, Qt::Key_Right);  // the tone on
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
        QElapsedTimer wall;
        wall.start();
        RunFor(seconds * 1000);
        const double cpu = CpuSeconds() - cpu0;
        const double elapsed = wall.nsecsElapsed() / 1e9;
        std::printf(
            "%s, recording at 1280 x 800: %.2f %% of one core over %.0f s, resident %.1f MiB\n",
            mode.name, 100.0 * cpu / elapsed, elapsed, ResidentMiB());
    }
    AfxDeliverCommand(frame, ID_APP_EXIT);
    return theApp.ExitInstance();
}
