// CWinApp — the application object: one static instance per program, the
// start-up sequence, the message loop, per-user settings and the document
// template.
//
// AfxWinMain creates the QApplication, takes the application name from
// string 57344 when the constructor was given none, and calls InitInstance,
// Run and ExitInstance. Run is Qt's event loop; PreTranslateMessage sees every
// message that loop delivers (posted messages, keys, ticks, paints, commands)
// but not what a modal loop inside it delivers (a message box, a file dialog).
// The base PreTranslateMessage lets the message's window and its parents
// translate it, which for a frame means its accelerators. Settings live in
// QSettings under organisation = registry key, application = application
// name. User-interface thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/CString.h"
#include "platform/framework/CCmdTarget.h"
#include "platform/framework/CCommandLineInfo.h"

class CDocTemplate;
class ProfileFile;
class QVariant;
class CDocument;
class CWnd;

class CWinApp : public CCmdTarget {
  public:
    // Registers this object as the application (the last one constructed).
    explicit CWinApp(const char* appName = nullptr);
    ~CWinApp() override;

    virtual BOOL InitInstance();
    virtual int Run();
    virtual int ExitInstance();
    virtual BOOL PreTranslateMessage(MSG* msg);
    // Idle time: the main frame's toolbar update handlers. FALSE: no more idle work.
    virtual BOOL OnIdle(LONG count);

    void SetRegistryKey(const char* key);
    // The application's identity on the desktop: its desktop entry's name,
    // which the window gives the compositor (Wayland's app id) and the
    // window manager, so that its icon, launcher and grouping are found.
    // Call before the main window is made (the constructor will do).
    void SetAppID(const char* id);
    // Reads the framework's own "Settings/PreviewPages"; keeps no recent-file list.
    void LoadStdProfileSettings(UINT maxRecentFiles = 4);
    // The settings: QSettings' file for this user, read and written only
    // where ProfileFile allows (the defaults otherwise); a write that was
    // refused or failed returns FALSE.
    int GetProfileInt(const char* section, const char* entry, int defaultValue) const;
    BOOL WriteProfileInt(const char* section, const char* entry, int value);
    CString GetProfileString(const char* section, const char* entry,
                             const char* defaultValue = "") const;
    BOOL WriteProfileString(const char* section, const char* entry, const char* value);

    // Takes ownership of the template.
    void AddDocTemplate(CDocTemplate* docTemplate);
    CDocTemplate* GetDocTemplate() const { return m_pDocTemplate.get(); }

    void ParseCommandLine(CCommandLineInfo& info);
    BOOL ProcessShellCommand(CCommandLineInfo& info);
    CDocument* OpenDocumentFile(const char* path);

    void OnFileNew();
    // Offers a file dialog with "All Files (*.*)" and opens the chosen file.
    void OnFileOpen();
    void OnAppExit();

    // True while a modal loop runs inside the application's own loop.
    bool IsModalLoopRunning() const;

    // Tests: the arguments ParseCommandLine reads (argv[0] first).
    void SetArguments(std::vector<std::string> arguments) { m_arguments = std::move(arguments); }
    // Tests: answers the open dialog instead of showing it; false = cancelled.
    using FileDialogHook = std::function<bool(CString& path)>;
    void SetFileDialogHook(FileDialogHook hook) { m_fileDialogHook = std::move(hook); }
    // The loop level that counts as the application's own (1 for Run).
    void SetOwnLoopLevel(int level) { m_nOwnLoopLevel = level; }

    CString m_pszAppName;
    CString m_pszRegistryKey;
    CWnd* m_pMainWnd = nullptr;

  protected:
    // The guard of the settings file, made when it is first asked about.
    ProfileFile* Profile() const;
    BOOL WriteProfileValue(const char* section, const char* entry, const QVariant& value);

    mutable std::unique_ptr<ProfileFile> m_profile;
    std::unique_ptr<CDocTemplate> m_pDocTemplate;
    std::vector<std::string> m_arguments;
    FileDialogHook m_fileDialogHook;
    int m_nOwnLoopLevel = 1;

    DECLARE_MESSAGE_MAP()
};

// The application object, or null before one is constructed.
CWinApp* AfxGetApp();
// Whether a graphical desktop can be reached: a platform named in
// QT_QPA_PLATFORM, a Wayland socket, or an X display that accepts a
// connection. When none can, `why` says so in a phrase.
bool AfxFindDesktop(std::string& why);
// Runs the program: QApplication, InitInstance, Run, ExitInstance. With no
// desktop to show a window on, says so in one line on stderr (with how to
// run under xvfb-run) and returns 1 instead of letting Qt abort. When the
// display's connection breaks while the message loop runs, the program
// says so in one line on stderr and ends with status 1 at once, without
// tearing down windows that are gone.
int AfxWinMain(int argc, char** argv);
// InitInstance, Run and ExitInstance of a prepared application; the exit
// status: ExitInstance's after the message loop, 1 when InitInstance failed
// (ExitInstance still runs, to clean up). UI thread, QApplication made.
int AfxRunInstance(CWinApp* app);
// Tells Qt before its QApplication that no window will use OpenGL, so that
// it loads no OpenGL driver (on Wayland: no EGL), unless it needs one to
// draw the window's title bar (a Wayland compositor that draws none). For AfxWinMain and for
// programs that make their own QApplication.
void AfxAvoidOpenGL();
// The largest whole scale from 1 to `asked` at which the primary screen's
// free area holds a main window whose client area is at least `width` x
// `height` logical pixels (with a menu bar and a toolbar above it, at nine
// tenths of the screen as frames are made). When that is less than
// `asked`, Qt's scale factor (QT_SCALE_FACTOR: `asked` times the
// desktop's own) becomes the desktop's times it. After the QApplication,
// before the first window; UI thread.
int AfxFitScale(int asked, int width, int height);
// Prepares the application object for InitInstance (name, arguments); for
// AfxWinMain and for tests that drive InitInstance themselves.
void AfxWinInit(CWinApp* app, int argc, char** argv);
// Kept for the start-up sequence; Qt needs no such call.
void InitCommonControls();
