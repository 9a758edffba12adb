#include "platform/framework/CWinApp.h"

#include <private/qhighdpiscaling_p.h>
#include <QApplication>
#include <QFileDialog>
#include <QGuiApplication>
#include <QIcon>
#include <QMenuBar>
#include <QPixmap>
#include <QScreen>
#include <QSettings>
#include <QToolBar>

#include <QThread>
#include <atomic>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/framework/CDocTemplate.h"
#include "platform/framework/CDocument.h"
#include "platform/framework/CFrameWnd.h"
#include "platform/framework/CView.h"
#include "platform/framework/CWnd.h"
#include "platform/framework/MenuItemAccessible.h"
#include "platform/framework/MessagePump.h"
#include "platform/framework/ProfileFile.h"
#include "platform/framework/ResourceTable.h"
#include "platform/framework/present/DisplayServer.h"
#include "platform/nls/Nls.h"

namespace {
CWinApp* g_app = nullptr;

// Set while AfxRunInstance's message loop runs. Qt ends the process with
// exit() from inside that loop when the display's connection breaks (the X
// server or Wayland compositor died, a remote display dropped); exit() would
// then run the static application object's destructor, which closes the
// document and destroys windows over a connection that is gone, and crashes.
std::atomic<bool> g_inLoop{false};
const char* g_programName = "program";

void SayDisplayLost();

void EndWithoutTheDisplay() {
    if (g_inLoop.load()) {
        SayDisplayLost();
        std::fflush(nullptr);
        _exit(1);  // nothing to save: the document holds nothing of the user's unwritten
    }
}
}  // namespace

BEGIN_MESSAGE_MAP(CWinApp, CCmdTarget)
ON_COMMAND(ID_APP_EXIT, OnAppExit)
END_MESSAGE_MAP()

CWinApp* AfxGetApp() {
    return g_app;
}

void InitCommonControls() {}

CWinApp::CWinApp(const char* appName) : m_pszAppName(appName) {
    g_app = this;
}

CWinApp::~CWinApp() {
    if (g_app == this) {
        g_app = nullptr;
    }
}

BOOL CWinApp::InitInstance() {
    return TRUE;
}

int CWinApp::Run() {
    m_nOwnLoopLevel = QThread::currentThread()->loopLevel() + 1;
    MessagePump::Install();
    return QCoreApplication::exec();
}

int CWinApp::ExitInstance() {
    if (m_pDocTemplate != nullptr) {
        m_pDocTemplate->CloseAllDocuments();
    }
    return 0;
}

bool CWinApp::IsModalLoopRunning() const {
    return QThread::currentThread()->loopLevel() > m_nOwnLoopLevel;
}

BOOL CWinApp::PreTranslateMessage(MSG* msg) {
    if (msg == nullptr) {
        return FALSE;
    }
    // The message's window and the frame around it, then the main window.
    CWnd* window = CWnd::FromHandle(msg->hwnd);
    bool mainSeen = false;
    for (int depth = 0; window != nullptr && depth < 2; ++depth) {
        if (window->PreTranslateMessage(msg)) {
            return TRUE;
        }
        mainSeen = mainSeen || window == m_pMainWnd;
        auto* view = dynamic_cast<CView*>(window);
        window = view != nullptr ? view->GetParentFrame() : nullptr;
    }
    return !mainSeen && m_pMainWnd != nullptr && msg->hwnd != nullptr &&
           m_pMainWnd->PreTranslateMessage(msg);
}

BOOL CWinApp::OnIdle(LONG /*count*/) {
    if (auto* frame = dynamic_cast<CFrameWnd*>(m_pMainWnd)) {
        frame->OnIdleUpdateCmdUI();
    }
    return FALSE;
}

void CWinApp::SetAppID(const char* id) {
    QGuiApplication::setDesktopFileName(QString::fromUtf8(id != nullptr ? id : ""));
}

void CWinApp::SetRegistryKey(const char* key) {
    m_pszRegistryKey = key;
}

void CWinApp::LoadStdProfileSettings(UINT /*maxRecentFiles*/) {
    GetProfileInt("Settings", "PreviewPages", 0);
}

ProfileFile* CWinApp::Profile() const {
    if (m_pszRegistryKey.IsEmpty()) {
        return nullptr;
    }
    if (!m_profile) {
        m_profile = std::make_unique<ProfileFile>(m_pszRegistryKey.GetString(),
                                                  m_pszAppName.GetString(), g_programName);
    }
    return m_profile.get();
}

