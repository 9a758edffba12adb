// CDocument — the data side of the document/view pair: a title, an optional
// path, the views that show it, and the new/open/save/close life cycle.
//
// The framework's document template creates a document once and reuses it:
// the new-document command runs OnNewDocument again, the open command runs
// OnOpenDocument and makes the file's name the title. Every SetTitle updates
// the caption of the frames that show the document at once. Saving writes no
// file: documents of this framework keep no content on disk, and a file that
// was opened must never lose its content through a save. User-interface thread.
#pragma once

#include <string>
#include <vector>

#include "platform/base/CString.h"
#include "platform/framework/CArchive.h"
#include "platform/framework/CCmdTarget.h"

class CDocTemplate;
class CView;

struct AfxPosition;
using POSITION = AfxPosition*;

class CDocument : public CCmdTarget {
    DECLARE_DYNAMIC(CDocument)

  public:
    CDocument();
    ~CDocument() override;

    const CString& GetTitle() const { return m_strTitle; }
    virtual void SetTitle(const char* title);
    const CString& GetPathName() const { return m_strPathName; }
    // Remembers the path and makes its file name (without folders) the title.
    virtual void SetPathName(const char* path, BOOL addToRecentList = TRUE);
    // The file name of `path`, without its folders (Windows' backslashes
    // separate them too there).
    static std::string FileNameOf(const std::string& path);
    CDocTemplate* GetDocTemplate() const { return m_pDocTemplate; }

    void AddView(CView* view);
    void RemoveView(CView* view);
    POSITION GetFirstViewPosition() const;
    CView* GetNextView(POSITION& position) const;

    // Clears the contents and the path; TRUE.
    virtual BOOL OnNewDocument();
    // Checks that `path` can be read and runs Serialize with a loading archive;
    // a file that cannot be opened is reported in a message box and FALSE
    // returned, leaving the document as it was.
    virtual BOOL OnOpenDocument(const char* path);
    // Destroys the frames showing the document, then deletes it.
    virtual void OnCloseDocument();
    virtual void DeleteContents() {}
    virtual void Serialize(CArchive& archive);

    BOOL IsModified() const { return m_bModified ? TRUE : FALSE; }
    void SetModifiedFlag(BOOL modified = TRUE) { m_bModified = modified != FALSE; }

    // The document's own tables, then its template's.
    BOOL OnCmdMsg(UINT nID, int nCode, CCmdUI* pCmdUI) override;

    // Handler of ID_FILE_SAVE: marks the document saved; touches no file.
    void OnFileSave();

    CDocTemplate* m_pDocTemplate = nullptr;

  protected:
    void UpdateFrameTitles();

    CString m_strTitle;
    CString m_strPathName;
    bool m_bModified = false;
    std::vector<CView*> m_views;

    DECLARE_MESSAGE_MAP()
};
