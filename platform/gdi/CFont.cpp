#include "platform/gdi/CFont.h"

#include <QFont>
#include <QFontMetrics>
#include <cstdlib>

CFont::CFont() = default;
CFont::~CFont() = default;

int CFont::CreateFont(int height, int /*width*/, int /*escapement*/, int /*orientation*/,
                      int weight, unsigned char italic, unsigned char underline,
                      unsigned char strikeOut, unsigned char /*charSet*/,
                      unsigned char /*outPrecision*/, unsigned char /*clipPrecision*/,
                      unsigned char /*quality*/, unsigned char /*pitchAndFamily*/,
                      const char* faceName) {
    if (m_bCreated) {
        return 0;
    }
    const int cell = height == 0 ? 16 : std::abs(height);
    auto font = std::make_unique<QFont>(QString::fromUtf8(faceName != nullptr ? faceName : ""));
    font->setBold(weight >= 700);
    font->setItalic(italic != 0);
    font->setUnderline(underline != 0);
    font->setStrikeOut(strikeOut != 0);
    font->setStyleStrategy(QFont::NoAntialias);
    // The largest pixel size whose ascent + descent fits the cell.
    int size = cell;
    for (; size > 1; --size) {
        font->setPixelSize(size);
        const QFontMetrics metrics(*font);
        if (metrics.ascent() + metrics.descent() <= cell) {
            break;
        }
    }
    font->setPixelSize(size);
    m_font = std::move(font);
    m_nCellHeight = cell;
    m_bCreated = true;
    return 1;
}

int CFont::DeleteObject() {
    const bool held = m_bCreated;
    m_font.reset();
    m_nCellHeight = 0;
    m_bCreated = false;
    return held ? 1 : 0;
}

CFont* CFont::Stock() {
    static CFont font;
    if (!font.IsCreated()) {
        font.CreateFont(16, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0, "Sans Serif");
    }
    return &font;
}
