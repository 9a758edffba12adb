// The application framework driven by a small application of its own: a
// document, a view, a frame and an application object that record what
// reaches them. Real widgets on Qt's offscreen platform, real event loop.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QMessageBox>
#include <QScreen>
#include <QSettings>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "EventLoop.h"
#include "platform/base/MessageQueue.h"
#include "platform/framework/AfxMessageBox.h"
#include "platform/framework/CCmdUI.h"
#include "platform/framework/CDocument.h"
#include "platform/framework/CFileDialog.h"
#include "platform/framework/CFrameWnd.h"
#include "platform/framework/CSingleDocTemplate.h"
#include "platform/framework/CToolBar.h"
#include "platform/framework/CView.h"
#include "platform/framework/CWinApp.h"
#include "platform/framework/MessagePump.h"
#include "platform/framework/ProfileFile.h"
#include "platform/framework/ResourceTable.h"

namespace {

using testloop::InsideLoop;
using testloop::RunFor;
using testloop::RunUntil;

// Drives the framework through a small document, view, frame and application whose command
// handlers append to one shared log, so a test can read who took a command. The fixture registers
// resources and a document template before a test and shuts the application down after it; the
// frame, view and document pointers are null until a test has opened a document. Commands go
// straight to the frame or come from key clicks and actions, while idle work, timers and posted
// messages need the event loop to run first. The last tests do without the fixture: they point
// HOME at a temporary folder and put it back.
constexpr UINT IDR_TEST = 200;
constexpr UINT ID_ALL = 40001;            // handled by view, document, frame and application
constexpr UINT ID_DOC_FRAME_APP = 40002;  // document, frame and application
constexpr UINT ID_FRAME_APP = 40003;      // frame and application
constexpr UINT ID_APP_ONLY = 40004;       // application only
constexpr UINT ID_NOBODY = 40005;         // nobody
constexpr UINT ID_TOGGLE = 40006;         // document flag with a check mark
constexpr UINT ID_ACCEL = 40007;          // sent by Ctrl+T
constexpr UINT WM_TEST_POSTED = WM_USER + 7;
// Shares OnPosted with WM_TEST_POSTED, so both count in m_posted. Its own number lets the modal
// test look for it alone in m_preTranslated.
constexpr UINT WM_TEST_MODAL = WM_USER + 8;

// Written by handlers of all four classes. SetUp empties it, and a test that sends several
// commands in a loop empties it again before each one, so that it can compare the whole log.
std::vector<std::string> g_log;  // who handled what, in order

// 16 x 16 images, two buttons.
const char* const kToolbarXpm[] = {"32 16 2 1",
                                   ". c #C0C0C0",
                                   "# c #000000",
                                   "................................",
                                   "..######..........######........",
                                   "..######..........#....#........",
                                   "..######..........#....#........",
                                   "..######..........######........",
                                   "................................",
                                   "................................",
                                   "................................",
                                   "................................",
                                   "................................",
                                   "................................",
                                   "................................",
                                   "................................",
                                   "................................",
                                   "................................",
                                   "................................"};

class TestDoc : public CDocument {
    DECLARE_DYNCREATE(TestDoc)

  public:
    // The state behind ID_TOGGLE. Nothing in this class resets it for a new document, which lets a
    // test use it as a mark that the same object is still there.
    bool m_flag = false;
    int m_serialized = 0;

    void Serialize(CArchive& archive) override {
        ++m_serialized;
        CDocument::Serialize(archive);
    }

  protected:
    TestDoc() = default;
    void OnAll() { g_log.push_back("doc:all"); }
    void OnDocFrameApp() { g_log.push_back("doc:dfa"); }
    void OnToggle() {
        m_flag = !m_flag;
        g_log.push_back("doc:toggle");
    }
    // Only reads the flag, so it may run as often as a menu or the toolbar asks. The check mark
    // therefore follows the document and is not itself the state.
    void OnUpdateToggle(CCmdUI* ui) { ui->SetCheck(m_flag ? 1 : 0); }
    void OnAccel() { g_log.push_back("doc:accel"); }

    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(TestDoc, CDocument)
BEGIN_MESSAGE_MAP(TestDoc, CDocument)
ON_COMMAND(ID_ALL, OnAll)
ON_COMMAND(ID_DOC_FRAME_APP, OnDocFrameApp)
ON_COMMAND(ID_TOGGLE, OnToggle)
ON_UPDATE_COMMAND_UI(ID_TOGGLE, OnUpdateToggle)
ON_COMMAND(ID_ACCEL, OnAccel)
END_MESSAGE_MAP()

class TestView : public CView {
    DECLARE_DYNCREATE(TestView)

