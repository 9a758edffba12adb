#include "tools/analyse/PlotPicture.h"

#include <QString>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "analysis/NoteNames.h"
#include "display/spectrogram/SpectrogramMarks.h"
#include "display/spectrogram/StepLine.h"
#include "platform/gdi/CBitmap.h"
#include "platform/gdi/CDC.h"
#include "platform/gdi/CPen.h"
#include "platform/gdi/GdiTypes.h"
#include "tools/analyse/PlotScales.h"
#include "tools/analyse/RecordingPlot.h"

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kInk = RGB(0, 0, 0);
constexpr COLORREF kMutedInk = RGB(80, 80, 80);
constexpr COLORREF kRule = RGB(200, 200, 200);
constexpr COLORREF kFaintRule = RGB(232, 232, 232);
constexpr COLORREF kDecade = RGB(150, 150, 150);
// Okabe and Ito's colours, told apart in every kind of colour blindness.
constexpr COLORREF kPeak = RGB(230, 159, 0);
constexpr COLORREF kRms = RGB(0, 114, 178);
constexpr int kBarWidth = 18;  // the colour legend's, in pixels

// Copies `pixels` (0x00RRGGBB, rows from the top) into `where` through a
// memory context, as the window copies its frames: an image in an SVG.
void DrawPixels(CDC& dc, const CRect& where, const std::vector<uint32_t>& pixels) {
    CDC image;
    image.CreateCompatibleDC(nullptr);
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(&image, where.Width(), where.Height());
    bitmap.SetBitmapBits(static_cast<DWORD>(pixels.size() * 4), pixels.data());
    CBitmap* old = image.SelectObject(&bitmap);
    dc.BitBlt(where.left, where.top, where.Width(), where.Height(), &image, 0, 0, SRCCOPY);
    image.SelectObject(old);
}

int Advance(const CFont& font, const std::string& text) {
    return font.Advance(QString::fromUtf8(text.c_str()));
}

// The notes played: the voiced columns' pitches, but for the outermost
// hundredth either side (a stray octave does not stretch the axis), and the
// notes held; with a margin (PlotScales::SpanOfNotes).
PlotScales::NoteSpan SpanPlayed(const std::vector<RecordingPlot::Column>& columns,
                                const std::vector<RecordingPlot::Note>& notes) {
    std::vector<double> pitches;
    for (const RecordingPlot::Column& c : columns) {
        if (c.voiced) {
            pitches.push_back(c.midi);
        }
    }
    std::sort(pitches.begin(), pitches.end());
    double lowest = 60, highest = 72;  // none: middle C's octave, empty
    if (!pitches.empty()) {
        lowest = pitches[pitches.size() / 100];
        highest = pitches[pitches.size() - 1 - pitches.size() / 100];
    }
    for (const RecordingPlot::Note& n : notes) {
        lowest = std::min(lowest, n.midi + n.cents / 100);
        highest = std::max(highest, n.midi + n.cents / 100);
    }
    return PlotScales::SpanOfNotes(lowest, highest);
}

}  // namespace

