// CMetaFileDC — a device context that records what is drawn as a scalable
// vector picture (SVG) instead of pixels: lines stay lines and text stays
// text (searchable, sharp at any size); a block copy from a memory context
// records the source's pixels as an embedded image.
//
// CreateEnhanced starts a picture of `bounds` (logical pixels, origin top
// left, the same coordinates as a memory context of that size) in memory;
// only in-memory pictures are made (no file name). Draw as on any context;
// CloseEnhanced ends the picture and returns the SVG document's bytes, after
// which the context draws nothing until created again. The defaults are a
// fresh memory context's. Needs a running QGuiApplication (fonts).
// User-interface thread only (or the one thread of a program with no window).
// A build whose Qt has no SVG module (nosvg/CMetaFileDC.cpp) records
// nothing: Available() says so, and CreateEnhanced refuses.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/gdi/CDC.h"

class CMetaFileDC : public CDC {
  public:
    CMetaFileDC();
    ~CMetaFileDC() override;

    // Whether this build can record pictures at all.
    static bool Available();

    // `reference` and `fileName` must be null; `description` (may be null)
    // becomes the picture's title. FALSE when `bounds` is empty or a file
    // name is given.
    BOOL CreateEnhanced(CDC* reference, const char* fileName, const CRect* bounds,
                        const char* description);
    // The SVG document (UTF-8); empty when nothing was created.
    std::vector<unsigned char> CloseEnhanced();

  private:
    struct Recording;
    std::unique_ptr<Recording> m_recording;
};
