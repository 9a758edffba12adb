#include "platform/gdi/CDC.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include "platform/gdi/CBitmap.h"
#include "platform/gdi/CFont.h"
#include "platform/gdi/CPen.h"
#include "platform/gdi/PictureMemory.h"

namespace {

QColor ToQColor(COLORREF c) {
    return QColor(static_cast<int>(GetRValue(c)), static_cast<int>(GetGValue(c)),
                  static_cast<int>(GetBValue(c)));
}

bool Drawable(const QImage* image) {
    return image != nullptr && !image->isNull();
}

// Pixels no picture holds any more, kept for the next fill that needs fresh
// ones: a frame's fill takes the memory the window's previous frame gave up,
// so that steady drawing allocates nothing. User-interface thread only.
QImage& Spare() {
    static QImage spare;
    return spare;
}

bool SameKind(const QImage& a, const QImage& b) {
    return a.size() == b.size() && a.format() == b.format() &&
           a.devicePixelRatio() == b.devicePixelRatio();
}

// Whether the rectangle (logical pixels) covers the whole picture.
bool Covers(const QImage& image, int x, int y, int cx, int cy) {
    const QSizeF size = image.deviceIndependentSize();
    return x <= 0 && y <= 0 && x + cx >= size.width() && y + cy >= size.height();
}

}  // namespace

CDC::CDC() : m_pen(CPen::Stock()), m_font(CFont::Stock()) {}

CDC::~CDC() {
    Flush();
}

void CDC::ResetDefaults() {
    m_pen = CPen::Stock();
    m_font = CFont::Stock();
    m_textColor = 0x000000;
    m_bkColor = 0xFFFFFF;
    m_position = POINT{};
    m_penDirty = true;
}

BOOL CDC::CreateCompatibleDC(CDC* /*compatible*/) {
    Flush();
    ResetDefaults();
    m_bitmap = CBitmap::Stock();
    m_target = m_bitmap->Image();
    m_device = nullptr;
    return TRUE;
}

BOOL CDC::DeleteDC() {
    Flush();
    m_target = nullptr;
    m_device = nullptr;
    m_bitmap = nullptr;
    return TRUE;
}

void CDC::AttachPicture(QImage* picture) {
    Flush();
    ResetDefaults();
    m_target = picture;
    m_device = nullptr;
}

void CDC::AttachDevice(QPaintDevice* device) {
    Flush();
    ResetDefaults();
    m_target = nullptr;
    m_bitmap = nullptr;
    m_device = device;
}

void CDC::Flush() {
    DrawPendingLines();
    if (m_painter) {
        m_painter->end();
        m_painter.reset();
    }
}

QPainter* CDC::Painter() {
    DrawPendingLines();
    return OpenPainter();
}

// Consecutive LineTo calls with one pen are drawn in one call: the same
// pixels (each segment is rasterised on its own, as aliased wide lines
// always are), with far less overhead per segment.
void CDC::DrawPendingLines() {
    if (m_lineCount > 0) {
        QLine lines[std::tuple_size_v<decltype(m_lines)>];
        for (int i = 0; i < m_lineCount; ++i) {
            const Segment& s = m_lines[static_cast<std::size_t>(i)];
            lines[i] = QLine(s.x1, s.y1, s.x2, s.y2);
        }
        m_painter->drawLines(lines, m_lineCount);
        m_lineCount = 0;
    }
}

QPainter* CDC::OpenPainter() {
    if (m_painter) {
        return m_painter.get();
    }
    QPaintDevice* device = Drawable(m_target) ? m_target : m_device;
    if (device == nullptr) {
        return nullptr;
    }
    m_painter = std::make_unique<QPainter>(device);
    m_painter->setRenderHint(QPainter::Antialiasing, false);
    m_painter->setRenderHint(QPainter::TextAntialiasing, false);
    m_penDirty = true;
    return m_painter.get();
}

CPen* CDC::SelectObject(CPen* pen) {
    DrawPendingLines();
    CPen* old = m_pen;
    m_pen = pen != nullptr ? pen : CPen::Stock();
    m_penDirty = true;
    return old;
}

CFont* CDC::SelectObject(CFont* font) {
    CFont* old = m_font;
    m_font = font != nullptr ? font : CFont::Stock();
    return old;
}

CBitmap* CDC::SelectObject(CBitmap* bitmap) {
    if (m_bitmap == nullptr || bitmap == nullptr) {
        return nullptr;  // window contexts and released contexts take no bitmap
    }
    Flush();
    CBitmap* old = m_bitmap;
    m_bitmap = bitmap;
    m_target = bitmap->Image();
    return old;
}

