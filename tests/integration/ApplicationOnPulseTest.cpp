// The whole application on a private PulseAudio server: the tone generator's
// output is recorded from the playback mix and read out on the oscilloscope.
#include <gtest/gtest.h>

#include <QAction>
#include <QEventLoop>
#include <QTest>
#include <QTimer>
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

TEST(ApplicationOnPulse, PlaysRecordsAndReadsOutTheTone) {
    PulseServer server;
    std::string why;
    ASSERT_TRUE(server.Start(why)) << why;
    AudioSystem::Instance().Use(nullptr);  // choose as the application does at start-up
    RegisterTonescribeResources();
    std::vector<std::string> boxes;
    AfxSetMessageBoxHook([&](const CString& text, UINT) {
        boxes.push_back(text.str());
        return IDOK;
    });
    g_lastFrequency = 0;
    char name[] = "tonescribe";
    char* argv[] = {name};
    AfxWinInit(&theApp, 1, argv);
    ASSERT_TRUE(theApp.InitInstance());
    EXPECT_STREQ(AudioSystem::Instance().Backend().Name(), "PulseAudio");
    auto* frame = dynamic_cast<CMainFrame*>(theApp.m_pMainWnd);
    CTonescribeView* view = theApp.m_pView;
    CTonescribeDoc* doc = view->GetDocument();

    QTest::keyClick(view->Widget(), Qt::Key_Right);  // the tone on, 230 Hz
    for (int i = 0; i < 20; ++i)
        QTest::keyClick(view->Widget(), Qt::Key_Up);  // volume 40
    frame->m_wndToolBar.Buttons().at(0)->trigger();   // Play
    ASSERT_EQ(doc->m_bRecording, 1) << (boxes.empty() ? "" : boxes[0]) << server.Log();
    EXPECT_EQ(static_cast<PulseBackend&>(AudioSystem::Instance().Backend()).CaptureSource(),
              "test_sink.monitor");
    // The idle null sink's monitor can take two seconds to start.
    EXPECT_TRUE(RunUntil([] { return std::abs(g_lastFrequency - 230) < 44100.0 / 4096; }, 8000))
        << "read-out " << g_lastFrequency;
    EXPECT_TRUE(boxes.empty());

    AfxDeliverCommand(frame, ID_APP_EXIT);
    theApp.ExitInstance();
    AfxSetMessageBoxHook({});
    AudioSystem::Instance().Use(
        std::make_unique<VirtualSoundCard>(VirtualSoundCard::Clock::Manual));
}

}  // namespace
