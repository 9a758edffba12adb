// Tonescribe in a real X window: a private Xvfb server, Qt's xcb platform, a
// key press, Play on the toolbar, and a screenshot taken from the X server.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QEventLoop>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "EventLoop.h"
#include "XvfbServer.h"
#include "app/CMainFrame.h"
#include "app/CTonescribeApp.h"
#include "document/CTonescribeDoc.h"
#include "platform/framework/AfxMessageBox.h"
#include "platform/framework/Widgets.h"
#include "platform/winmm/AudioSystem.h"
#include "platform/winmm/virtual/VirtualSoundCard.h"
#include "res/Resource.h"
#include "res/TonescribeResources.h"
#include "view/CTonescribeView.h"

namespace {

std::string g_screenshotDir;

using testloop::RunFor;

// Pixels of colour 0xRRGGBB in `image`.
int Count(const QImage& image, QRgb rgb) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += (image.pixel(x, y) & 0xFFFFFF) == rgb;
    return n;
}

TEST(RealWindow, PlayShowsTheTraceOnScreen) {
    RegisterTonescribeResources();
    AudioSystem::Instance().Use(
        std::make_unique<VirtualSoundCard>(VirtualSoundCard::Clock::RealTime));
    std::vector<std::string> boxes;
    AfxSetMessageBoxHook([&](const CString& text, UINT) {
        boxes.push_back(text.str());
        return IDOK;
    });
    char name[] = "tonescribe";
    char* argv[] = {name};
    AfxWinInit(&theApp, 1, argv);
    ASSERT_TRUE(theApp.InitInstance());
    auto* frame = dynamic_cast<CMainFrame*>(theApp.m_pMainWnd);
    ASSERT_NE(frame, nullptr);
    frame->Widget()->move(0, 0);
    frame->Widget()->resize(900, 650);
    RunFor(300);

    CTonescribeView* view = theApp.m_pView;
    QTest::keyClick(view->Widget(), Qt::Key_Up);  // the tone on, a little louder
    EXPECT_EQ(view->GetDocument()->m_bGeneratorOn, 1);
    QAction* play = frame->m_wndToolBar.Buttons().at(0);
    QWidget* button = frame->m_wndToolBar.Bar()->widgetForAction(play);
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(view->GetDocument()->m_bRecording, 1);
    RunFor(1500);

    const QImage shot = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    // TONESCRIBE_PRESENT=qt: the same on Qt's painting (the second run of
    // this program, with screenshots of its own).
    const bool direct = qgetenv("TONESCRIBE_PRESENT") != "qt";
    const std::string kind = direct ? "" : "-qt";
    const std::string file = g_screenshotDir + "/real-window" + kind + ".png";
    EXPECT_TRUE(shot.save(QString::fromStdString(file))) << file;
    EXPECT_GT(Count(shot, 0xB4FFB4), 500) << "no trace in " << file;
    EXPECT_GT(Count(shot, 0x646464), 2000) << "no grid in " << file;
    // Xvfb has shared memory: the frames went to the screen without a copy
    // into Qt's backing store, unless Qt's painting was asked for.
    const auto* surface = dynamic_cast<ViewWidget*>(view->Widget());
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(surface->ShownDirectly(), direct);

    // Paused, the window unmapped and mapped again: the X server has lost
    // its pixels, and the exposed view shows the last frame again.
    AfxDeliverCommand(frame, ID_PLAY_PAUSE);
    EXPECT_EQ(view->GetDocument()->m_bRecording, 0);
    RunFor(300);
    frame->Widget()->hide();
    RunFor(300);
    frame->Widget()->show();
    RunFor(800);
    const QImage again = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    const std::string exposed = g_screenshotDir + "/real-window" + kind + "-exposed.png";
    EXPECT_TRUE(again.save(QString::fromStdString(exposed))) << exposed;
    EXPECT_GT(Count(again, 0xB4FFB4), 500) << "no trace in " << exposed;
    EXPECT_GT(Count(again, 0x646464), 2000) << "no grid in " << exposed;
    EXPECT_TRUE(boxes.empty());

    AfxDeliverCommand(frame, ID_APP_EXIT);
    theApp.ExitInstance();
    AfxSetMessageBoxHook({});
}

}  // namespace

// Starts a private Xvfb (it picks a free display), then runs the tests on it.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (::testing::GTEST_FLAG(list_tests)) {
        return RUN_ALL_TESTS();
    }
    g_screenshotDir = std::filesystem::current_path().string();
    XvfbServer xvfb;
    const std::string display = xvfb.Start("1280x1024x24");
    if (display.empty()) {
        std::fprintf(stderr, "Xvfb did not start (is it installed?)\n");
        return 1;
    }
    setenv("DISPLAY", display.c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    int result = 1;
    {
        QApplication app(argc, argv);
        result = RUN_ALL_TESTS();
    }
    return result;
}