PlotPicture::PlotPicture(int width, int height, std::string title)
    : m_width(width), m_height(height), m_titleText(std::move(title)) {
    const double scale = std::min(width / double(kDefaultWidth), height / double(kDefaultHeight));
    Layout& l = m_layout;
    l.textHeight =
        std::max(12, static_cast<int>(std::lround(std::min(0.022 * height, 0.0125 * width))));
    l.titleHeight = std::max(16, static_cast<int>(std::lround(1.55 * l.textHeight)));
    m_text.CreateFont(l.textHeight, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                      CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, VARIABLE_PITCH, "Arial");
    m_bold.CreateFont(l.textHeight, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                      CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, VARIABLE_PITCH, "Arial");
    m_title.CreateFont(l.titleHeight, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, VARIABLE_PITCH, "Arial");
    // The margins hold the widest labels each side can have.
    const int margin = std::max(8, static_cast<int>(std::lround(16 * scale)));
    l.margin = margin;
    const int left = margin + Advance(m_text, "10kHz") + margin;
    const int notes = Advance(m_text, "C#10") + margin + 6;
    const int legend = std::max(Advance(m_text, "dBFS"), kBarWidth + 6 + Advance(m_text, "-120"));
    const int right = width - margin - margin - legend - notes;
    const int top = margin + l.titleHeight + 4 + l.textHeight + margin;
    const int timeAxis = 6 + l.textHeight + margin;
    const int strip = std::max(48, height * 16 / 100);
    const int levelTop = height - timeAxis - strip;
    // The notes take 45 % of what the two plots share: a tune of an octave
    // and a half keeps every semitone's name apart at any size.
    const int shared = levelTop - margin - top;
    const int notesHeight = std::max(l.textHeight * 3, (shared - margin) * 45 / 100);
    l.notes = CRect(left, top, right, top + notesHeight);
    l.spectrogram = CRect(left, l.notes.bottom + margin, right, levelTop - margin);
    l.level = CRect(left, levelTop, right, levelTop + strip);
    const int barLeft = width - margin - legend;
    l.legend = CRect(barLeft, l.spectrogram.top, barLeft + kBarWidth, l.spectrogram.bottom);
}

// What every part of one picture is drawn from.
struct PlotPicture::Scene {
    CDC& dc;
    const RecordingPlot& plot;
    const Heading& heading;
    double highHz;                               // the frequency axis' top
    std::vector<RecordingPlot::Column> columns;  // one per pixel of the plots' width
    std::vector<int> held;                       // the notes held, once each, in order
    CPen tick;                                   // axes' ticks, in ink

    double YOfMidi(const CRect& area, double midi) const {
        return PlotScales::YOfHz(area, highHz, PlotScales::HzOfMidi(midi, plot.TunedTo()));
    }
    // Whether column x's pitch continues the line from column x - 1: not
    // across a change of note.
    bool Joins(int x) const {
        if (x <= 0) {
            return false;
        }
        const RecordingPlot::Column& a = columns[static_cast<size_t>(x) - 1];
        const RecordingPlot::Column& b = columns[static_cast<size_t>(x)];
        return a.voiced && b.voiced && std::abs(a.midi - b.midi) <= RecordingPlot::kJoinSemitones;
    }
};

void PlotPicture::Draw(CDC& dc, const RecordingPlot& plot, const Heading& heading) {
    Scene scene{dc, plot, heading, std::min(heading.rate, 44100) / 2.0, {}, {}, {}};
    const int pw = m_layout.spectrogram.Width();
    for (int x = 0; x < pw; ++x) {
        scene.columns.push_back(plot.ColumnAt(x, pw));
    }
    for (const RecordingPlot::Note& n : plot.Notes()) {
        if (std::find(scene.held.begin(), scene.held.end(), n.midi) == scene.held.end()) {
            scene.held.push_back(n.midi);
        }
    }
    scene.tick.CreatePen(PS_SOLID, 1, kInk);
    dc.FillSolidRect(0, 0, m_width, m_height, kWhite);
    dc.SetBkColor(kWhite);
    CPen* oldPen = dc.SelectObject(&scene.tick);
    CFont* oldFont = dc.SelectObject(&m_text);
    DrawHeading(scene);
    DrawSpectrogram(scene);
    DrawFrequencyAxis(scene);
    DrawPitch(scene);
    DrawNotes(scene);
    DrawLegend(scene);
    DrawLevel(scene);
    DrawTimeAxis(scene);
    dc.SelectObject(oldPen);
    dc.SelectObject(oldFont);
    dc.Flush();
}

