// The whole application, offscreen, on the virtual sound card with its real
// clock: what a pupil does, step by step.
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

#include "ApplicationFixture.h"
#include "EventLoop.h"
#include "app/CMainFrame.h"
#include "app/CTonescribeApp.h"
#include "display/DisplayRegistry.h"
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

TEST_F(Application, StartsWithItsCaptionMenuAndCheckMarks) {
    EXPECT_EQ(frame->GetWindowText(), "Oscilloscope - Tonescribe");
    const std::vector<QMenu*> menus = frame->Menus();
    ASSERT_EQ(menus.size(), 1u);
    EXPECT_EQ(menus[0]->title(), "&Display");
    frame->UpdateMenu(menus[0]);
    QStringList texts;
    std::vector<bool> checked;
    for (QAction* a : menus[0]->actions()) {
        texts << (a->isSeparator() ? QString("-") : a->text());
        checked.push_back(a->isChecked());
    }
    EXPECT_EQ(texts, (QStringList{"Oscilloscope                  (amplitude vs time)",
                                  "Fourier Transform       (amplitude vs frequency)", "-",
                                  "Show Labels", "Signal Generator", "-", "E&xit"}));
    EXPECT_EQ(checked, (std::vector<bool>{true, false, false, true, false, false, false}));
    RunFor(50);  // idle: the toolbar follows
    EXPECT_FALSE(Button(ID_PLAY_PAUSE)->isChecked());
    EXPECT_TRUE(Button(ID_OSCILLOSCOPE)->isChecked());
    EXPECT_EQ(Button(ID_FOURIER_TRANSFORM)->toolTip(), "Fourier Transform");
    EXPECT_EQ(view->TimerCount(), 1);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(Application, APupilPlaysTheToneAndWatchesIt) {
    Key(Qt::Key_Right);
    EXPECT_EQ(doc->m_bGeneratorOn, 1);
    EXPECT_EQ(doc->m_nGenFrequency, 230);

    Button(ID_PLAY_PAUSE)->trigger();
    ASSERT_EQ(doc->m_bRecording, 1);
    ASSERT_TRUE(RunUntil([] { return g_lastFrequency > 0; }, 3000));
    const long frames = FramesDuring(3000);
    EXPECT_GT(frames, 20);  // about 10.8 a second; the machine is shared
    EXPECT_LT(frames, 45);
    EXPECT_NEAR(g_lastFrequency, 230, kBin);
    RunFor(50);
    EXPECT_TRUE(Button(ID_PLAY_PAUSE)->isChecked());

    // Fourier: the caption changes at once, the next frames mark the peak.
    Button(ID_FOURIER_TRANSFORM)->trigger();
    EXPECT_EQ(frame->GetWindowText(), "Fourier Transform - Tonescribe");
    ASSERT_GT(FramesDuring(500), 0);
    ASSERT_GT(doc->m_nPeaks, 0);
    const QImage& surface = *view->SurfaceImage();
    const int W = surface.width(), H = surface.height();
    const int L = W / 8, PW = W * 7 / 8 - L, T = H / 8;
    const int x = static_cast<int>(PW * (std::log10(doc->m_peakFreq[0]) - 1) / 4 + L);
    int arrow = 0;
    for (int y = T - 20; y < T - 5; ++y) {
        const QRgb p = surface.pixel(x, y);
        arrow += qRed(p) == 0xFF && qGreen(p) == 0xB4 && qBlue(p) == 0xB4;
    }
    EXPECT_GT(arrow, 5);

    // The timebase keys; Ctrl+N brings the title back and keeps the display.
    Key(Qt::Key_PageUp);
    EXPECT_EQ(doc->m_nTimebase, 1);
    Key(Qt::Key_PageDown);
    EXPECT_EQ(doc->m_nTimebase, 0);
    Key(Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(frame->GetWindowText(), "Oscilloscope - Tonescribe");
    EXPECT_EQ(doc->m_nDisplayMode, 1);
    EXPECT_EQ(Check(ID_FOURIER_TRANSFORM), 1);
    EXPECT_EQ(view->TimerCount(), 1);
    EXPECT_EQ(theApp.m_pView, view);
    EXPECT_EQ(doc->m_bRecording, 1);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(Application, TheWatchdogRestartsADeviceThatStopsDelivering) {
    Button(ID_PLAY_PAUSE)->trigger();
    ASSERT_GT(FramesDuring(400), 0);
    // The device falls silent behind the application's back: its buffers come
    // back once, are queued again, and are never filled.
    FaultInjector::Instance().StartTrace();
    waveInReset(doc->m_hWaveIn);
    RunFor(1300);  // the second tick comes 500 to 1000 ms after the last buffer
    const auto trace = FaultInjector::Instance().TakeTrace();
    EXPECT_GE(Count(trace, "waveInClose"), 1);
    EXPECT_GE(Count(trace, "waveInOpen"), 1);
    EXPECT_EQ(doc->m_bRecording, 1);
    EXPECT_GT(FramesDuring(500), 0);  // drawing again
}

// Play pressed after a long pause gives the new capture two ticks for its
// first buffer, and a capture that still brings none is restarted every
// second tick, not at every tick: a source that needs a moment gets it.
TEST_F(Application, AFreshStartGetsTwoTicksBeforeTheWatchdogRestartsIt) {
    RunFor(1200);  // more than two ticks with nothing recorded
    card->SetCaptureStalled(true);
    FaultInjector::Instance().StartTrace();
    Button(ID_PLAY_PAUSE)->trigger();
    RunFor(2200);  // ticks 1 to 4 after the press, not yet the sixth
    const auto trace = FaultInjector::Instance().TakeTrace();
    EXPECT_EQ(Count(trace, "waveInOpen"), 3);  // the press, and restarts at ticks 2 and 4
    EXPECT_EQ(doc->m_bRecording, 1);
    card->SetCaptureStalled(false);
    EXPECT_GT(FramesDuring(500), 0);
    EXPECT_TRUE(boxes.empty());
}

// On the virtual card the right-click menu can only say, beside Play / Pause
// and Copy picture, that there is no sound server; closed with Escape, it gives the keys back
// to the display.
TEST_F(Application, TheRecordFromMenuOnTheVirtualCardSaysNoServerWasFound) {
    QMenu* menu = OpenContextMenu(40);
    ASSERT_NE(menu, nullptr);
    std::vector<std::string> enabled, disabled;
    for (QAction* action : menu->actions()) {
        if (!action->isSeparator()) {
            (action->isEnabled() ? enabled : disabled).push_back(action->text().toStdString());
        }
    }
    EXPECT_EQ(enabled, (std::vector<std::string>{
                           "Play / Pause", "Copy picture", "Oscilloscope", "Fourier Transform",
                           "Spectrogram", "Tuner", "Level", "A4 = 415 Hz (baroque)",
                           "A4 = 440 Hz (concert pitch)", "A4 = 442 Hz", "A4 = 443 Hz",
                           "Notes as they sound (C instrument)", "B♭ instrument", "E♭ instrument",
                           "F instrument", "Level meter", "Tone", "Open a recording…"}));
    ASSERT_EQ(disabled.size(), 3u);
    EXPECT_EQ(disabled[0], "Tuning");
    EXPECT_EQ(disabled[1], "Record from");
    EXPECT_NE(disabled[2].find("No sound server was found"), std::string::npos);
    QTest::keyClick(menu, Qt::Key_Escape);
    EXPECT_TRUE(RunUntil([] { return QApplication::activePopupWidget() == nullptr; }, 1000));
    EXPECT_EQ(QApplication::focusWidget(), view->Widget());
}

// The context menu's Tuning: an orchestra's A4 and a B-flat instrument
// chosen there are checked the next time, name the tone's note on the
// tuner at once, and are kept for the next start, as the command line's
// --a4 and --transpose are.
TEST_F(Application, TheTuningChosenNamesTheNoteAndIsKeptForTheNextStart) {
    const auto choose = [this](const std::string& item) {
        QMenu* menu = OpenContextMenu(40);
        ASSERT_NE(menu, nullptr);
        QAction* chosen = nullptr;
        for (QAction* action : menu->actions()) {
            chosen = action->text().toStdString() == item ? action : chosen;
        }
        ASSERT_NE(chosen, nullptr) << item;
        chosen->trigger();
        menu->close();
        RunUntil([] { return QApplication::activePopupWidget() == nullptr; }, 1000);
    };
    const auto checked = [this] {
        std::vector<std::string> items;
        QMenu* menu = OpenContextMenu(40);
        for (QAction* action : menu->actions()) {
            if (action->isChecked() && action->text().toStdString().find("A4") == 0) {
                items.push_back(action->text().toStdString());
            }
            if (action->isChecked() &&
                action->text().toStdString().find("instrument") != std::string::npos) {
                items.push_back(action->text().toStdString());
            }
        }
        menu->close();
        RunUntil([] { return QApplication::activePopupWidget() == nullptr; }, 1000);
        return items;
    };
    EXPECT_EQ(checked(), (std::vector<std::string>{"A4 = 440 Hz (concert pitch)",
                                                   "Notes as they sound (C instrument)"}));
    doc->ChooseDisplay(display::DisplayRegistry::ModeOf("tuner"));
    Key(Qt::Key_Right);  // the tone on
    AfxDeliverCommand(frame, ID_PLAY_PAUSE);
    ASSERT_TRUE(RunUntil([this] { return doc->HasShownBuffer(); }, 3000));
    choose("A4 = 442 Hz");
    choose("B♭ instrument");
    EXPECT_EQ(checked(), (std::vector<std::string>{"A4 = 442 Hz", "B♭ instrument"}));
    EXPECT_EQ(CTonescribeDoc::Tuning(), (analysis::Tuning{442.0, 2}));
    RunFor(300);
    const std::string said = doc->DescribeShown();
    // The tone's 230 Hz: an A#3 31 cents flat at A4 = 442 Hz, written a
    // tone up.
    EXPECT_EQ(said.rfind("C4, 31 cents flat, 230.0 Hz", 0), 0u) << said;
    EXPECT_NE(said.find("A4 = 442 Hz, B♭ instrument"), std::string::npos) << said;
    EXPECT_EQ(CTonescribeDoc::KeptTuning(), (analysis::Tuning{442.0, 2}));

    // The next start takes the kept tuning; the command line's replaces it
    // and is kept in its turn.
    TearDown();
    CTonescribeDoc::SetTuning({});
    theApp.m_a4Option = 415.0;
    SetUp();
    theApp.m_a4Option.reset();
    EXPECT_EQ(CTonescribeDoc::Tuning(), (analysis::Tuning{415.0, 2}));
    EXPECT_EQ(CTonescribeDoc::KeptTuning(), (analysis::Tuning{415.0, 2}));
    CTonescribeDoc::KeepTuning({});
    CTonescribeDoc::SetTuning({});
}

// From the keyboard alone: the menu key or Shift+F10 opens the display's
// context menu, the arrow keys and Return pick Play / Pause, which starts
// recording and, the next time, shows its check mark and stops it; the keys
// go back to the display each time.
TEST_F(Application, TheContextMenuStartsAndStopsRecordingFromTheKeyboard) {
    struct Row {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    const Row rows[] = {
        {"menu_key", Qt::Key_Menu, Qt::NoModifier},
        {"shift_f10", Qt::Key_F10, Qt::ShiftModifier},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        for (const bool recording : {true, false}) {
            SCOPED_TRACE(recording ? "to start" : "to stop");
            view->Widget()->setFocus();
            QTest::keyClick(view->Widget(), row.key, row.modifiers);
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr);
            EXPECT_TRUE(view->Widget()->rect().contains(
                view->Widget()->mapFromGlobal(menu->geometry().topLeft())));
            QAction* first = menu->actions().value(0);
            ASSERT_NE(first, nullptr);
            EXPECT_EQ(first->text().toStdString(), "Play / Pause");
            EXPECT_EQ(first->isChecked(), !recording);
            QTest::keyClick(menu, Qt::Key_Down);
            EXPECT_EQ(menu->activeAction(), first);
            QTest::keyClick(menu, Qt::Key_Return);
            EXPECT_TRUE(
                RunUntil([] { return QApplication::activePopupWidget() == nullptr; }, 1000));
            EXPECT_EQ(doc->m_bRecording != 0, recording);
            // The display is the window's focus again. (Offscreen, the closed
            // menu stays Qt's active window: no window manager reactivates
            // the main window there, so QApplication::focusWidget() is not it.)
            EXPECT_EQ(view->Widget()->window()->focusWidget(), view->Widget());
            if (recording) {
                EXPECT_GT(FramesDuring(500), 0);
            }
        }
    }
    EXPECT_TRUE(boxes.empty());
}

// The number after `word` in `text` ("Frequency 226 Hz, ..."), or -1.
int NumberAfter(const std::string& text, const std::string& word) {
    const std::size_t at = text.find(word);
    return at == std::string::npos ? -1 : std::atoi(text.c_str() + at + word.size());
}

// What a screen reader is told about the display: its mode as its name (at
// once), what it shows as its description (the oscilloscope's read-outs, the
// Fourier display's strongest peaks), and no more than one change of that a
// second however often the frames change.
TEST_F(Application, AScreenReaderIsToldWhatTheDisplayShows) {
    QAccessibleInterface* display = QAccessible::queryAccessibleInterface(view->Widget());
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(display->role(), QAccessible::Graphic);
    EXPECT_EQ(display->text(QAccessible::Name).toStdString(), "Oscilloscope");
    EXPECT_EQ(display->text(QAccessible::Description).toStdString(), "No frequency, level 0 dB");

    Key(Qt::Key_Right);  // the tone on, at 230 Hz
    Button(ID_PLAY_PAUSE)->trigger();
    ASSERT_TRUE(RunUntil(
        [display] { return display->text(QAccessible::Description).startsWith("Frequency "); },
        3000));
    const std::string scope = display->text(QAccessible::Description).toStdString();
    EXPECT_NEAR(NumberAfter(scope, "Frequency "), 230, 12) << scope;
    EXPECT_GT(NumberAfter(scope, "level "), 0) << scope;

    Button(ID_FOURIER_TRANSFORM)->trigger();
    ASSERT_TRUE(RunUntil(
        [display] { return display->text(QAccessible::Name) == "Fourier transform"; }, 600));
    ASSERT_TRUE(RunUntil(
        [display] {
            return display->text(QAccessible::Description).startsWith("Strongest peaks ");
        },
        1600));
    const std::string peaks = display->text(QAccessible::Description).toStdString();
    EXPECT_NEAR(NumberAfter(peaks, "Strongest peaks "), 230, 12) << peaks;

    // The tone swept 10 Hz every 100 ms: ten new pictures a second, at most
    // one new description. (The events that tell a screen reader of each
    // change go out only where Qt's accessibility bridge is active, not
    // offscreen: tests/accessibility hears them over AT-SPI.)
    std::vector<std::string> said{display->text(QAccessible::Description).toStdString()};
    for (int i = 0; i < 30; ++i) {
        Key(Qt::Key_Right);
        RunFor(100);
        const std::string now = display->text(QAccessible::Description).toStdString();
        if (now != said.back()) {
            said.push_back(now);
        }
    }
    EXPECT_GE(said.size(), 3u);
    EXPECT_LE(said.size(), 5u);
    EXPECT_EQ(display->text(QAccessible::Name).toStdString(), "Fourier transform");
    EXPECT_TRUE(boxes.empty());
}

// Copy picture puts the display's picture on the clipboard exactly as the
// back buffer holds it, paused or running, for pasting as a PNG.
TEST_F(Application, CopyPicturePutsTheDisplayOnTheClipboard) {
    Key(Qt::Key_Right);  // the tone on
    Button(ID_PLAY_PAUSE)->trigger();
    ASSERT_GT(FramesDuring(600), 0);
    for (const bool running : {true, false}) {
        SCOPED_TRACE(running ? "running" : "paused");
        if (!running) {
            Button(ID_PLAY_PAUSE)->trigger();
            RunFor(200);
        }
        QMenu* menu = OpenContextMenu(40);
        ASSERT_NE(menu, nullptr);
        QAction* copy = nullptr;
        for (QAction* action : menu->actions()) {
            if (action->text() == "Copy picture") {
                copy = action;
            }
        }
        ASSERT_NE(copy, nullptr);
        ASSERT_TRUE(copy->isEnabled());
        QApplication::clipboard()->clear();
        copy->trigger();  // the command runs at once: the back buffer is this frame's
        const QImage back = doc->m_bmpBack.Image()->convertToFormat(QImage::Format_RGB32);
        menu->close();
        const QImage pasted =
            QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(pasted.size(), back.size());
        EXPECT_TRUE(pasted == back) << "the clipboard's picture differs from the display's";
        const QMimeData* data = QApplication::clipboard()->mimeData();
        ASSERT_TRUE(data->hasFormat("image/png"));
        QImage png;
        ASSERT_TRUE(png.loadFromData(data->data("image/png"), "PNG"));
        EXPECT_TRUE(png.convertToFormat(QImage::Format_RGB32) == back);
    }
    EXPECT_TRUE(boxes.empty());
}

// A user who never read a manual finds the context menu (and with it the
// microphone) from the display itself: resting the pointer on it says how.
TEST_F(Application, TheDisplaySaysWhereToChooseTheMicrophone) {
    const std::string hint = view->Widget()->toolTip().toStdString();
    for (const char* says : {"Right-click", "Shift+F10", "Play / Pause", "microphone"}) {
        EXPECT_NE(hint.find(says), std::string::npos) << says << " in " << hint;
    }
}

// Every toolbar button and menu item has a name a screen reader can say.
TEST_F(Application, ButtonsAndMenuItemsHaveAccessibleNames) {
    int buttons = 0;
    for (QToolButton* button : frame->Widget()->findChildren<QToolButton*>()) {
        buttons += button->defaultAction() != nullptr ? 1 : 0;
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(button);
        ASSERT_NE(a, nullptr);
        EXPECT_FALSE(a->text(QAccessible::Name).isEmpty()) << button->objectName().toStdString();
    }
    EXPECT_EQ(buttons, 5);
    // Items are named as a listener would want them: the menu's alignment
    // padding is not read out. Pressing one through the accessible action
    // gives its command.
    QAccessibleInterface* fourier = nullptr;
    for (QMenu* menu : frame->Menus()) {
        frame->UpdateMenu(menu);
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(menu);
        ASSERT_NE(list, nullptr);
        for (int i = 0; i < list->childCount(); ++i) {
            QAccessibleInterface* item = list->child(i);
            if (item->role() == QAccessible::Separator) {
                continue;
            }
            const QString name = item->text(QAccessible::Name);
            EXPECT_FALSE(name.isEmpty()) << i;
            EXPECT_FALSE(name.contains("  ")) << name.toStdString();
            EXPECT_EQ(item->parent(), list) << name.toStdString();
            if (name == "Fourier Transform (amplitude vs frequency)") {
                fourier = item;
            }
        }
    }
    ASSERT_NE(fourier, nullptr);
    ASSERT_NE(fourier->actionInterface(), nullptr);
    fourier->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(doc->m_nDisplayMode, 1);
}

// The toolbar is reached with Tab from the display, a button is pressed
// with Space and keeps the keys (the next Tab goes on along the toolbar),
// and Tab comes back round to the display.
TEST_F(Application, TabReachesTheToolbar) {
    frame->Widget()->activateWindow();
    view->Widget()->setFocus();
    ASSERT_TRUE(RunUntil([this] { return QApplication::focusWidget() == view->Widget(); }, 1000));
    QWidget* play = frame->m_wndToolBar.Bar()->widgetForAction(Button(ID_PLAY_PAUSE));
    ASSERT_NE(play, nullptr);
    for (int i = 0; i < 8 && QApplication::focusWidget() != play; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    ASSERT_EQ(QApplication::focusWidget(), play) << "Tab did not reach Play";
    QTest::keyClick(play, Qt::Key_Space);
    EXPECT_EQ(doc->m_bRecording, 1);
    EXPECT_EQ(QApplication::focusWidget(), play) << "the keys left the button pressed";
    bool back = false;
    for (int i = 0; i < 8 && !back; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        back = QApplication::focusWidget() == view->Widget();
    }
    EXPECT_TRUE(back) << "Tab did not come back to the display";
}

// Part of the window's keys: after a menu of the menu bar was closed with
// Escape and after a toolbar button was used, the arrow keys reach the
// display without a click on it.
TEST_F(Application, KeysReachTheDisplayAfterMenusAndToolbar) {
    const auto typed = [this](Qt::Key key) {
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus != nullptr ? focus : frame->Widget(), key);
    };
    QMenu* display = frame->Menus().at(0);
    display->popup(frame->Widget()->mapToGlobal(QPoint(10, 10)));
    ASSERT_TRUE(RunUntil([display] { return display->isVisible(); }, 1000));
    QTest::keyClick(display, Qt::Key_Escape);
    ASSERT_TRUE(RunUntil([display] { return !display->isVisible(); }, 1000));
    typed(Qt::Key_Right);
    EXPECT_EQ(doc->m_bGeneratorOn, 1);
    EXPECT_EQ(doc->m_nGenFrequency, 230);

    frame->Widget()->setFocus();  // as after a click on the toolbar
    Button(ID_FOURIER_TRANSFORM)->trigger();
    typed(Qt::Key_Right);
    EXPECT_EQ(doc->m_nGenFrequency, 240);
    EXPECT_EQ(doc->m_nDisplayMode, 1);
}

TEST_F(Application, AFailedStartIsReportedAndLeavesRecordingOff) {
    FaultInjector::Instance().Inject("waveInStart", 1, 11);
    Button(ID_PLAY_PAUSE)->trigger();
    EXPECT_EQ(boxes, std::vector<std::string>{"Error starting record! -- 0000000B\n"});
    EXPECT_EQ(doc->m_bRecording, 0);
    EXPECT_EQ(FramesDuring(1200), 0);  // and the watchdog leaves it off
    EXPECT_EQ(boxes.size(), 1u);
}

TEST_F(Application, ClosingWhileRecordingStopsEverythingInOrder) {
    Button(ID_PLAY_PAUSE)->trigger();
    ASSERT_GT(FramesDuring(300), 0);
    FaultInjector::Instance().StartTrace();
    AfxDeliverCommand(frame, ID_APP_EXIT);
    const auto trace = FaultInjector::Instance().TakeTrace();
    const auto at = [&](const char* name) {
        return std::find(trace.begin(), trace.end(), name) - trace.begin();
    };
    EXPECT_LT(at("waveInReset"), at("waveInClose"));
    EXPECT_LT(at("waveInClose"), at("waveOutReset"));
    EXPECT_LT(at("waveOutReset"), at("waveOutClose"));
    EXPECT_EQ(theApp.m_pMainWnd, nullptr);
    EXPECT_EQ(theApp.m_pView, nullptr);
    EXPECT_EQ(AudioSystem::Instance().OpenDeviceCount(), 0);
    EXPECT_TRUE(boxes.empty());
}

}  // namespace

namespace {

// The context menu's group of four displays, from the keyboard: Shift+F10,
// down to the display, Return. The caption follows; the menu bar's and the
// toolbar's Oscilloscope and Fourier Transform show no check mark while an
// added display is on, and switch back from it as between themselves.
TEST_F(Application, TheContextMenuSwitchesBetweenTheFourDisplays) {
    struct Row {
        const char* name;
        int downs;  // from Play / Pause
        int mode;
        const char* caption;
        const char* accessibleName;
    };
    const Row rows[] = {
        {"tuner", 6, display::DisplayRegistry::ModeOf("tuner"), "Tuner - Tonescribe", "Tuner"},
        {"spectrogram", 5, display::DisplayRegistry::ModeOf("spectrogram"),
         "Spectrogram - Tonescribe", "Spectrogram"},
        {"fourier", 4, CTonescribeDoc::kFourier, "Fourier Transform - Tonescribe",
         "Fourier transform"},
        {"oscilloscope", 3, CTonescribeDoc::kOscilloscope, "Oscilloscope - Tonescribe",
         "Oscilloscope"},
    };
    QAccessibleInterface* display = QAccessible::queryAccessibleInterface(view->Widget());
    ASSERT_NE(display, nullptr);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        view->Widget()->setFocus();
        QTest::keyClick(view->Widget(), Qt::Key_F10, Qt::ShiftModifier);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        for (int i = 0; i < row.downs; ++i) {
            QTest::keyClick(menu, Qt::Key_Down);
        }
        ASSERT_NE(menu->activeAction(), nullptr);
        EXPECT_TRUE(menu->activeAction()->isCheckable());
        QTest::keyClick(menu, Qt::Key_Return);
        ASSERT_TRUE(RunUntil([] { return QApplication::activePopupWidget() == nullptr; }, 1000));
        EXPECT_EQ(doc->m_nDisplayMode, row.mode);
        EXPECT_EQ(frame->GetWindowText(), row.caption);
        EXPECT_EQ(Check(ID_OSCILLOSCOPE), row.mode == CTonescribeDoc::kOscilloscope ? 1 : 0);
        EXPECT_EQ(Check(ID_FOURIER_TRANSFORM), row.mode == CTonescribeDoc::kFourier ? 1 : 0);
        EXPECT_EQ(Check(display::DisplayRegistry::CommandOf("tuner")),
                  row.mode == display::DisplayRegistry::ModeOf("tuner") ? 1 : 0);
        RunFor(50);
        EXPECT_EQ(display->text(QAccessible::Name).toStdString(), row.accessibleName);
        // The menu shows the display on as the one checked.
        menu = OpenContextMenu(40);
        ASSERT_NE(menu, nullptr);
        std::vector<std::string> checked;
        for (QAction* action : menu->actions()) {
            if (action->isCheckable() && action->isChecked()) {
                checked.push_back(action->text().toStdString());
            }
        }
        QTest::keyClick(menu, Qt::Key_Escape);
        ASSERT_TRUE(RunUntil([] { return QApplication::activePopupWidget() == nullptr; }, 1000));
        EXPECT_EQ(checked,
                  (std::vector<std::string>{display::DisplayRegistry::NamesOf(row.mode).menu,
                                            "A4 = 440 Hz (concert pitch)",
                                            "Notes as they sound (C instrument)"}));
    }
    // The toolbar's Fourier Transform leaves the tuner as it leaves the oscilloscope.
    doc->ChooseDisplay(display::DisplayRegistry::ModeOf("tuner"));
    Button(ID_FOURIER_TRANSFORM)->trigger();
    EXPECT_EQ(doc->m_nDisplayMode, CTonescribeDoc::kFourier);
    EXPECT_EQ(frame->GetWindowText(), "Fourier Transform - Tonescribe");
    EXPECT_TRUE(boxes.empty());
}

// A teacher plays the tone and shows its note on the tuner: the arrow keys
// steer it there as everywhere; the screen reader hears the note; Pause
// keeps the note, marked as paused, and the picture.
TEST_F(Application, TheTunerNamesTheTonesNoteAndKeepsItWhenPaused) {
    QAccessibleInterface* display = QAccessible::queryAccessibleInterface(view->Widget());
    ASSERT_NE(display, nullptr);
    doc->ChooseDisplay(display::DisplayRegistry::ModeOf("tuner"));
    Key(Qt::Key_Right);  // the tone on, at 230 Hz: A#3 23 cents flat
    Button(ID_PLAY_PAUSE)->trigger();
    ASSERT_TRUE(RunUntil(
        [display] { return display->text(QAccessible::Description).startsWith("A#3, "); }, 3000))
        << display->text(QAccessible::Description).toStdString();
    EXPECT_EQ(doc->MeasureShown().note, "A#3");
    EXPECT_NEAR(*doc->MeasureShown().pitchHz, 230.0, 0.5);

    Button(ID_PLAY_PAUSE)->trigger();
    RunFor(300);  // what the device returned after the pause is in
    ASSERT_EQ(doc->m_bRecording, 0);
    const QImage paused = doc->m_bmpBack.Image()->copy();
    RunFor(1200);
    EXPECT_TRUE(display->text(QAccessible::Description).endsWith(", paused"))
        << display->text(QAccessible::Description).toStdString();
    EXPECT_EQ(doc->m_bmpBack.Image()->copy(), paused);
    // "Paused" in amber at the top left.
    bool amber = false;
    for (int y = 0; y < 40 && !amber; ++y) {
        for (int x = 0; x < 120 && !amber; ++x) {
            const QRgb p = paused.pixel(x, y);
            amber = qRed(p) > 200 && qGreen(p) > 150 && qBlue(p) < 80;
        }
    }
    EXPECT_TRUE(amber);
    EXPECT_TRUE(boxes.empty());
}

}  // namespace
