// A Qt Widgets window linked with the libraries deps.sh builds, which shows
// itself for a moment and prints their versions: that the Windows toolchain,
// the libraries and the Windows platform plugin work together, before the
// programs are built with them.
#include <fftw3.h>
#include <sndfile.h>
#include <soxr.h>

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <cstdio>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel label("Tonescribe's libraries on Windows");
    label.resize(320, 120);
    label.show();
    QTimer::singleShot(1000, &app, [&app, &label] {
        std::printf("%s | %s | %s | Qt %s, %s, window %s\n", fftw_version, sf_version_string(),
                    soxr_version(), qVersion(), qPrintable(QGuiApplication::platformName()),
                    label.isVisible() ? "shown" : "not shown");
        std::fflush(stdout);
        app.quit();
    });
    return app.exec();
}
