// The whole application, offscreen, on the virtual sound card with its real
// clock, started afresh for each test (Application): the fixture of the
// application's GUI tests, with the helpers they press and read it with.
#pragma once

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QImageReader>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>

#include "EventLoop.h"
#include "app/CMainFrame.h"
#include "app/CTonescribeApp.h"
#include "display/oscilloscope/OscilloscopeReadout.h"
#include "document/CTonescribeDoc.h"
#include "platform/framework/AfxMessageBox.h"
#include "platform/framework/CCmdUI.h"
#include "platform/framework/CFileDialog.h"
#include "platform/winmm/AudioSystem.h"
#include "platform/winmm/FaultInjector.h"
#include "platform/winmm/virtual/VirtualSoundCard.h"
#include "res/Resource.h"
#include "res/TonescribeResources.h"
#include "view/CTonescribeView.h"

namespace {

using testloop::RunFor;
using testloop::RunUntil;

// About 10.77 Hz, used as the tolerance on a measured frequency: a 230 Hz tone may read from
// roughly 219.2 to 240.8.
constexpr double kBin = 44100.0 / 4096;

long Count(const std::vector<std::string>& trace, const char* name) {
    return std::count(trace.begin(), trace.end(), name);
}

// Each test drives the one global theApp through its real commands and events, then reads the
// result from the document, the widgets, the message boxes or the trace of sound calls. SetUp and
// TearDown must stay a repeatable pair, since a test may call both in its body to restart the
// application.
class Application : public ::testing::Test {
  protected:
    void SetUp() override {
        RegisterTonescribeResources();
        auto realTime = std::make_unique<VirtualSoundCard>(VirtualSoundCard::Clock::RealTime);
        // Taken before the move gives the card away; this pointer does not own it.
        card = realTime.get();
        AudioSystem::Instance().Use(std::move(realTime));
        FaultInjector::Instance().Clear();
        // The hook captures this fixture, so TearDown has to replace it before the fixture is
        // destroyed. boxAnswer is read at each box, so a test can change it midway.
        AfxSetMessageBoxHook([this](const CString& text, UINT) {
            boxes.push_back(text.str());
            return boxAnswer;
        });
        // These globals outlive a test, and a leftover frequency would at once satisfy a wait for
        // the first reading above 0.
        g_lastFrequency = 0;
        g_levelDb = 0;
        char name[] = "tonescribe";
        char* argv[] = {name};
        AfxWinInit(&theApp, 1, argv);
        ASSERT_TRUE(theApp.InitInstance());
        frame = dynamic_cast<CMainFrame*>(theApp.m_pMainWnd);
        ASSERT_NE(frame, nullptr);
        view = theApp.m_pView;
        ASSERT_NE(view, nullptr);
        doc = view->GetDocument();
        frame->Widget()->resize(1000, 700);
        RunFor(50);
    }

    void TearDown() override {
        // Null when the test has already closed the application, or when SetUp failed early:
        // TearDown runs then too.
        if (theApp.m_pMainWnd != nullptr) {
            AfxDeliverCommand(theApp.m_pMainWnd, ID_APP_EXIT);
        }
        theApp.ExitInstance();
        // Carries out pending deleteLater() calls now, so that no old widget lives on into the
        // next start.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        AfxSetMessageBoxHook({});
        FaultInjector::Instance().Clear();
        FaultInjector::Instance().TakeTrace();
    }

    // Null if no button carries the command; callers use the result unchecked.
    QAction* Button(UINT id) {
        for (QAction* a : frame->m_wndToolBar.Buttons()) {
            if (a->property("tonescribeCommand").toUInt() == id)
                return a;
        }
        return nullptr;
    }

    // Asks the frame directly, so the answer does not wait for the idle update that the toolbar's
    // buttons need.
    int Check(UINT id) {
        CCmdUI ui(id);
        ui.DoUpdate(frame);
        return ui.m_nCheck;
    }

    // Frames drawn while `ms` pass: each one hands its buffer back.
    long FramesDuring(int ms) {
        // The trace is shared: a test recording its own must take it before calling this.
        FaultInjector::Instance().StartTrace();
        RunFor(ms);
        return Count(FaultInjector::Instance().TakeTrace(), "waveInAddBuffer");
    }

    // The display's context menu, as a right-click at (x, x) opens it; null
    // when none opened.
    QMenu* OpenContextMenu(int x) {
        QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(x, x),
                                view->Widget()->mapToGlobal(QPoint(x, x)));
        // Delivered synchronously, so the popup can be looked up on the next line.
        QApplication::sendEvent(view->Widget(), &click);
        return qobject_cast<QMenu*>(QApplication::activePopupWidget());
    }

    // Until `buffers` more buffers have been drawn, or `ms` have passed.
    bool Drawn(long long buffers, int ms = 5000) {
        // Fixed before the wait: with 7 shown and 3 asked for, it waits for 10.
        const long long until = doc->m_nBuffersShown + buffers;
        return RunUntil([this, until] { return doc->m_nBuffersShown >= until; }, ms);
    }

    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(view->Widget(), key, modifiers);
    }

    // Not owned, and replaced by a second SetUp, so copies made before a restart must not be used
    // after it.
    CMainFrame* frame = nullptr;
    CTonescribeView* view = nullptr;
    VirtualSoundCard* card = nullptr;
    CTonescribeDoc* doc = nullptr;
    // Texts in the order shown; a restart within a test keeps them.
    std::vector<std::string> boxes;
    int boxAnswer = IDOK;  // what the user answers every box
};

}  // namespace
