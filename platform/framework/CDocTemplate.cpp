/*
 * Creates documents and frames from run-time class records and cuts the template's resource string
 * into its fields. A document gets a pointer back to its template here, while a frame receives the
 * view class, document and template through a creation context. Creation failures come back as
 * null, with the partly made object deleted.
 */
#include "platform/framework/CDocTemplate.h"

#include "platform/framework/CDocument.h"
#include "platform/framework/CFrameWnd.h"
#include "platform/framework/ResourceTable.h"
#include "platform/nls/Nls.h"

IMPLEMENT_DYNAMIC(CDocTemplate, CCmdTarget)

CDocTemplate::CDocTemplate(UINT nIDResource, const CRuntimeClass* docClass,
                           const CRuntimeClass* frameClass, const CRuntimeClass* viewClass)
    : m_nIDResource(nIDResource),
      m_pDocClass(docClass),
      m_pFrameClass(frameClass),
      m_pViewClass(viewClass),
      m_strDocStrings(AfxLoadString(nIDResource)) {}

CDocTemplate::~CDocTemplate() = default;

BOOL CDocTemplate::GetDocString(CString& out, DocStringIndex index) const {
    int start = 0;
    // Skips one line feed per field: in "A\nB\nC", index 1 moves start to 2, the next line feed is
    // at 3, and Mid(2, 1) gives "B".
    for (int field = 0; field < index; ++field) {
        start = m_strDocStrings.Find('\n', start);
        if (start < 0) {
            out.Empty();
            return FALSE;
        }
        ++start;
    }
    const int end = m_strDocStrings.Find('\n', start);
    // The last field has no line feed after it and runs to the end of the string.
    out = end < 0 ? m_strDocStrings.Mid(start) : m_strDocStrings.Mid(start, end - start);
    return TRUE;
}

void CDocTemplate::SetDefaultTitle(CDocument* document) {
    CString name;
    // A field that is present but empty also falls back to "Untitled".
    if (!GetDocString(name, docName) || name.IsEmpty()) {
        name = Nls::Text("CDocTemplate", "Untitled").c_str();
    }
    document->SetTitle(name);
}

CDocument* CDocTemplate::CreateNewDocument() {
    if (m_pDocClass == nullptr) {
        return nullptr;
    }
    CObject* object = m_pDocClass->CreateObject();
    auto* document = dynamic_cast<CDocument*>(object);
    if (document == nullptr) {
        // The record made an object of another class, or none; deleting null does nothing.
        delete object;
        return nullptr;
    }
    // From here on, the document's destructor reports to this template through RemoveDocument.
    document->m_pDocTemplate = this;
    return document;
}

CFrameWnd* CDocTemplate::CreateNewFrame(CDocument* document) {
    if (m_pFrameClass == nullptr) {
        return nullptr;
    }
    CObject* object = m_pFrameClass->CreateObject();
    auto* frame = dynamic_cast<CFrameWnd*>(object);
    if (frame == nullptr) {
        delete object;
        return nullptr;
    }
    CCreateContext context;
    context.m_pNewViewClass = m_pViewClass;
    context.m_pCurrentDoc = document;
    context.m_pNewDocTemplate = this;
    if (!frame->LoadFrame(m_nIDResource, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, nullptr, &context)) {
        frame->DestroyWindow();
        delete frame;
        return nullptr;
    }
    return frame;
}