int CWinApp::GetProfileInt(const char* section, const char* entry, int defaultValue) const {
    ProfileFile* profile = Profile();
    if (profile == nullptr || !profile->MayRead()) {
        return defaultValue;
    }
    QSettings settings(QString::fromUtf8(m_pszRegistryKey.GetString()),
                       QString::fromUtf8(m_pszAppName.GetString()));
    const QString key = QString::fromUtf8(section) + "/" + QString::fromUtf8(entry);
    return settings.value(key, defaultValue).toInt();
}

CString CWinApp::GetProfileString(const char* section, const char* entry,
                                  const char* defaultValue) const {
    ProfileFile* profile = Profile();
    if (profile == nullptr || !profile->MayRead()) {
        return defaultValue;
    }
    QSettings settings(QString::fromUtf8(m_pszRegistryKey.GetString()),
                       QString::fromUtf8(m_pszAppName.GetString()));
    const QString key = QString::fromUtf8(section) + "/" + QString::fromUtf8(entry);
    return settings.value(key, QString::fromUtf8(defaultValue)).toString().toUtf8().constData();
}

BOOL CWinApp::WriteProfileInt(const char* section, const char* entry, int value) {
    return WriteProfileValue(section, entry, value);
}

BOOL CWinApp::WriteProfileString(const char* section, const char* entry, const char* value) {
    return WriteProfileValue(section, entry, QString::fromUtf8(value));
}

BOOL CWinApp::WriteProfileValue(const char* section, const char* entry, const QVariant& value) {
    ProfileFile* profile = Profile();
    if (profile == nullptr || !profile->MayWrite()) {
        return FALSE;
    }
    QSettings settings(QString::fromUtf8(m_pszRegistryKey.GetString()),
                       QString::fromUtf8(m_pszAppName.GetString()));
    settings.setValue(QString::fromUtf8(section) + "/" + QString::fromUtf8(entry), value);
    settings.sync();
    if (settings.status() != QSettings::NoError) {
        profile->WriteFailed();
        return FALSE;
    }
    return TRUE;
}

void CWinApp::AddDocTemplate(CDocTemplate* docTemplate) {
    m_pDocTemplate.reset(docTemplate);
}

void CWinApp::ParseCommandLine(CCommandLineInfo& info) {
    const size_t count = m_arguments.size();
    for (size_t i = 1; i < count; ++i) {
        const std::string& arg = m_arguments[i];
        const bool isFlag = arg.size() > 1 && arg[0] == '-';
        info.ParseParam(isFlag ? arg.c_str() + 1 : arg.c_str(), isFlag, i + 1 == count);
    }
}

BOOL CWinApp::ProcessShellCommand(CCommandLineInfo& info) {
    switch (info.m_nShellCommand) {
        case CCommandLineInfo::FileNew:
            if (!OnCmdMsg(ID_FILE_NEW, CN_COMMAND, nullptr)) {
                OnFileNew();
            }
            return m_pMainWnd != nullptr ? TRUE : FALSE;
        case CCommandLineInfo::FileOpen:
            return OpenDocumentFile(info.m_strFileName) != nullptr ? TRUE : FALSE;
        default:
            return TRUE;
    }
}

CDocument* CWinApp::OpenDocumentFile(const char* path) {
    return m_pDocTemplate != nullptr ? m_pDocTemplate->OpenDocumentFile(path) : nullptr;
}

void CWinApp::OnFileNew() {
    if (m_pDocTemplate != nullptr) {
        m_pDocTemplate->OpenDocumentFile(nullptr);
    }
}

void CWinApp::OnFileOpen() {
    CString path;
    bool chosen = false;
    if (m_fileDialogHook) {
        chosen = m_fileDialogHook(path);
    } else if (QGuiApplication::platformName() == "offscreen") {
        // No window system to ask on: nothing is opened unasked.
        chosen = false;
    } else {
        QWidget* parent = m_pMainWnd != nullptr ? m_pMainWnd->Widget() : nullptr;
        const QString file = QFileDialog::getOpenFileName(
            parent, QString::fromStdString(Nls::Text("CFileDialog", "Open")), QString(),
            QString::fromStdString(Nls::Text("CWinApp", "All Files")) + QStringLiteral(" (*.*)"));
        chosen = !file.isEmpty();
        path = file.toStdString();
    }
    if (chosen) {
        OpenDocumentFile(path);
    }
}

void CWinApp::OnAppExit() {
    if (m_pMainWnd != nullptr) {
        m_pMainWnd->SendMessage(WM_CLOSE);
    }
}