void CDC::FillSolidRect(const CRect& rect, COLORREF color) {
    FillSolidRect(rect.left, rect.top, rect.Width(), rect.Height(), color);
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF color) {
    m_bkColor = color & 0xFFFFFFu;
    if (Drawable(m_target) && !m_target->isDetached() && Covers(*m_target, x, y, cx, cy)) {
        // The picture shares its pixels (a block copy handed them on) and
        // every one of them is about to be overwritten: take fresh memory
        // rather than copying what the fill would erase.
        Flush();
        if (!Spare().isNull() && Spare().isDetached() && SameKind(Spare(), *m_target)) {
            *m_target = std::move(Spare());
            Spare() = QImage();
        } else {
            // A spare of another size (the window was resized) will not fit
            // again: its memory goes back to where it came from.
            Spare() = QImage();
            *m_target = PictureMemory::New(m_target->width(), m_target->height(),
                                           m_target->format(), m_target->devicePixelRatio());
        }
    }
    if (QPainter* p = Painter(); p != nullptr && cx > 0 && cy > 0) {
        p->fillRect(x, y, cx, cy, ToQColor(color));
    }
}

POINT CDC::MoveTo(int x, int y) {
    const POINT old = m_position;
    m_position = POINT{x, y};
    return old;
}

BOOL CDC::LineTo(int x, int y) {
    if (QPainter* p = OpenPainter(); p != nullptr) {
        if (m_penDirty) {
            QPen pen(ToQColor(m_pen->Color()));
            pen.setWidth(m_pen->Width());
            // Flat ends keep Qt's raster engine on its fast path for aliased
            // wide lines (round ends go through its curve stroker: 10x slower).
            pen.setCapStyle(Qt::FlatCap);
            pen.setJoinStyle(Qt::MiterJoin);
            p->setPen(pen);
            m_penDirty = false;
        }
        if (m_lineCount == static_cast<int>(m_lines.size())) {
            DrawPendingLines();
        }
        m_lines[static_cast<std::size_t>(m_lineCount++)] =
            Segment{m_position.x, m_position.y, x, y};
    }
    m_position = POINT{x, y};
    return TRUE;
}

COLORREF CDC::SetTextColor(COLORREF color) {
    const COLORREF old = m_textColor;
    m_textColor = color & 0xFFFFFFu;
    return old;
}

COLORREF CDC::SetBkColor(COLORREF color) {
    const COLORREF old = m_bkColor;
    m_bkColor = color & 0xFFFFFFu;
    return old;
}

BOOL CDC::TextOut(int x, int y, const CString& text) {
    QPainter* p = Painter();
    if (p == nullptr || m_font->QtFont() == nullptr || text.IsEmpty()) {
        return TRUE;
    }
    const QString s = QString::fromUtf8(text.GetString());
    p->fillRect(x, y, m_font->Advance(s), m_font->CellHeight(), ToQColor(m_bkColor));
    p->setPen(ToQColor(m_textColor));  // the glyphs carry their font
    m_font->Draw(*p, x, y + m_font->Ascent(), s);
    m_penDirty = true;
    return TRUE;
}

BOOL CDC::BitBlt(int x, int y, int width, int height, CDC* source, int xSrc, int ySrc,
                 DWORD /*rop*/) {
    return StretchBlt(x, y, width, height, source, xSrc, ySrc, width, height, SRCCOPY);
}

BOOL CDC::StretchBlt(int x, int y, int width, int height, CDC* source, int xSrc, int ySrc,
                     int srcWidth, int srcHeight, DWORD /*rop*/) {
    if (source == nullptr || width <= 0 || height <= 0 || srcWidth <= 0 || srcHeight <= 0) {
        return TRUE;
    }
    source->Flush();
    const QImage* from = source->TargetImage();
    if (!Drawable(from) || (!Drawable(m_target) && m_device == nullptr)) {
        return TRUE;
    }
    if (Drawable(m_target) && from != m_target && x == 0 && y == 0 && xSrc == 0 && ySrc == 0 &&
        width == srcWidth && height == srcHeight && Covers(*m_target, 0, 0, width, height) &&
        SameKind(*from, *m_target)) {
        // A copy of one whole picture onto another of its size: share the
        // pixels instead of copying them. Whichever is drawn on next gets
        // its own pixels then (or fresh ones, for a fill that covers it).
        Flush();
        QImage previous = std::move(*m_target);
        *m_target = *from;
        if (previous.isDetached() && SameKind(previous, *from)) {
            Spare() = std::move(previous);
        }
        return TRUE;
    }
    QPainter* p = Painter();
    if (p == nullptr) {
        return TRUE;
    }
    p->setCompositionMode(QPainter::CompositionMode_Source);
    p->setRenderHint(QPainter::SmoothPixmapTransform, false);
    // The source rectangle in the source's own pixels, which may be finer
    // than logical ones (HiDPI).
    const qreal ratio = from->devicePixelRatio();
    const QRectF part(xSrc * ratio, ySrc * ratio, srcWidth * ratio, srcHeight * ratio);
    p->drawImage(QRectF(x, y, width, height), *from, part);
    p->setCompositionMode(QPainter::CompositionMode_SourceOver);
    return TRUE;
}