  public:
    std::vector<UINT> m_keys;
    std::vector<UINT_PTR> m_ticks;
    int m_posted = 0;
    // The thread that ran the handler, not the one that posted; the two differ in the test that
    // posts from a std::thread.
    Qt::HANDLE m_postedThread = nullptr;
    int m_draws = 0;
    // Counts one call when the view is first set up and one for each new document it is reused
    // for: 2 after Start and one Ctrl+N.
    int m_initialUpdates = 0;

    void OnDraw(CDC* /*dc*/) override { ++m_draws; }
    void OnInitialUpdate() override {
        ++m_initialUpdates;
        CView::OnInitialUpdate();
    }
    LRESULT OnPosted(WPARAM, LPARAM) {
        ++m_posted;
        m_postedThread = QThread::currentThreadId();
        return 0;
    }

  protected:
    TestView() = default;
    void OnAll() { g_log.push_back("view:all"); }
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
        // Recorded before the base class sees it. A key taken as an accelerator does not get this
        // far, so an empty list shows that it was consumed on the way.
        m_keys.push_back(nChar);
        CView::OnKeyDown(nChar, nRepCnt, nFlags);
    }
    void OnTimer(UINT_PTR id) {
        m_ticks.push_back(id);
        CView::OnTimer(id);
    }
    // TRUE says the background is already erased, so no default erasing follows.
    BOOL OnEraseBkgnd(CDC* /*dc*/) { return TRUE; }

    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(TestView, CView)
BEGIN_MESSAGE_MAP(TestView, CView)
ON_COMMAND(ID_ALL, OnAll)
ON_WM_KEYDOWN()
ON_WM_TIMER()
ON_WM_ERASEBKGND()
ON_MESSAGE(WM_TEST_POSTED, OnPosted)
ON_MESSAGE(WM_TEST_MODAL, OnPosted)
END_MESSAGE_MAP()

class TestFrame : public CFrameWnd {
    DECLARE_DYNCREATE(TestFrame)

  public:
    CToolBar m_toolBar;
    // Static because the frame is created from its runtime class during start-up: a test has no
    // object to set it on before OnCreate runs. TearDown puts it back to false.
    static bool s_failCreate;

  protected:
    TestFrame() = default;
    int OnCreate(LPCREATESTRUCT cs) {
        // The base class runs first even when s_failCreate is set, so the forced failure comes
        // from a frame that is already partly built. Returning -1 makes the creation of the window
        // fail.
        if (CFrameWnd::OnCreate(cs) == -1 || s_failCreate) {
            return -1;
        }
        // The order counts: the buttons are loaded into a bar that must already exist, and the
        // short circuit skips the load when creating it failed. IDR_TEST is looked up in the
        // resource table, so RegisterResources must have run.
        if (!m_toolBar.CreateEx(this) || !m_toolBar.LoadToolBar(IDR_TEST)) {
            return -1;
        }
        m_toolBar.EnableDocking(CBRS_ALIGN_ANY);
        // Docking has to be allowed on both sides, the bar above and the frame here, before
        // DockControlBar can place the bar.
        EnableDocking(CBRS_ALIGN_ANY);
        DockControlBar(&m_toolBar);
        return 0;
    }
    void OnAll() { g_log.push_back("frame:all"); }
    void OnDocFrameApp() { g_log.push_back("frame:dfa"); }
    void OnFrameApp() { g_log.push_back("frame:fa"); }

    DECLARE_MESSAGE_MAP()
};
bool TestFrame::s_failCreate = false;
IMPLEMENT_DYNCREATE(TestFrame, CFrameWnd)
BEGIN_MESSAGE_MAP(TestFrame, CFrameWnd)
ON_WM_CREATE()
ON_COMMAND(ID_ALL, OnAll)
ON_COMMAND(ID_DOC_FRAME_APP, OnDocFrameApp)
ON_COMMAND(ID_FRAME_APP, OnFrameApp)
END_MESSAGE_MAP()

class TestApp : public CWinApp {
  public:
    // Message numbers in the order they reached pre-translation. A number that is missing here
    // although its handler ran shows that the message took another way, as it does inside a modal
    // box.
    std::vector<UINT> m_preTranslated;
    bool m_failStart = false;
    // TearDown calls ExitInstance too, so this grows by at least one with each fixture test; a
    // test that checks it must set it to 0 first.
    int m_exits = 0;

    BOOL InitInstance() override { return m_failStart ? FALSE : CWinApp::InitInstance(); }
    int ExitInstance() override {
        ++m_exits;
        return CWinApp::ExitInstance();
    }

    BOOL PreTranslateMessage(MSG* msg) override {
        // Noted before the base class decides, so messages that it consumes, such as accelerator
        // keys, are in the list as well.
        m_preTranslated.push_back(msg->message);
        return CWinApp::PreTranslateMessage(msg);
    }