// The title, and a line on what the file is.
void PlotPicture::DrawHeading(Scene& scene) {
    CDC& dc = scene.dc;
    const Heading& heading = scene.heading;
    const int left = m_layout.spectrogram.left;
    const int top = m_layout.margin;
    dc.SelectObject(&m_title);
    dc.SetTextColor(kInk);
    const std::string title = m_titleText.empty() ? heading.name : m_titleText;
    dc.TextOut(left, top, title.c_str());
    dc.SelectObject(&m_text);
    dc.SetTextColor(kMutedInk);
    // The file's name here only when the title is another.
    std::string about = m_titleText.empty() ? "" : heading.name + "   ";
    about += PlotScales::Duration(heading.seconds);
    if (heading.from > 0) {
        about += "   from " + PlotScales::TimeLabel(heading.from, heading.from >= 60 ? 60 : 0.01);
    }
    about += "   " + std::to_string(heading.rate) + " Hz   " +
             (heading.channels == 1   ? std::string("mono")
              : heading.channels == 2 ? std::string("stereo")
                                      : std::to_string(heading.channels) + " channels");
    dc.TextOut(left, top + m_layout.titleHeight + 4, about.c_str());
}

// The spectrogram's pixels: each column the strongest of its slots, each
// row its band.
void PlotPicture::DrawSpectrogram(Scene& scene) {
    const CRect& area = m_layout.spectrogram;
    const int pw = area.Width();
    const int ph = area.Height();
    if (pw <= 0 || ph <= 0) {
        return;
    }
    std::vector<int> bandOfRow(static_cast<size_t>(ph));
    for (int y = 0; y < ph; ++y) {
        const double hz = PlotScales::HzOfY(area, scene.highHz, area.top + y + 0.5);
        const double band =
            RecordingPlot::kBandsPerOctave * std::log2(hz / RecordingPlot::kLowestHz);
        bandOfRow[static_cast<size_t>(y)] =
            std::clamp(static_cast<int>(band), 0, RecordingPlot::kBands - 1);
    }
    // The plot keeps levels in 256 steps: one colour for each.
    std::array<uint32_t, 256> colours;
    for (int step = 0; step < 256; ++step) {
        colours[static_cast<size_t>(step)] =
            PlotScales::ColourOfDb(RecordingPlot::kFloorDb + RecordingPlot::kDbStep * step);
    }
    std::vector<uint32_t> pixels(static_cast<size_t>(pw) * ph);
    for (int x = 0; x < pw; ++x) {
        const RecordingPlot::Column& c = scene.columns[static_cast<size_t>(x)];
        for (int y = 0; y < ph; ++y) {
            uint8_t step = 0;
            for (int s = c.first; s <= c.last; ++s) {
                step = std::max(step, scene.plot.BandStep(s, bandOfRow[static_cast<size_t>(y)]));
            }
            pixels[static_cast<size_t>(y) * pw + x] = colours[step];
        }
    }
    DrawPixels(scene.dc, area, pixels);
}

// Decade lines, labelled as the Fourier display labels them.
void PlotPicture::DrawFrequencyAxis(Scene& scene) {
    CDC& dc = scene.dc;
    const CRect& area = m_layout.spectrogram;
    CPen decade;
    decade.CreatePen(PS_SOLID, 1, kDecade);
    dc.SetTextColor(kInk);
    SpectrogramMarks marks(dc, area, m_layout.textHeight, SpectrogramMarks::Edge::Inside);
    for (const auto& [hz, label] : {std::pair<double, const char*>{20, "20Hz"},
                                    {100, "100Hz"},
                                    {1000, "1kHz"},
                                    {10000, "10kHz"}}) {
        if (hz > scene.highHz) {
            continue;
        }
        const int y = static_cast<int>(std::lround(PlotScales::YOfHz(area, scene.highHz, hz)));
        if (hz > 20) {
            dc.SelectObject(&decade);
            dc.MoveTo(area.left, y);
            dc.LineTo(area.right, y);
        }
        marks.FrequencyLabel(y, label, m_text, scene.tick, false);
    }
}

