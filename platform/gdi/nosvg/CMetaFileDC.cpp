#include "platform/gdi/CMetaFileDC.h"

// The Qt this build links has no SVG module: nothing is recorded.
struct CMetaFileDC::Recording {};

CMetaFileDC::CMetaFileDC() = default;

CMetaFileDC::~CMetaFileDC() = default;

bool CMetaFileDC::Available() {
    return false;
}

BOOL CMetaFileDC::CreateEnhanced(CDC* /*reference*/, const char* /*fileName*/,
                                 const CRect* /*bounds*/, const char* /*description*/) {
    return FALSE;
}

std::vector<unsigned char> CMetaFileDC::CloseEnhanced() {
    return {};
}
