#include "platform/gdi/CMetaFileDC.h"

#include <QBuffer>
#include <QByteArray>
#include <QSvgGenerator>

struct CMetaFileDC::Recording {
    QByteArray bytes;
    QBuffer buffer{&bytes};
    QSvgGenerator generator;
};

CMetaFileDC::CMetaFileDC() = default;

bool CMetaFileDC::Available() {
    return true;
}

CMetaFileDC::~CMetaFileDC() {
    CloseEnhanced();
}

BOOL CMetaFileDC::CreateEnhanced(CDC* reference, const char* fileName, const CRect* bounds,
                                 const char* description) {
    CloseEnhanced();
    if (reference != nullptr || fileName != nullptr || bounds == nullptr || bounds->Width() <= 0 ||
        bounds->Height() <= 0) {
        return FALSE;
    }
    m_recording = std::make_unique<Recording>();
    m_recording->buffer.open(QIODevice::WriteOnly);
    QSvgGenerator& svg = m_recording->generator;
    svg.setOutputDevice(&m_recording->buffer);
    // One unit a pixel, at the resolution a screen is assumed to have: the
    // fonts' pixel sizes come out as the same number of units.
    svg.setResolution(96);
    svg.setSize(QSize(bounds->Width(), bounds->Height()));
    svg.setViewBox(QRect(bounds->left, bounds->top, bounds->Width(), bounds->Height()));
    if (description != nullptr) {
        svg.setTitle(QString::fromUtf8(description));
    }
    AttachDevice(&svg);
    return TRUE;
}

std::vector<unsigned char> CMetaFileDC::CloseEnhanced() {
    if (!m_recording) {
        return {};
    }
    DeleteDC();  // ends the painter: the generator writes the document's end
    std::vector<unsigned char> document(m_recording->bytes.begin(), m_recording->bytes.end());
    m_recording.reset();
    return document;
}
