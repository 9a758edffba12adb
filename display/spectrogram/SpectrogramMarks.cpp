/*
 * Places the axis ticks, legend and note labels around a spectrogram, and draws its pitch track,
 * while keeping texts from overprinting each other. One object serves one frame: it remembers the
 * last frequency label, the rows taken on the note axis and the rectangles of held-note labels,
 * and later calls give way to these. The order of calls therefore sets priority: HeldNoteNames
 * does not look at rows already taken, so it goes before NoteLabel, which does.
 */
#include "display/spectrogram/SpectrogramMarks.h"

#include <QString>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "platform/gdi/CDC.h"
#include "platform/gdi/CFont.h"

namespace {

int Advance(const CFont& font, const char* text) {
    return font.Advance(QString::fromUtf8(text));
}

}  // namespace

// The last frequency label starts a text line below the area, so the first real label is never
// found crowded.
SpectrogramMarks::SpectrogramMarks(CDC& dc, const CRect& area, int textHeight, Edge edge)
    : m_dc(dc),
      m_area(area),
      m_text(textHeight),
      m_edge(edge),
      m_lastFrequencyTop(area.bottom + textHeight) {}

// Centres the text on y, then limits it by the edge mode. For an area from 100 to 300 and text 20
// high, y = 300 gives a top of 290 with HalfOutside and 280 with Inside. Inside needs an area at
// least one line tall, since std::clamp requires ordered bounds.
int SpectrogramMarks::LabelTop(int y) const {
    const int th = m_text;
    return m_edge == Edge::HalfOutside
               ? std::clamp(y - th / 2, m_area.top - th / 2, m_area.bottom - th / 2)
               : std::clamp(y - th / 2, m_area.top, m_area.bottom - th);
}

void SpectrogramMarks::FrequencyLabel(int y, const char* text, CFont& font, CPen& tick,
                                      bool uncrowded) {
    // Inside, the bottom tick stays on the area's last row.
    const int tickY = m_edge == Edge::Inside ? std::min(y, m_area.bottom - 1) : y;
    m_dc.SelectObject(&tick);
    m_dc.MoveTo(m_area.left - 5, tickY);
    m_dc.LineTo(m_area.left, tickY);
    const int top = LabelTop(y);
    // The difference is signed, so uncrowded labels must come from the bottom up, lowest frequency
    // first. With 20-pixel text and the last top at 290, a top of 275 is skipped; its tick is
    // already drawn, and 290 stays the mark to compare with.
    if (uncrowded && m_lastFrequencyTop - top < m_text) {
        return;
    }
    m_dc.SelectObject(&font);
    m_dc.TextOut(m_area.left - 7 - Advance(font, text), top, text);
    m_lastFrequencyTop = top;
}

void SpectrogramMarks::LegendLabels(const CRect& bar, int span, CFont& font, CPen* tick) {
    const int th = m_text;
    m_dc.SelectObject(&font);
    m_dc.TextOut(bar.left, bar.top - th - 4, "dBFS");
    if (tick != nullptr) {
        m_dc.SelectObject(tick);
    }
    for (int db = 0; db >= -120; db -= 20) {
        // With a span of 240, -20 dB lies 40 pixels below the bar's top.
        const int y = bar.top + static_cast<int>(std::lround(-db * span / 120.0));
        if (tick != nullptr) {
            m_dc.MoveTo(bar.right, y);
            m_dc.LineTo(bar.right + 4, y);
        }
        m_dc.TextOut(bar.right + (tick != nullptr ? 6 : 4),
                     std::clamp(y - th / 2, bar.top, bar.bottom - th), std::to_string(db).c_str());
    }
}

bool SpectrogramMarks::NoteLabel(double y, const std::string& name, CFont& font, CPen& tick) {
    const int row = static_cast<int>(std::lround(y));
    const bool crowded = std::any_of(m_noteRows.begin(), m_noteRows.end(),
                                     [&](int taken) { return std::abs(taken - row) < m_text; });
    if (y < m_area.top || y > m_area.bottom || crowded) {
        return false;
    }
    m_noteRows.push_back(row);
    m_dc.SelectObject(&tick);
    m_dc.MoveTo(m_area.right, row);
    m_dc.LineTo(m_area.right + 5, row);
    m_dc.SelectObject(&font);
    m_dc.TextOut(m_area.right + 7, LabelTop(row), name.c_str());
    return true;
}