// The pitch track, the musical axis, and each held note's cents.
void PlotPicture::DrawPitch(Scene& scene) {
    CDC& dc = scene.dc;
    const CRect& area = m_layout.spectrogram;
    const int pw = area.Width();
    // Outline first, then the line, so that crossings stay white.
    CPen outline, track;
    outline.CreatePen(PS_SOLID, 5, kInk);
    track.CreatePen(PS_SOLID, 3, kWhite);
    for (CPen* pen : {&outline, &track}) {
        dc.SelectObject(pen);
        DrawStepLine(
            dc, area.left, pw,
            [&](int x) -> std::optional<int> {
                const RecordingPlot::Column& c = scene.columns[static_cast<size_t>(x)];
                const double y = c.voiced ? scene.YOfMidi(area, c.midi) : -1;
                if (!c.voiced || y < area.top || y > area.bottom) {
                    return std::nullopt;
                }
                return static_cast<int>(std::lround(y));
            },
            [&](int x) { return scene.Joins(x); });
    }

    // The musical axis: every note held, then each C where there is room.
    dc.SetTextColor(kInk);
    SpectrogramMarks marks(dc, area, m_layout.textHeight, SpectrogramMarks::Edge::Inside);
    std::vector<SpectrogramMarks::Name> names;
    for (int midi : scene.held) {
        names.push_back({scene.YOfMidi(area, midi), analysis::NoteName(midi)});
    }
    marks.HeldNoteNames(std::move(names), m_bold, scene.tick);
    for (int midi = 0; midi <= 132; midi += 12) {
        marks.NoteLabel(scene.YOfMidi(area, midi), analysis::NoteName(midi), m_text, scene.tick);
    }
}

// The notes panel: a rule for every semitone of the span, the names where
// there is room, the pitch track, and each held note's cents.
void PlotPicture::DrawNotes(Scene& scene) {
    CDC& dc = scene.dc;
    const CRect& area = m_layout.notes;
    const int th = m_layout.textHeight;
    const int pw = area.Width();
    if (pw <= 0 || area.Height() <= 0) {
        return;
    }
    const PlotScales::NoteSpan span = SpanPlayed(scene.columns, scene.plot.Notes());
    const auto yOf = [&](double midi) { return PlotScales::YOfMidi(area, span, midi); };

    // Rules: the naturals darker than the sharps, a frame around.
    CPen natural, sharp;
    natural.CreatePen(PS_SOLID, 1, kRule);
    sharp.CreatePen(PS_SOLID, 1, kFaintRule);
    const int first = static_cast<int>(std::ceil(span.low)), last = static_cast<int>(span.high);
    for (int midi = first; midi <= last; ++midi) {
        const bool isSharp = analysis::NoteName(midi).find('#') != std::string::npos;
        dc.SelectObject(isSharp ? &sharp : &natural);
        const int y = static_cast<int>(std::lround(yOf(midi)));
        dc.MoveTo(area.left, y);
        dc.LineTo(area.right, y);
    }
    dc.SelectObject(&scene.tick);
    dc.MoveTo(area.left, area.top);
    dc.LineTo(area.left, area.bottom - 1);
    dc.LineTo(area.right - 1, area.bottom - 1);
    dc.LineTo(area.right - 1, area.top);
    dc.LineTo(area.left, area.top);

    DrawNoteNames(scene, span);

    // The track: ink, broken at each change of note.
    CPen track;
    track.CreatePen(PS_SOLID, 3, kInk);
    dc.SelectObject(&track);
    DrawStepLine(
        dc, area.left, pw,
        [&](int x) -> std::optional<int> {
            const RecordingPlot::Column& c = scene.columns[static_cast<size_t>(x)];
            if (!c.voiced) {
                return std::nullopt;
            }
            const double y = yOf(c.midi);
            if (y < area.top || y > area.bottom) {
                return std::nullopt;
            }
            return static_cast<int>(std::lround(y));
        },
        [&](int x) { return scene.Joins(x); });

    // Each held note's median cents, above where it starts, where there is room.
    dc.SetTextColor(kWhite);
    dc.SetBkColor(kInk);
    SpectrogramMarks marks(dc, area, th, SpectrogramMarks::Edge::HalfOutside);
    const double perPixel = static_cast<double>(scene.plot.Samples()) / std::max(1, pw);
    for (const RecordingPlot::Note& n : scene.plot.Notes()) {
        marks.HeldNoteLabel(area.left + static_cast<int>(static_cast<double>(n.start) / perPixel),
                            area.left + static_cast<int>(static_cast<double>(n.end) / perPixel),
                            static_cast<int>(std::lround(yOf(n.midi + n.cents / 100))),
                            analysis::NoteWithCents(n.midi, n.cents), m_bold);
    }
    dc.SetBkColor(kWhite);
}