void AfxWinInit(CWinApp* app, int argc, char** argv) {
    if (app->m_pszAppName.IsEmpty()) {
        app->m_pszAppName = AfxLoadString(AFX_IDS_APP_TITLE);
    }
    std::vector<std::string> arguments;
    for (int i = 0; i < argc; ++i) {
        arguments.emplace_back(argv[i]);
    }
    app->SetArguments(std::move(arguments));
    MenuItemAccessible::Install();
    QCoreApplication::setApplicationName(QString::fromUtf8(app->m_pszAppName.GetString()));
}

bool AfxFindDesktop(std::string& why) {
    return DisplayServer::Find(why);
}

namespace {
QtMessageHandler g_qtMessages = nullptr;
std::atomic<bool> g_displayLossSaid{false};

// What Qt says on the way out is said once, as our own: Qt's Wayland
// platform writes its line (from each thread that meets the broken
// connection) and ends the process with _exit, past our atexit handler.
void SayDisplayLost() {
    if (!g_displayLossSaid.exchange(true)) {
        std::fprintf(stderr, "%s: the connection to the display was lost; ending.\n",
                     g_programName);
        std::fflush(stderr);
    }
}

// Qt's messages, filtered: what the display server's binding calls noise is
// dropped, a broken connection is said once as ours, and all else passes on
// to the handler before ours. Any thread.
void FilterQtMessages(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    switch (DisplayServer::Judge(context.category, text)) {
        case DisplayServer::Verdict::Drop:
            return;
        case DisplayServer::Verdict::Lost:
            SayDisplayLost();
            return;
        case DisplayServer::Verdict::Pass:
            break;
    }
    if (g_qtMessages != nullptr) {
        g_qtMessages(type, context, text);
    }
}
}  // namespace

void AfxAvoidOpenGL() {
    DisplayServer::AvoidOpenGL();
}

int AfxWinMain(int argc, char** argv) {
    std::string why;
    if (!AfxFindDesktop(why)) {
        const char* name = argc > 0 ? std::strrchr(argv[0], '/') : nullptr;
        name = name != nullptr ? name + 1 : (argc > 0 ? argv[0] : "program");
        std::fprintf(stderr, "%s: %s\n", name,
                     Nls::Fill(Nls::Text("CWinApp",
                                         "%1. It needs a graphical desktop; to run it without one, "
                                         "start it under a virtual X server: xvfb-run %2"),
                               {why, name})
                         .c_str());
        return 1;
    }
    AfxAvoidOpenGL();
    g_programName = argc > 0 && std::strrchr(argv[0], '/') != nullptr
                        ? std::strrchr(argv[0], '/') + 1
                        : (argc > 0 ? argv[0] : g_programName);
    // Registered after the static application object was made, so it runs
    // before that object's destructor when exit() is called.
    std::atexit(EndWithoutTheDisplay);
    g_qtMessages = qInstallMessageHandler(FilterQtMessages);
    QApplication qapp(argc, argv);
    // Numbers the user reads are written by Nls in the user's language; the
    // C library keeps writing them as C does (settings, files, logs).
    std::setlocale(LC_NUMERIC, "C");
    Nls::InstallIntoApplication();
    CWinApp* app = AfxGetApp();
    if (app == nullptr) {
        return 1;
    }
    AfxWinInit(app, argc, argv);
    return AfxRunInstance(app);
}

int AfxRunInstance(CWinApp* app) {
    if (!app->InitInstance()) {
        // Ended before its message loop (a document that cannot be opened, a
        // main window that cannot be made): cleaned up, but not a success.
        app->ExitInstance();
        return 1;
    }
    g_inLoop = true;
    app->Run();
    g_inLoop = false;
    return app->ExitInstance();
}

int AfxFitScale(int asked, int width, int height) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (asked <= 1 || screen == nullptr) {
        return asked;
    }
    // What a frame puts above its client: measured, at this scale, on the
    // widgets it is made of.
    QMenuBar menu;
    menu.addMenu("&Display");
    QToolBar tools;
    tools.setIconSize(QSize(24, 24));
    QPixmap icon(24, 24);
    icon.fill();
    tools.addAction(QIcon(icon), "x");
    const int chrome = menu.sizeHint().height() + tools.sizeHint().height();
    const QSizeF free = screen->availableGeometry().size();  // logical at `asked`
    int fits = asked;
    while (fits > 1 && (free.width() * asked / fits * 9 / 10 < width ||
                        free.height() * asked / fits * 9 / 10 - chrome < height)) {
        --fits;
    }
    if (fits < asked) {
        const double desktop = QHighDpiScaling::factor(screen) / asked;
        QHighDpiScaling::setGlobalFactor(desktop * fits);
    }
    return fits;
}
