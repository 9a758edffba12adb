// CSingleDocTemplate — the template of a single-document application: at most
// one document, one frame and one view, created on the first new or open
// command and reused by every later one (the document is re-initialised, the
// frame and view stay). User-interface thread only.
#pragma once

#include "platform/framework/CDocTemplate.h"

class CSingleDocTemplate : public CDocTemplate {
    DECLARE_DYNAMIC(CSingleDocTemplate)

  public:
    CSingleDocTemplate(UINT nIDResource, const CRuntimeClass* docClass,
                       const CRuntimeClass* frameClass, const CRuntimeClass* viewClass);
    ~CSingleDocTemplate() override;

    CDocument* OpenDocumentFile(const char* path, BOOL makeVisible = TRUE) override;
    void RemoveDocument(CDocument* document) override;
    void CloseAllDocuments() override;

    CDocument* Document() const { return m_pOnlyDoc; }

  private:
    CDocument* m_pOnlyDoc = nullptr;
};