// The notes panel's names either side, where each has room: the notes held
// (bold), the naturals, the rest; the right side first. Two sides name
// neighbouring semitones (E and F) when a semitone is less than a line of
// text.
void PlotPicture::DrawNoteNames(Scene& scene, const PlotScales::NoteSpan& span) {
    CDC& dc = scene.dc;
    const CRect& area = m_layout.notes;
    const int th = m_layout.textHeight;
    const int first = static_cast<int>(std::ceil(span.low)), last = static_cast<int>(span.high);
    const auto yOf = [&](double midi) { return PlotScales::YOfMidi(area, span, midi); };
    std::vector<int> taken[2];  // rows named on the right, on the left
    std::vector<int> named;     // MIDI numbers
    dc.SetTextColor(kInk);
    const auto name = [&](int midi, CFont* font) {
        const int y = static_cast<int>(std::lround(yOf(midi)));
        if (midi < first || midi > last ||
            std::find(named.begin(), named.end(), midi) != named.end()) {
            return;
        }
        for (const int side : {0, 1}) {
            std::vector<int>& rows = taken[side];
            if (std::any_of(rows.begin(), rows.end(),
                            [&](int t) { return std::abs(t - y) < th; })) {
                continue;
            }
            rows.push_back(y);
            named.push_back(midi);
            const std::string text = analysis::NoteName(midi);
            const int edge = side == 0 ? area.right : area.left;
            dc.MoveTo(side == 0 ? edge : edge - 5, y);
            dc.LineTo(side == 0 ? edge + 5 : edge, y);
            dc.SelectObject(font);
            dc.TextOut(side == 0 ? edge + 7 : edge - 7 - Advance(*font, text),
                       std::clamp(y - th / 2, area.top - th / 2, area.bottom - th / 2),
                       text.c_str());
            return;
        }
    };
    for (const int midi : scene.held) {
        name(midi, &m_bold);
    }
    for (const bool sharps : {false, true}) {
        for (int midi = first; midi <= last; ++midi) {
            if ((analysis::NoteName(midi).find('#') != std::string::npos) == sharps) {
                name(midi, &m_text);
            }
        }
    }
}

// The colour legend: the palette from 0 dBFS down, labelled every 20 dB.
void PlotPicture::DrawLegend(Scene& scene) {
    CDC& dc = scene.dc;
    const CRect& area = m_layout.legend;
    const int th = m_layout.textHeight;
    const int ph = area.Height();
    const int barWidth = area.Width();
    if (ph > 0) {
        std::vector<uint32_t> bar(static_cast<size_t>(barWidth) * ph);
        for (int y = 0; y < ph; ++y) {
            const double db =
                PlotScales::kTopDb - (PlotScales::kTopDb - PlotScales::kBottomDb) * (y + 0.5) / ph;
            std::fill_n(bar.begin() + static_cast<long>(y) * barWidth, barWidth,
                        PlotScales::ColourOfDb(db));
        }
        DrawPixels(dc, area, bar);
    }
    dc.SetTextColor(kInk);
    SpectrogramMarks(dc, m_layout.spectrogram, th, SpectrogramMarks::Edge::Inside)
        .LegendLabels(area, ph - 1, m_text, &scene.tick);
}

