/*
 * Turns a logical font description into a Qt font, then measures and draws text with it.
 * CreateFont only stores the description; QtFont builds the font and its metrics together on first
 * use, so Advance, Ascent and Draw call it before touching either. Shaped texts are kept beside
 * the metrics and go when the font is deleted.
 */
#include "platform/gdi/CFont.h"

#include <QFont>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QHash>
#include <QPainter>
#include <QString>
#include <QTextLayout>
#include <cstdlib>

// What is remembered of one text: its width and its glyphs.
struct CFont::Text {
    int advance = 0;
    QList<QGlyphRun> runs;
    qreal ascent = 0;  // of the line the runs were laid out on
};

struct CFont::Metrics {
    explicit Metrics(const QFont& font) : metrics(font) {}
    static constexpr int kMaxRemembered = 512;
    QFontMetrics metrics;
    QHash<QString, Text> texts;
};

CFont::CFont() = default;
CFont::~CFont() = default;

int CFont::CreateFont(int height, int /*width*/, int /*escapement*/, int /*orientation*/,
                      int weight, unsigned char italic, unsigned char underline,
                      unsigned char strikeOut, unsigned char /*charSet*/,
                      unsigned char /*outPrecision*/, unsigned char /*clipPrecision*/,
                      unsigned char /*quality*/, unsigned char /*pitchAndFamily*/,
                      const char* faceName) {
    // A created font refuses a new description; DeleteObject has to come first.
    if (m_bCreated) {
        return 0;
    }
    m_face = faceName != nullptr ? faceName : "";
    m_nWeight = weight;
    m_bItalic = italic != 0;
    m_bUnderline = underline != 0;
    m_bStrikeOut = strikeOut != 0;
    // The sign is dropped, so -12 and 12 both give 12-pixel cells; 0 gives 16.
    m_nCellHeight = height == 0 ? 16 : std::abs(height);
    m_bCreated = true;
    return 1;
}

const QFont* CFont::QtFont() const {
    if (!m_bCreated) {
        return nullptr;
    }
    if (m_font) {
        return m_font.get();
    }
    auto font = std::make_unique<QFont>(QString::fromUtf8(m_face.c_str()));
    font->setBold(m_nWeight >= 700);
    font->setItalic(m_bItalic);
    font->setUnderline(m_bUnderline);
    font->setStrikeOut(m_bStrikeOut);
    font->setStyleStrategy(QFont::NoAntialias);
    // The largest pixel size whose ascent + descent fits the cell.
    int size = m_nCellHeight;
    // Searches downwards from the cell height. For a 16-pixel cell, a face measuring 15 + 4 = 19
    // at size 16 is too tall, so 15 is tried next. Size 1 is accepted unmeasured, which keeps the
    // pixel size positive.
    for (; size > 1; --size) {
        font->setPixelSize(size);
        const QFontMetrics metrics(*font);
        if (metrics.ascent() + metrics.descent() <= m_nCellHeight) {
            break;
        }
    }
    // Needed when the loop reaches 1 or never runs: neither case has set that size yet.
    font->setPixelSize(size);
    m_font = std::move(font);
    m_metrics = std::make_unique<Metrics>(*m_font);
    return m_font.get();
}

// The text as remembered, shaped on first use; the font must be created.
const CFont::Text& CFont::Remembered(const QString& text) const {
    auto known = m_metrics->texts.constFind(text);
    if (known != m_metrics->texts.constEnd()) {
        return *known;
    }
    // A full table is emptied whole rather than entry by entry. References returned earlier die
    // with it, so use each one before asking for another text.
    if (m_metrics->texts.size() >= Metrics::kMaxRemembered) {
        m_metrics->texts.clear();
    }
    QTextLayout layout(text, *m_font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    return *m_metrics->texts.insert(
        text, Text{m_metrics->metrics.horizontalAdvance(text), line.glyphRuns(), line.ascent()});
}

int CFont::Advance(const QString& text) const {
    return QtFont() == nullptr ? 0 : Remembered(text).advance;
}

void CFont::Draw(QPainter& painter, int x, int baseline, const QString& text) const {
    if (QtFont() == nullptr) {
        return;
    }
    if (painter.device() != nullptr && painter.device()->devType() != QInternal::Image) {
        // A vector file keeps text as text (searchable, selectable), which
        // shaped glyph runs would lose.
        painter.setFont(*m_font);
        painter.drawText(QPointF(x, baseline), text);
        return;
    }
    const Text& remembered = Remembered(text);
    for (const QGlyphRun& run : remembered.runs) {
        // Glyph positions count from the top of the laid-out line, not its baseline: with baseline
        // 20 and ascent 13 the run is placed at y = 7.
        painter.drawGlyphRun(QPointF(x, baseline - remembered.ascent), run);
    }
}

int CFont::Ascent() const {
    return QtFont() == nullptr ? 0 : m_metrics->metrics.ascent();
}

int CFont::DeleteObject() {
    const bool held = m_bCreated;
    m_metrics.reset();
    // QtFont returns an existing font without comparing it to the description, so a stale one must
    // not outlive this call.
    m_font.reset();
    m_nCellHeight = 0;
    m_bCreated = false;
    return held ? 1 : 0;
}

CFont* CFont::Stock() {
    static CFont font;
    // Also recreates the shared font after someone has deleted it.
    if (!font.IsCreated()) {
        font.CreateFont(16, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0, "Sans Serif");
    }
    return &font;
}