  protected:
    void OnAll() { g_log.push_back("app:all"); }
    void OnDocFrameApp() { g_log.push_back("app:dfa"); }
    void OnFrameApp() { g_log.push_back("app:fa"); }
    void OnAppOnly() { g_log.push_back("app:only"); }

    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(TestApp, CWinApp)
ON_COMMAND(ID_ALL, OnAll)
ON_COMMAND(ID_DOC_FRAME_APP, OnDocFrameApp)
ON_COMMAND(ID_FRAME_APP, OnFrameApp)
ON_COMMAND(ID_APP_ONLY, OnAppOnly)
ON_COMMAND(ID_FILE_NEW, CWinApp::OnFileNew)
ON_COMMAND(ID_FILE_OPEN, CWinApp::OnFileOpen)
END_MESSAGE_MAP()

TestApp theApp;

// Fills the one shared table from scratch. Clearing it first means that entries registered by an
// earlier test cannot mix with these.
void RegisterResources() {
    ResourceTable& r = ResourceTable::Instance();
    r.Clear();
    // Fields of an MFC document string, separated by newlines. The second one, the document's
    // name, is empty, and the tests expect a new document to be called "Untitled".
    r.AddString(IDR_TEST, "TestApp\n\nTestApp\n\n\nTest.Document\nTest.Document");
    r.AddString(AFX_IDS_APP_TITLE, "TestApp");
    // The part after the newline is the tooltip: the button for this command must show "All". The
    // next string has nothing before its newline and still gives the tooltip "Toggle".
    r.AddString(ID_ALL, "All of them\nAll");
    r.AddString(ID_TOGGLE, "\nToggle");
    // The order matters to the tests, which trigger the first item by its index and find the
    // others by their text. The entry with no text and command 0 is a separator.
    r.AddMenu(IDR_TEST, {{"&Test",
                          0,
                          {{"All", ID_ALL, {}},
                           {"", 0, {}},
                           {"Toggle", ID_TOGGLE, {}},
                           {"Nobody", ID_NOBODY, {}},
                           {"E&xit", ID_APP_EXIT, {}}}}});
    // Command 0 is a separator and uses up no image: the 32 pixel wide picture holds two 16 pixel
    // images for the two real commands. Buttons() leaves it out too, so the toggle button is at
    // index 1, not 2.
    r.AddToolBar(IDR_TEST, ToolBarResource{16, 16, {ID_ALL, 0, ID_TOGGLE}, kToolbarXpm});
    // Each key needs Ctrl. A plain T matches no entry and goes on to the view as an ordinary key.
    r.AddAccelerators(IDR_TEST, {{FVIRTKEY | FCONTROL, 'T', ID_ACCEL},
                                 {FVIRTKEY | FCONTROL, 'N', ID_FILE_NEW},
                                 {FVIRTKEY | FCONTROL, 'S', ID_FILE_SAVE}});
}

std::string Slurp(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

class Framework : public ::testing::Test {
  protected:
    void SetUp() override {
        g_log.clear();
        RegisterResources();
        theApp.m_pszAppName = "TestApp";
        theApp.m_preTranslated.clear();
        theApp.SetOwnLoopLevel(1);
        // The template holds runtime classes rather than objects; the document, frame and view are
        // created from them once a command opens a document.
        theApp.AddDocTemplate(new CSingleDocTemplate(
            IDR_TEST, RUNTIME_CLASS(TestDoc), RUNTIME_CLASS(TestFrame), RUNTIME_CLASS(TestView)));
        // Keeps the text and answers OK at once, so no box waits for a user. The hook captures
        // this fixture object and must be gone before the fixture is destroyed.
        AfxSetMessageBoxHook([this](const CString& text, UINT) {
            boxes.push_back(text.str());
            return IDOK;
        });
    }

    void TearDown() override {
        AfxSetMessageBoxHook({});
        theApp.ExitInstance();
        theApp.AddDocTemplate(nullptr);
        // Objects given to deleteLater are destroyed only when their event is delivered. No event
        // loop runs between two tests, so the deletions are carried out here and not in the middle
        // of the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        TestFrame::s_failCreate = false;
    }

    // A new document with its frame and view, shown.
    void Start() {
        // With only the program's name there is no file to open, so the command stays at its
        // default, a new document. A second argument would make it FileOpen.
        theApp.SetArguments({"test"});
        CCommandLineInfo info;
        theApp.ParseCommandLine(info);
        ASSERT_TRUE(theApp.ProcessShellCommand(info));
        frame = dynamic_cast<TestFrame*>(theApp.m_pMainWnd);
        ASSERT_NE(frame, nullptr);
        view = dynamic_cast<TestView*>(frame->GetActiveView());
        doc = dynamic_cast<TestDoc*>(frame->GetActiveDocument());
        ASSERT_NE(view, nullptr);
        ASSERT_NE(doc, nullptr);
        frame->ShowWindow(SW_SHOW);
        frame->UpdateWindow();
    }

    // The handler has run by the time this returns, so callers can check the log on the next line
    // without running the event loop.
    void Command(UINT id) { AfxDeliverCommand(frame, id); }

    // Borrowed pointers: the fixture deletes none of them. Once ID_APP_EXIT has closed the window
    // they must not be used, which is why a test that needs the view's handle afterwards copies it
    // first.
    TestFrame* frame = nullptr;
    TestView* view = nullptr;
    TestDoc* doc = nullptr;
    std::vector<std::string> boxes;
};

// A start that ends before the message loop (a document that cannot be
// opened) is cleaned up and reported as a failure, not as status 0.
TEST_F(Framework, AStartThatFailsIsAFailure) {
    theApp.m_failStart = true;
    theApp.m_exits = 0;
    EXPECT_EQ(AfxRunInstance(&theApp), 1);
    EXPECT_EQ(theApp.m_exits, 1);
    // theApp is global and SetUp does not touch this flag, so leaving it set would make later
    // starts fail as well.
    theApp.m_failStart = false;
}

TEST_F(Framework, CreatesClassesByName) {
    for (const char* name : {"TestDoc", "TestView", "TestFrame"}) {
        const CRuntimeClass* record = CRuntimeClass::FromName(name);
        ASSERT_NE(record, nullptr) << name;
        EXPECT_STREQ(record->m_lpszClassName, name);
    }
    EXPECT_EQ(CRuntimeClass::FromName("NoSuchClass"), nullptr);
    // CreateObject hands the object to its caller, who deletes it. It is also the way round the
    // protected constructor of TestDoc.
    CObject* object = CRuntimeClass::FromName("TestDoc")->CreateObject();
    EXPECT_TRUE(object->IsKindOf(RUNTIME_CLASS(CDocument)));
    EXPECT_FALSE(object->IsKindOf(RUNTIME_CLASS(CView)));
    delete object;
    EXPECT_EQ(RUNTIME_CLASS(CView)->CreateObject(), nullptr);  // abstract: not creatable
}

TEST_F(Framework, CommandsRouteViewDocumentFrameApplication) {
    Start();
    struct Row {
        const char* name;
        UINT id;
        std::vector<std::string> handled;
    };
    // The whole log is compared, not just its first entry. ID_ALL has a handler in all four
    // classes, so the single entry "view:all" also proves that the route stops at the first one
    // that takes the command.
    const Row rows[] = {
        {"view_first", ID_ALL, {"view:all"}},
        {"then_document", ID_DOC_FRAME_APP, {"doc:dfa"}},
        {"then_frame", ID_FRAME_APP, {"frame:fa"}},
        {"then_application", ID_APP_ONLY, {"app:only"}},
        {"nobody", ID_NOBODY, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        g_log.clear();
        Command(row.id);
        EXPECT_EQ(g_log, row.handled) << row.name;
    }
}

TEST_F(Framework, CheckMarksFollowUpdateHandlers) {
    Start();
    QMenu* menu = frame->Menus().at(0);
    QAction* toggleItem = nullptr;
    QAction* nobodyItem = nullptr;
    for (QAction* a : menu->actions()) {
        if (a->text() == "Toggle")
            toggleItem = a;
        if (a->text() == "Nobody")
            nobodyItem = a;
    }
    ASSERT_NE(toggleItem, nullptr);
    QAction* toggleButton = frame->m_toolBar.Buttons().at(1);

    // The flag starts as false, so three commands give true, false, true. The menu is updated by
    // hand and the toolbar by idle time, and both have to agree with the document after each step.
    for (bool expected : {true, false, true}) {
        Command(ID_TOGGLE);
        frame->UpdateMenu(menu);  // what opening the menu does
        EXPECT_EQ(toggleItem->isChecked(), expected);
        RunFor(50);  // idle time updates the toolbar
        EXPECT_EQ(toggleButton->isChecked(), expected);
    }
    EXPECT_FALSE(nobodyItem->isEnabled());  // no handler anywhere
    EXPECT_TRUE(toggleItem->isEnabled());
    EXPECT_EQ(toggleButton->toolTip(), "Toggle");
    EXPECT_EQ(frame->m_toolBar.Buttons().at(0)->toolTip(), "All");
}

TEST_F(Framework, ToolbarButtonAndMenuItemSendTheirCommand) {
    Start();
    frame->m_toolBar.Buttons().at(0)->trigger();
    frame->Menus().at(0)->actions().at(0)->trigger();
    EXPECT_EQ(g_log, (std::vector<std::string>{"view:all", "view:all"}));
}

// A button with a check mark sends its command once however it is used: a
// click, or the "toggle" a screen reader does (which never triggers the
// action); the check marks the update handler sets send nothing.
TEST_F(Framework, ACheckButtonSendsItsCommandOnceHoweverItIsToggled) {
    Start();
    QAction* toggleButton = frame->m_toolBar.Buttons().at(1);
    RunFor(50);  // idle time: the update handler makes it a check button
    ASSERT_TRUE(toggleButton->isCheckable());
    // The widget itself is needed, because toggling it does not trigger the action. It is found
    // through its default action, as the toolbar gives out only actions.
    QToolButton* button = nullptr;
    for (QToolButton* b : frame->Widget()->findChildren<QToolButton*>()) {
        if (b->defaultAction() == toggleButton) {
            button = b;
        }
    }
    ASSERT_NE(button, nullptr);
    struct Row {
        const char* name;
        std::function<void()> use;
    };
    const Row rows[] = {
        {"click", [toggleButton] { toggleButton->trigger(); }},
        {"accessible_toggle", [button] { button->toggle(); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const bool before = doc->m_flag;
        g_log.clear();
        row.use();
        EXPECT_EQ(doc->m_flag, !before);
        RunFor(50);  // the update handler sets the new check mark
        EXPECT_EQ(toggleButton->isChecked(), !before);
        // Counted after the idle run, so a command sent again when the update handler sets the
        // check mark would show up here as 2.
        EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "doc:toggle"), 1) << row.name;
    }
}

TEST_F(Framework, AcceleratorKeysNeverReachTheView) {
    Start();
    QWidget* target = view->Widget();
    QTest::keyClick(target, Qt::Key_T, Qt::ControlModifier);
    EXPECT_EQ(g_log, (std::vector<std::string>{"doc:accel"}));
    EXPECT_TRUE(view->m_keys.empty());

    QTest::keyClick(target, Qt::Key_T);  // no modifier: not an accelerator
    QTest::keyClick(target, Qt::Key_PageUp);
    // The view receives Windows virtual key codes, not Qt's: 'T' for the letter key and VK_PRIOR
    // for Page Up. The earlier Ctrl+T must still be absent.
    EXPECT_EQ(view->m_keys, (std::vector<UINT>{'T', VK_PRIOR}));
}

TEST_F(Framework, PostedFromAnotherThreadArrivesThroughPreTranslate) {
    Start();
    const HWND hwnd = view->m_hWnd;
    // The thread gets a copy of the handle and does not touch the view object. It is joined before
    // the loop runs, so the message is already waiting when the main thread starts to look for it.
    std::thread poster([hwnd] { PostMessage(hwnd, WM_TEST_POSTED, 1, 2); });
    poster.join();
    ASSERT_TRUE(RunUntil([&] { return view->m_posted == 1; }));
    EXPECT_EQ(view->m_postedThread, QThread::currentThreadId());
    EXPECT_NE(
        std::find(theApp.m_preTranslated.begin(), theApp.m_preTranslated.end(), WM_TEST_POSTED),
        theApp.m_preTranslated.end());
}

// The main window opens at 960 x 640 where there is room, and within the
// screen's free area where there is not (a small screen, a scale of 2).
TEST_F(Framework, TheMainWindowFitsTheScreen) {
    Start();
    const QSize free = frame->Widget()->screen()->availableGeometry().size();
    const QSize size = frame->Widget()->size();
    EXPECT_LE(size.width(), free.width());
    EXPECT_LE(size.height(), free.height());
    // The limit is nine tenths of the free area, taken for each side on its own. With 800 x 800
    // free the limit is 720 x 720, so the window opens at 720 x 640: the width is cut and the
    // height stays.
    EXPECT_EQ(size, QSize(960, 640).boundedTo(free * 9 / 10));
}

// A device's late notice for a window that has since been destroyed must not
// reach the application's pre-translation, where a newer window would take it.
TEST_F(Framework, PostedToADestroyedWindowIsDroppedUnseen) {
    Start();
    const HWND gone = view->m_hWnd;
    Command(ID_APP_EXIT);
    // A precondition for the rest: the handle must no longer lead to a window, or the message
    // below would simply be delivered.
    ASSERT_EQ(CWnd::FromHandle(gone), nullptr);
    // Emptied after the exit command, so that what is found below can only have come from the late
    // message or what follows it.
    theApp.m_preTranslated.clear();
    PostMessage(gone, WM_TEST_POSTED, 1, 2);
    testloop::RunFor(100);
    EXPECT_EQ(
        std::find(theApp.m_preTranslated.begin(), theApp.m_preTranslated.end(), WM_TEST_POSTED),
        theApp.m_preTranslated.end());
}

TEST_F(Framework, PostedDuringAModalBoxSkipsPreTranslate) {
    Start();
    AfxSetMessageBoxHook({});  // a real box with its own loop
    const HWND hwnd = view->m_hWnd;
    // -1 means that the second timer never ran, which is different from 0, where it ran but the
    // message had not arrived.
    int seenInsideBox = -1;
    QTimer::singleShot(50, [&] { PostMessage(hwnd, WM_TEST_MODAL, 0, 0); });
    // The count is read while the box is still open; read after it had closed, it could not tell
    // whether the box's own loop had delivered the message. Closing the box then lets
    // AfxMessageBox return.
    QTimer::singleShot(300, [&] {
        seenInsideBox = view->m_posted;
        if (QWidget* box = QApplication::activeModalWidget()) {
            box->close();
        }
    });
    InsideLoop([] { AfxMessageBox("modal"); });
    EXPECT_EQ(seenInsideBox, 1);
    EXPECT_EQ(
        std::count(theApp.m_preTranslated.begin(), theApp.m_preTranslated.end(), WM_TEST_MODAL), 0);
}

TEST_F(Framework, TimerTicksAndReplacement) {
    Start();
    view->SetTimer(100, 20, nullptr);
    ASSERT_TRUE(RunUntil([&] { return view->m_ticks.size() >= 3; }));
    EXPECT_EQ(view->m_ticks.front(), 100u);
    EXPECT_EQ(view->TimerCount(), 1);

    view->SetTimer(100, 10000, nullptr);  // same identifier: replaces the running timer
    EXPECT_EQ(view->TimerCount(), 1);
    // The new interval of 10 s cannot elapse within the 200 ms that follow. A further tick could
    // only come from the old 20 ms timer, which would have fired about ten times by then.
    const size_t ticks = view->m_ticks.size();
    RunFor(200);
    EXPECT_EQ(view->m_ticks.size(), ticks);
}

TEST_F(Framework, CaptionFollowsTheDocumentTitle) {
    Start();
    EXPECT_EQ(frame->GetWindowText(), "Untitled - TestApp");
    doc->SetTitle("Spectrum");
    EXPECT_EQ(frame->GetWindowText(), "Spectrum - TestApp");
    EXPECT_EQ(std::string(frame->Widget()->windowTitle().toStdString()), "Spectrum - TestApp");
}

TEST_F(Framework, NewDocumentReusesDocumentFrameAndView) {
    Start();
    doc->SetTitle("Changed");
    // A mark on the object: a document created afresh would have false here.
    doc->m_flag = true;
    QTest::keyClick(view->Widget(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(theApp.m_pMainWnd, frame);
    EXPECT_EQ(frame->GetActiveView(), view);
    EXPECT_EQ(frame->GetActiveDocument(), doc);
    EXPECT_TRUE(doc->m_flag);  // re-initialised, not re-created
    EXPECT_EQ(doc->GetTitle(), "Untitled");
    EXPECT_EQ(view->m_initialUpdates, 2);
}

class FrameworkFiles : public Framework {
  protected:
    void SetUp() override {
        Framework::SetUp();
        // A writable array, because mkdtemp replaces the X characters in place with the name it
        // chose.
        char tmpl[] = "/tmp/tonescribe-framework-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        folder = tmpl;
        file = folder / "lesson notes.txt";
        std::ofstream(file, std::ios::binary) << "keep me\n";
        // Read after the temporary stream above has been closed at the end of its statement, so
        // the time already includes that write.
        mtime = std::filesystem::last_write_time(file);
    }
    void TearDown() override {
        // The application is shut down first, while the folder still exists, and only then are its
        // files removed.
        Framework::TearDown();
        std::filesystem::remove_all(folder);
    }
    std::filesystem::path folder, file;
    std::filesystem::file_time_type mtime;
};

TEST_F(FrameworkFiles, FileOnTheCommandLineBecomesTheTitleAndStaysUntouched) {
    theApp.SetArguments({"test", file.string()});
    CCommandLineInfo info;
    theApp.ParseCommandLine(info);
    EXPECT_EQ(info.m_nShellCommand, CCommandLineInfo::FileOpen);
    ASSERT_TRUE(theApp.ProcessShellCommand(info));
    frame = dynamic_cast<TestFrame*>(theApp.m_pMainWnd);
    ASSERT_NE(frame, nullptr);
    doc = dynamic_cast<TestDoc*>(frame->GetActiveDocument());
    EXPECT_EQ(doc->GetTitle(), "lesson notes.txt");
    EXPECT_EQ(frame->GetWindowText(), "lesson notes.txt - TestApp");
    EXPECT_EQ(doc->m_serialized, 1);
    EXPECT_EQ(Slurp(file), "keep me\n");
    // The content alone would not show a file written again with the same bytes; the time of its
    // last change does.
    EXPECT_EQ(std::filesystem::last_write_time(file), mtime);
}

TEST_F(FrameworkFiles, SaveLeavesAnOpenedFileAsItWas) {
    Start();
    // Stands in for the file dialog: it fills in the path, and true means that the user chose one.
    theApp.SetFileDialogHook([&](CString& path) {
        path = file.string();
        return true;
    });
    Command(ID_FILE_OPEN);
    EXPECT_EQ(doc->GetTitle(), "lesson notes.txt");
    QTest::keyClick(view->Widget(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(Slurp(file), "keep me\n");
    EXPECT_EQ(std::filesystem::last_write_time(file), mtime);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(FrameworkFiles, OpeningAMissingFileTellsAndKeepsTheDocument) {
    Start();
    // A title no file would give. If it is still there after the failed open, the document was
    // left as it was.
    doc->SetTitle("Before");
    theApp.SetFileDialogHook([&](CString& path) {
        path = (folder / "gone.wav").string();
        return true;
    });
    Command(ID_FILE_OPEN);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("gone.wav"), std::string::npos);
    EXPECT_EQ(doc->GetTitle(), "Before");
}

// What is not a regular file is refused at once with the reason, never
// waited on: a pipe without a writer would otherwise block for ever.
TEST_F(FrameworkFiles, OpeningWhatIsNoFileTellsAtOnceAndKeepsTheDocument) {
    const std::filesystem::path pipe = folder / "a pipe";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    struct Row {
        const char* name;
        std::string path;
        const char* reason;
    };
    // The folder has a reason of its own, while the pipe and the device share one. /dev/zero never
    // reaches an end, so reading it to the end would not finish either.
    const Row rows[] = {
        {"pipe_without_a_writer", pipe.string(), "not a regular file"},
        {"device", "/dev/zero", "not a regular file"},
        {"folder", folder.string(), "a folder"},
    };
    Start();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        boxes.clear();
        doc->SetTitle("Before");
        theApp.SetFileDialogHook([&](CString& path) {
            path = row.path;
            return true;
        });
        Command(ID_FILE_OPEN);
        EXPECT_EQ(boxes.size(), 1u);
        // The check above is an EXPECT and lets the test go on, so an empty list must not be
        // indexed here.
        const std::string said = boxes.empty() ? "" : boxes[0];
        EXPECT_NE(said.find("\"" + row.path + "\""), std::string::npos) << said;
        EXPECT_NE(said.find(row.reason), std::string::npos) << said;
        EXPECT_EQ(doc->GetTitle(), "Before");
    }
}

TEST_F(FrameworkFiles, APipeOnTheCommandLineIsRefusedWithoutWaiting) {
    const std::filesystem::path pipe = folder / "a pipe";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    theApp.SetArguments({"test", pipe.string()});
    CCommandLineInfo info;
    theApp.ParseCommandLine(info);
    theApp.ProcessShellCommand(info);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("not a regular file"), std::string::npos) << boxes[0];
}

TEST_F(Framework, FrameThatCannotBeCreatedReportsAndEndsStartUp) {
    TestFrame::s_failCreate = true;
    theApp.SetArguments({"test"});
    CCommandLineInfo info;
    theApp.ParseCommandLine(info);
    EXPECT_FALSE(theApp.ProcessShellCommand(info));
    // Exactly one message for the whole failure: a second box from the frame or the template would
    // make the lists differ.
    EXPECT_EQ(boxes, (std::vector<std::string>{"Failed to create empty document."}));
    EXPECT_EQ(theApp.m_pMainWnd, nullptr);
}

TEST_F(Framework, ExitCommandClosesFrameViewAndDocument) {
    Start();
    Command(ID_APP_EXIT);
    EXPECT_EQ(theApp.m_pMainWnd, nullptr);
    EXPECT_EQ(static_cast<CSingleDocTemplate*>(theApp.GetDocTemplate())->Document(), nullptr);
}

}  // namespace

// A save starts in the desktop's pictures folder (XDG user directories, a
// translated name included) while it exists, else in the home folder: never
// in whatever folder the program was started from.
TEST(SaveFolder, IsTheDesktopsPicturesFolderOrHome) {
    char tmpl[] = "/tmp/tonescribe-home-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    const std::filesystem::path home = tmpl;
    const std::string oldHome = getenv("HOME") != nullptr ? getenv("HOME") : "";
    const char* oldConfig = getenv("XDG_CONFIG_HOME");
    // Copied before the setenv calls below, since those may invalidate the text getenv returned.
    // The pointer itself is later only compared with null, to tell a variable that was unset from
    // one that was empty.
    const std::string savedConfig = oldConfig != nullptr ? oldConfig : "";
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home / ".config").c_str(), 1);
    std::filesystem::create_directories(home / ".config");
    struct Row {
        const char* name;
        const char* userDirs;  // the desktop's user-dirs.dirs, or null
        const char* make;      // a folder made under home, or null
        const char* expected;  // under home
    };
    const Row rows[] = {
        {"no_pictures_folder", nullptr, nullptr, ""},
        {"the_usual_pictures_folder", nullptr, "Pictures", "Pictures"},
        {"a_translated_folder", "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n", "Bilder", "Bilder"},
        {"a_named_folder_that_is_gone", "XDG_PICTURES_DIR=\"$HOME/Fotos\"\n", nullptr, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Does nothing when the file is not there. It keeps one row's setting from reaching the
        // next.
        std::filesystem::remove(home / ".config/user-dirs.dirs");
        if (row.userDirs != nullptr) {
            std::ofstream(home / ".config/user-dirs.dirs") << row.userDirs;
        }
        if (row.make != nullptr) {
            std::filesystem::create_directories(home / row.make);
        }
        // An empty name means the home folder itself. Joining an empty part would add a trailing
        // slash, and the path "/tmp/x/" does not compare equal to "/tmp/x".
        const std::filesystem::path expected = *row.expected == '\0' ? home : home / row.expected;
        EXPECT_EQ(std::filesystem::path(AfxPicturesFolder().str()).lexically_normal(),
                  expected.lexically_normal());
        if (row.make != nullptr) {
            std::filesystem::remove_all(home / row.make);
        }
    }
    setenv("HOME", oldHome.c_str(), 1);
    if (oldConfig != nullptr) {
        setenv("XDG_CONFIG_HOME", savedConfig.c_str(), 1);
    } else {
        unsetenv("XDG_CONFIG_HOME");
    }
    std::filesystem::remove_all(home);
}

namespace {

// The guard looks at the very file QSettings would open, and the profile
// calls go through it: a choice written is read back; a settings file that
// is refused gives the defaults and refuses writes.
TEST(Profile, IsQSettingsOwnFileAndKeepsWhatItMayKeep) {
    namespace fs = std::filesystem;
    // The process number keeps test programs that run at the same time apart; what an earlier run
    // with the same number left behind is removed next.
    const fs::path home =
        fs::temp_directory_path() / ("tonescribe-profile-" + std::to_string(::getpid()));
    fs::remove_all(home);
    fs::create_directories(home);
    const QByteArray oldHome = qgetenv("HOME");
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", home.string().c_str());
    // Without this variable the settings go under .config in HOME, which is now the temporary
    // folder. Left set, it would lead to the user's real settings.
    qunsetenv("XDG_CONFIG_HOME");
    {
        QSettings settings("Quillmere-Test", "Profile");
        EXPECT_EQ(ProfileFile::PathOf("Quillmere-Test", "Profile"),
                  settings.fileName().toStdString());
    }
    {
        CWinApp app("Profile");
        app.SetRegistryKey("Quillmere-Test");
        EXPECT_EQ(app.GetProfileInt("Section", "Entry", 7), 7);
        EXPECT_TRUE(app.WriteProfileInt("Section", "Entry", 42));
        // The default is 7 again, so 42 can only have come from what was stored.
        EXPECT_EQ(app.GetProfileInt("Section", "Entry", 7), 42);
        EXPECT_TRUE(app.WriteProfileString("Section", "Name", "Ré"));
        EXPECT_EQ(std::string(app.GetProfileString("Section", "Name", "").GetString()), "Ré");
    }
    {
        const fs::path file = ProfileFile::PathOf("Quillmere-Test", "Refused");
        fs::create_directories(fs::path(file).parent_path());
        std::ofstream(file) << "[Section]\nEntry=42\n";
        // Growing the file adds zero bytes after the text, so the entry 42 is still at its start.
        // It is one byte over the limit, and getting the default 7 below shows that the size alone
        // caused the refusal.
        fs::resize_file(file, ProfileFile::kMostBytes + 1);
        CWinApp app("Refused");
        app.SetRegistryKey("Quillmere-Test");
        EXPECT_EQ(app.GetProfileInt("Section", "Entry", 7), 7) << "too large to be read";
        EXPECT_FALSE(app.WriteProfileInt("Section", "Entry", 1));
        // The refused write must not have shortened or replaced the file either.
        EXPECT_EQ(fs::file_size(file), ProfileFile::kMostBytes + 1);
    }
    qputenv("HOME", oldHome);
    // An empty value is treated like an unset one: the variable then stays unset, as the test left
    // it.
    if (!oldConfig.isEmpty()) {
        qputenv("XDG_CONFIG_HOME", oldConfig);
    }
    fs::remove_all(home);
}

}  // namespace