int SpectrogramMarks::HeldNoteNames(std::vector<Name> names, CFont& font, CPen& tick) {
    // Names outside the area go first, or they would push visible ones out of place.
    names.erase(
        std::remove_if(names.begin(), names.end(),
                       [this](const Name& n) { return n.y < m_area.top || n.y > m_area.bottom; }),
        names.end());
    // Lowest first (the largest y); each at least a line above the one below.
    std::sort(names.begin(), names.end(), [](const Name& a, const Name& b) { return a.y > b.y; });
    std::vector<int> rows(names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        const int own = static_cast<int>(std::lround(names[i].y));
        rows[i] = i == 0 ? own : std::min(own, rows[i - 1] - m_text);
    }
    // Pushed past the top: down again from there, as far as the bottom allows.
    for (std::size_t i = names.size(); i-- > 0;) {
        // With 20-pixel text and the area's top at 100, notes at 125, 115 and 105 were first given
        // rows 125, 105 and 85. Working from the highest name down, this makes them 100, 120 and
        // 140.
        const int floor = i + 1 < names.size() ? rows[i + 1] + m_text : m_area.top;
        rows[i] = std::max(rows[i], floor);
    }
    int written = 0;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Rows grow downwards, so it is the lowest notes that lose their names.
        if (rows[i] > m_area.bottom) {
            continue;  // more names than the axis has lines
        }
        const int row = static_cast<int>(std::lround(names[i].y));
        m_noteRows.push_back(rows[i]);
        m_dc.SelectObject(&tick);
        // The tick slants from the note's true row to the row its name was moved to.
        m_dc.MoveTo(m_area.right, row);
        m_dc.LineTo(m_area.right + 5, rows[i]);
        m_dc.SelectObject(&font);
        m_dc.TextOut(m_area.right + 7, LabelTop(rows[i]), names[i].text.c_str());
        ++written;
    }
    return written;
}

bool SpectrogramMarks::HeldNoteLabel(int x, int lastX, int line, const std::string& text,
                                     CFont& font, bool mayStartBefore) {
    const int th = m_text;
    const int width = Advance(font, text.c_str());
    // The rows to try, nearest the line first: above, below, then a line
    // further each way in turn.
    std::array<int, 2 * (kStack + 1)> rows{};
    // For a line at 200 and 20-pixel text the tops are 174, 206, 154, 226 and so on.
    for (int k = 0; k <= kStack; ++k) {
        rows[static_cast<std::size_t>(2 * k)] = line - th - 6 - k * th;
        rows[static_cast<std::size_t>(2 * k + 1)] = line + 6 + k * th;
    }
    const auto clash = [this](const CRect& r) {
        for (const CRect& placed : m_held) {
            // Labels side by side need a gap of 4 pixels, while labels one above the other may
            // touch.
            if (r.left < placed.right + 4 && placed.left < r.right + 4 && r.top < placed.bottom &&
                placed.top < r.bottom) {
                return &placed;
            }
        }
        return static_cast<const CRect*>(nullptr);
    };
    for (const int y : rows) {
        if (y < m_area.top || y + th > m_area.bottom) {
            continue;
        }
        // At the note's start, or moved right past each label in the way.
        // A note near the right edge takes its label a little before its start.
        const int first =
            std::max(m_area.left, mayStartBefore ? std::min(x, m_area.right - width) : x);
        // The first position is tried even for a note shorter than its label; later ones must
        // still start by lastX. Each clash moves `at` beyond the label it hit, so the loop ends.
        for (int at = first; at <= std::max(lastX, first) && at + width <= m_area.right;) {
            const CRect r(at, y, at + width, y + th);
            const CRect* in = clash(r);
            if (in == nullptr) {
                m_dc.SelectObject(&font);
                m_dc.TextOut(at, y, text.c_str());
                // Recorded only once drawn, so a label that found no room blocks no other.
                m_held.push_back(r);
                return true;
            }
            at = in->right + 5;
        }
    }
    return false;
}

// A joined point continues from the current position the previous call left, so nothing else may
// move it while a track is being drawn.
void SpectrogramMarks::TrackPoint(int x, int y, bool joins) {
    if (joins) {
        m_dc.LineTo(x, y);
    } else {
        m_dc.MoveTo(x, y);
        m_dc.LineTo(x, y);
    }
}
