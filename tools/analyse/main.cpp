// tonescribe-analyse FILE — prints the peak table Tonescribe computes for each
// 4096-sample buffer of a recording, with the application's own analysis
// library and read-outs. The start of the program only: options, Qt for the
// pictures, one run (AnalyserRun), its exit status.

#include <QGuiApplication>
#include <clocale>
#include <cstdio>
#include <memory>
#include <string>

#include "platform/base/Arguments.h"
#include "platform/base/Files.h"
#include "platform/nls/Nls.h"
#include "tools/analyse/AnalyserRun.h"
#include "tools/analyse/Options.h"

namespace {

// Qt's own notices (a missing runtime folder, a font substituted) are not
// the analyser's to show; its errors are.
void QuietQt(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        std::fprintf(stderr, "tonescribe-analyse: Qt says: %s\n", qPrintable(message));
    }
}

}  // namespace

int main(int argc, char** argv) {
    Arguments arguments(argc, argv);  // every file name whole, on Windows too
    argc = arguments.Count();
    argv = arguments.Values();
    Nls::Choose();
    // On a pipe, each line as soon as it is complete: a reader following a
    // recording sees every frame when it is analysed, not 4 KiB later.
    if (Files::StandardOutputIsPipe()) {
        std::setvbuf(stdout, nullptr, _IOLBF, 0);
    }
    Options options;
    std::string problem;
    switch (options.Parse(argc, argv, problem)) {
        case Options::Outcome::Help:
            std::fputs(Options::HelpText().c_str(), stdout);
            return AnalyserRun::Finish();
        case Options::Outcome::Version:
            std::fputs(Options::VersionText().c_str(), stdout);
            return AnalyserRun::Finish();
        case Options::Outcome::Usage:
            if (!problem.empty()) {
                std::fprintf(stderr, "tonescribe-analyse: %s\n", problem.c_str());
            }
            std::fputs(Options::UsageText().c_str(), stderr);
            return 1;
        case Options::Outcome::Run:
            break;
    }
    // Pictures need Qt's fonts, hence an application object: on the offscreen
    // platform, so that no display is needed or touched.
    static char program[] = "tonescribe-analyse";
    static char platformOption[] = "-platform";
    static char offscreen[] = "offscreen";
    static char* qtArgv[] = {program, platformOption, offscreen, nullptr};
    int qtArgc = 3;
    std::unique_ptr<QGuiApplication> gui;
    if (options.render || options.plot) {
        qInstallMessageHandler(QuietQt);
#ifdef Q_OS_WIN
        // There the offscreen platform reads font files itself, from Qt's
        // own folder unless told: the system's fonts are where Arial is.
        if (qEnvironmentVariableIsEmpty("QT_QPA_FONTDIR")) {
            qputenv("QT_QPA_FONTDIR",
                    (qEnvironmentVariable("WINDIR", QStringLiteral("C:\\Windows")) +
                     QStringLiteral("\\Fonts"))
                        .toUtf8());
        }
#endif
        gui = std::make_unique<QGuiApplication>(qtArgc, qtArgv);
        // Qt set the C library to the user's locale: numbers printed for
        // scripts keep their decimal point whatever the language.
        std::setlocale(LC_NUMERIC, "C");
    }
    return AnalyserRun(options).Run();
}
