/*
 * Keeps a document's title, path and modified flag, and the list of views showing it, with a back
 * pointer in each view that is set and cleared together with the list. A title change goes out
 * through the views to their frames' captions. Opening checks the kind of file first and touches
 * the document's state only once that has passed. Closing destroys the windows, then the object
 * itself, whose destructor detaches it from its template.
 */
#include "platform/framework/CDocument.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/base/Files.h"
#include "platform/framework/AfxMessageBox.h"
#include "platform/framework/CDocTemplate.h"
#include "platform/framework/CFrameWnd.h"
#include "platform/framework/CView.h"
#include "platform/nls/Nls.h"

IMPLEMENT_DYNAMIC(CDocument, CCmdTarget)

BEGIN_MESSAGE_MAP(CDocument, CCmdTarget)
ON_COMMAND(ID_FILE_SAVE, OnFileSave)
END_MESSAGE_MAP()

CDocument::CDocument() = default;

// Views still attached may outlive the document, so their back pointers are cleared before it
// goes.
CDocument::~CDocument() {
    for (CView* view : m_views) {
        view->m_pDocument = nullptr;
    }
    if (m_pDocTemplate != nullptr) {
        m_pDocTemplate->RemoveDocument(this);
    }
}

void CDocument::SetTitle(const char* title) {
    m_strTitle = title;
    UpdateFrameTitles();
}

std::string CDocument::FileNameOf(const std::string& path) {
#ifdef _WIN32
    const std::size_t slash = path.find_last_of("/\\");
#else
    const std::size_t slash = path.find_last_of('/');
#endif
    // "/home/a/x.txt" gives "x.txt"; a path ending in a separator gives an empty name.
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

void CDocument::SetPathName(const char* path, BOOL /*addToRecentList*/) {
    m_strPathName = path;
    SetTitle(FileNameOf(path).c_str());
}

// A view without a parent frame is skipped; a frame holding two of the views is updated twice.
void CDocument::UpdateFrameTitles() {
    for (CView* view : m_views) {
        if (CFrameWnd* frame = view->GetParentFrame()) {
            frame->OnUpdateFrameTitle(TRUE);
        }
    }
}

void CDocument::AddView(CView* view) {
    if (std::find(m_views.begin(), m_views.end(), view) == m_views.end()) {
        m_views.push_back(view);
        view->m_pDocument = this;
    }
}

void CDocument::RemoveView(CView* view) {
    m_views.erase(std::remove(m_views.begin(), m_views.end(), view), m_views.end());
    view->m_pDocument = nullptr;
}

// A position is the index of the next view plus one; null ends the walk.
POSITION CDocument::GetFirstViewPosition() const {
    return m_views.empty() ? nullptr : reinterpret_cast<POSITION>(std::uintptr_t{1});
}

CView* CDocument::GetNextView(POSITION& position) const {
    // A null position wraps to the largest index here, which is harmless because the next test
    // rejects it before any access. With two views the positions run 1, 2, null.
    const auto index = reinterpret_cast<std::uintptr_t>(position) - 1;
    if (position == nullptr || index >= m_views.size()) {
        position = nullptr;
        return nullptr;
    }
    position = index + 1 < m_views.size() ? reinterpret_cast<POSITION>(index + 2) : nullptr;
    return m_views[index];
}

BOOL CDocument::OnNewDocument() {
    DeleteContents();
    m_strPathName.Empty();
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnOpenDocument(const char* path) {
    // Opened without waiting (a pipe with no writer would block for ever)
    // and refused unless it is a regular file: a pipe, a device or a folder
    // is no document.
    std::string reason;
    switch (Files::KindWhenOpened(path, reason)) {
        case Files::Kind::Regular:
            reason.clear();
            break;
        case Files::Kind::Folder:
            reason = Nls::Text("CDocument", "It is a folder, not a file");
            break;
        case Files::Kind::Pipe:
        case Files::Kind::Device:
            reason =
                Nls::Text("CDocument", "It is not a regular file (a pipe, a socket or a device)");
            break;
        case Files::Kind::Missing:
        case Files::Kind::Unreadable:
            break;  // the system's words
    }
    // An empty reason is what lets the open go on; returning before DeleteContents keeps the
    // current contents after a refusal.
    if (!reason.empty()) {
        AfxMessageBox(
            Nls::Fill(Nls::Text("CDocument", "Cannot open \"%1\":\n%2."), {path, reason}).c_str());
        return FALSE;
    }
    DeleteContents();
    CArchive archive(CArchive::load);
    Serialize(archive);
    SetModifiedFlag(FALSE);
    return TRUE;
}

void CDocument::OnCloseDocument() {
    // Each frame takes its views with it; a view leaves m_views as it goes.
    while (!m_views.empty()) {
        CView* view = m_views.front();
        CFrameWnd* frame = view->GetParentFrame();
        if (frame != nullptr) {
            frame->DestroyWindow();
        } else {
            view->DestroyWindow();
        }
        // Guarantees progress: a view still at the front after its window was destroyed would
        // otherwise keep the loop running for ever.
        if (!m_views.empty() && m_views.front() == view) {
            RemoveView(view);
        }
    }
    DeleteContents();
    // Needs a document allocated with new; the caller must not touch it afterwards.
    delete this;
}

void CDocument::Serialize(CArchive& /*archive*/) {}

BOOL CDocument::OnCmdMsg(UINT nID, int nCode, CCmdUI* pCmdUI) {
    if (CCmdTarget::OnCmdMsg(nID, nCode, pCmdUI)) {
        return TRUE;
    }
    // Reached only when the document's own tables have no entry, so its handlers take precedence
    // over the template's.
    return m_pDocTemplate != nullptr && m_pDocTemplate->OnCmdMsg(nID, nCode, pCmdUI);
}

void CDocument::OnFileSave() {
    SetModifiedFlag(FALSE);
}
