// CDocTemplate — binds a document class, a frame class and a view class to one
// resource number, and creates them by their run-time class records.
//
// The template's string (string resource `id`) has seven fields separated by
// line feeds: window title, document name, new-file name, filter name, filter
// extension, file type identifier, file type name. User-interface thread.
#pragma once

#include "platform/base/CString.h"
#include "platform/framework/CCmdTarget.h"

class CDocument;
class CFrameWnd;

class CDocTemplate : public CCmdTarget {
    DECLARE_DYNAMIC(CDocTemplate)

  public:
    enum DocStringIndex {
        windowTitle,
        docName,
        fileNewName,
        filterName,
        filterExt,
        regFileTypeId,
        regFileTypeName
    };

    ~CDocTemplate() override;

    BOOL GetDocString(CString& out, DocStringIndex index) const;
    UINT ResourceId() const { return m_nIDResource; }

    // Opens `path` as the document, or makes a new one when `path` is null.
    // Null on failure (after telling the user).
    virtual CDocument* OpenDocumentFile(const char* path, BOOL makeVisible = TRUE) = 0;
    virtual void RemoveDocument(CDocument* document) = 0;
    // Closes every document (and so their frames).
    virtual void CloseAllDocuments() = 0;

    // The default title of a new document: the document name, else "Untitled".
    void SetDefaultTitle(CDocument* document);

  protected:
    CDocTemplate(UINT nIDResource, const CRuntimeClass* docClass, const CRuntimeClass* frameClass,
                 const CRuntimeClass* viewClass);

    CDocument* CreateNewDocument();
    // A new frame with its view for `document`; null when it cannot be made.
    CFrameWnd* CreateNewFrame(CDocument* document);

    UINT m_nIDResource;
    const CRuntimeClass* m_pDocClass;
    const CRuntimeClass* m_pFrameClass;
    const CRuntimeClass* m_pViewClass;
    CString m_strDocStrings;
};
