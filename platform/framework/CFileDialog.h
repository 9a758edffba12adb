// CFileDialog — the desktop's dialog for choosing a file to open or to save
// (Qt's, modal: the rules of any modal loop apply while it is up).
//
// The filter is "Name (*.ext)|*.ext|Other (*.x)|*.x||": pairs of what the
// user reads and the pattern. A save dialog asks before it lets the user pick
// a file that exists. A test answers for the user through SetHook: the hook
// gets the dialog (its folder, name and filters as set), may set the path and
// the filter chosen, and returns IDOK or IDCANCEL. In a save dialog a name
// typed without an extension gets the chosen filter's (else `defaultExt`)
// before the dialog asks about replacing it, so the path returned is the
// one asked about; a hook's path is returned as the hook set it.
// User-interface thread.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/base/AfxTypes.h"
#include "platform/base/CString.h"

class CWnd;

class CFileDialog {
  public:
    using Hook = std::function<int(CFileDialog& dialog)>;

    CFileDialog(BOOL open, const char* defaultExt, const char* fileName, DWORD flags,
                const char* filter, CWnd* parent = nullptr);

    // IDOK with a file chosen, IDCANCEL otherwise.
    int DoModal();

    CString GetPathName() const { return m_path; }
    // The filter chosen (or to start with), from 1.
    int GetFilterIndex() const { return m_filterIndex; }
    void SetFilterIndex(int index) { m_filterIndex = index; }
    const CString& GetFileName() const { return m_fileName; }
    void SetFolder(const char* folder) { m_folder = folder; }
    const CString& GetFolder() const { return m_folder; }
    // What the user reads of each filter, in order.
    const std::vector<std::string>& FilterNames() const { return m_names; }

    // For hooks: what the user chose.
    void Choose(const char* path, int filterIndex) {
        m_path = path;
        m_filterIndex = filterIndex;
    }

    static void SetHook(Hook hook);

  private:
    bool m_open;
    CString m_defaultExt;
    CString m_fileName;
    CString m_folder;
    CString m_path;
    CWnd* m_parent;
    std::vector<std::string> m_names;
    std::vector<std::string> m_extensions;  // of each filter's pattern, without the dot
    int m_filterIndex = 1;
};

// The user's folder for pictures and for music (the desktop's, from
// XDG user directories) when it exists, else the home folder.
CString AfxPicturesFolder();
CString AfxMusicFolder();

// Whether a file name's extension ("gif", without the dot) is one the
// desktop knows as a kind of file (by its shared MIME database), so that a
// name ending in it would promise that kind; "v2" of "notes.v2" is not, nor
// is a number ("lesson.3"), whatever the database says.
BOOL AfxExtensionNamesAKind(const char* extension);
