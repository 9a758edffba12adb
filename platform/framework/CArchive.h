// CArchive — what a document's Serialize is handed: the direction of the
// transfer. The application's document stores nothing, so this archive carries
// no data; it only answers whether it is storing or loading.
#pragma once

#include "platform/base/AfxTypes.h"

class CArchive {
  public:
    enum Mode { load = 1, store = 0 };
    explicit CArchive(Mode mode) : m_mode(mode) {}
    BOOL IsStoring() const { return m_mode == store ? TRUE : FALSE; }
    BOOL IsLoading() const { return m_mode == load ? TRUE : FALSE; }

  private:
    Mode m_mode;
};