// The level strip: a frame, rules every 20 dB, then peak and RMS.
void PlotPicture::DrawLevel(Scene& scene) {
    CDC& dc = scene.dc;
    const CRect& strip = m_layout.level;
    const int th = m_layout.textHeight;
    CPen rule, peakPen, rmsPen;
    rule.CreatePen(PS_SOLID, 1, kRule);
    peakPen.CreatePen(PS_SOLID, 2, kPeak);
    rmsPen.CreatePen(PS_SOLID, 2, kRms);
    dc.SelectObject(&rule);
    dc.SelectObject(&m_text);
    dc.SetTextColor(kInk);
    for (int db = 0; db >= PlotScales::kLevelBottomDb; db -= 20) {
        const int y = static_cast<int>(std::lround(PlotScales::YOfLevel(strip, db)));
        dc.MoveTo(strip.left, y);
        dc.LineTo(strip.right, y);
        dc.TextOut(strip.left - 7 - Advance(m_text, std::to_string(db)),
                   std::clamp(y - th / 2, strip.top - th / 2, strip.bottom - th),
                   std::to_string(db).c_str());
    }
    dc.MoveTo(strip.left, strip.top);
    dc.LineTo(strip.left, strip.bottom - 1);
    dc.LineTo(strip.right - 1, strip.bottom - 1);
    dc.LineTo(strip.right - 1, strip.top);
    for (const bool peak : {true, false}) {
        dc.SelectObject(peak ? &peakPen : &rmsPen);
        DrawStepLine(
            dc, strip.left, strip.Width(),
            [&](int x) -> std::optional<int> {
                const RecordingPlot::Column& c = scene.columns[static_cast<size_t>(x)];
                if (!c.any) {
                    return std::nullopt;
                }
                return static_cast<int>(
                    std::lround(PlotScales::YOfLevel(strip, peak ? c.peakDb : c.rmsDb)));
            },
            [](int) { return true; });
    }
    dc.SelectObject(&scene.tick);
    dc.SelectObject(&m_bold);
    dc.SetTextColor(kPeak);
    dc.TextOut(strip.right + 7, strip.top, "peak");
    dc.SetTextColor(kRms);
    dc.TextOut(strip.right + 7, strip.top + th + 2, "RMS");
    dc.SelectObject(&m_text);
    dc.SetTextColor(kInk);
    dc.TextOut(strip.right + 7, strip.bottom - th, "dBFS");
}

// The time axis under the strip: ticks at whole steps of the file's own time.
void PlotPicture::DrawTimeAxis(Scene& scene) {
    CDC& dc = scene.dc;
    const CRect& strip = m_layout.level;
    const int pw = strip.Width();
    const double seconds = scene.heading.seconds;
    const double from = scene.heading.from;
    if (seconds <= 0 || pw <= 0) {
        return;
    }
    dc.SelectObject(&scene.tick);
    dc.SelectObject(&m_text);
    dc.SetTextColor(kInk);
    const double step =
        PlotScales::TimeStep(seconds * (Advance(m_text, "00:00") + 3 * m_layout.textHeight) / pw);
    for (long k = std::lround(std::ceil(from / step - 1e-9));; ++k) {
        const double t = static_cast<double>(k) * step - from;
        if (t > seconds + 1e-9) {
            break;
        }
        const int x = strip.left + static_cast<int>(std::lround(t / seconds * (pw - 1)));
        dc.MoveTo(x, strip.bottom);
        dc.LineTo(x, strip.bottom + 5);
        const std::string label = PlotScales::TimeLabel(static_cast<double>(k) * step, step);
        const int w = Advance(m_text, label);
        dc.TextOut(std::clamp(x - w / 2, 0, m_width - w), strip.bottom + 6, label.c_str());
    }
}
