/*
 * Opens documents for an application that holds one at a time. OpenDocumentFile finds or makes the
 * document, finds its frame through the document's first view or makes one, loads the content, and
 * then has the frame run its initial update. m_pOnlyDoc is the shared state: opening fills it, and
 * RemoveDocument clears it when that document goes away.
 */
#include "platform/framework/CSingleDocTemplate.h"

#include "platform/framework/AfxMessageBox.h"
#include "platform/framework/CDocument.h"
#include "platform/framework/CFrameWnd.h"
#include "platform/framework/CView.h"
#include "platform/framework/CWinApp.h"
#include "platform/nls/Nls.h"

IMPLEMENT_DYNAMIC(CSingleDocTemplate, CDocTemplate)

namespace {
constexpr const char* kCreateFailed =
    QT_TRANSLATE_NOOP("CSingleDocTemplate", "Failed to create empty document.");

CFrameWnd* FrameOf(CDocument* document) {
    POSITION position = document->GetFirstViewPosition();
    CView* view = document->GetNextView(position);
    return view != nullptr ? view->GetParentFrame() : nullptr;
}
}  // namespace

CSingleDocTemplate::CSingleDocTemplate(UINT nIDResource, const CRuntimeClass* docClass,
                                       const CRuntimeClass* frameClass,
                                       const CRuntimeClass* viewClass)
    : CDocTemplate(nIDResource, docClass, frameClass, viewClass) {}

CSingleDocTemplate::~CSingleDocTemplate() {
    // Has to happen in this body: m_pOnlyDoc no longer exists once the base destructor runs.
    CloseAllDocuments();
}

CDocument* CSingleDocTemplate::OpenDocumentFile(const char* path, BOOL makeVisible) {
    CDocument* document = m_pOnlyDoc;
    // This flag and frameCreated record what this call made, so a failed load undoes that much and
    // leaves an earlier document and frame standing.
    const bool documentCreated = document == nullptr;
    if (documentCreated) {
        document = CreateNewDocument();
        if (document == nullptr) {
            AfxMessageBox(Nls::Text("CSingleDocTemplate", kCreateFailed).c_str());
            return nullptr;
        }
        m_pOnlyDoc = document;
    }
    CFrameWnd* frame = FrameOf(document);
    const bool frameCreated = frame == nullptr;
    if (frameCreated) {
        frame = CreateNewFrame(document);
        if (frame == nullptr) {
            AfxMessageBox(Nls::Text("CSingleDocTemplate", kCreateFailed).c_str());
            if (documentCreated) {
                delete document;  // leaves m_pOnlyDoc through RemoveDocument
            }
            return nullptr;
        }
    }

    // A null path means a new document, titled before OnNewDocument runs; otherwise the content
    // comes from the path.
    const bool ok = path == nullptr ? (SetDefaultTitle(document), document->OnNewDocument())
                                    : document->OnOpenDocument(path);
    if (!ok) {
        if (frameCreated) {
            if (documentCreated) {
                document->OnCloseDocument();  // the frame, the view, the document
            } else {
                frame->DestroyWindow();
            }
        }
        return nullptr;
    }
    // Reached after a successful load, so a failed open does not record its path here.
    if (path != nullptr) {
        document->SetPathName(path);
    }

    CWinApp* app = AfxGetApp();
    // Done before the initial update; a main window already set is kept.
    if (frameCreated && app != nullptr && app->m_pMainWnd == nullptr) {
        app->m_pMainWnd = frame;
    }
    frame->InitialUpdateFrame(document, makeVisible);
    return document;
}

void CSingleDocTemplate::RemoveDocument(CDocument* document) {
    if (document == m_pOnlyDoc) {
        m_pOnlyDoc = nullptr;
    }
}

void CSingleDocTemplate::CloseAllDocuments() {
    if (m_pOnlyDoc != nullptr) {
        m_pOnlyDoc->OnCloseDocument();
    }
}
