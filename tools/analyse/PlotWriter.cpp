#include "tools/analyse/PlotWriter.h"

#include <QString>
#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <vector>

#include "analysis/NoteNames.h"
#include "platform/base/SafeFile.h"
#include "platform/gdi/CBitmap.h"
#include "platform/gdi/CDC.h"
#include "platform/gdi/CMetaFileDC.h"
#include "platform/gdi/CPen.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/nls/Nls.h"
#include "tools/analyse/PlotScales.h"
#include "tools/analyse/RecordingPlot.h"

namespace fs = std::filesystem;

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

// Draws a line through one height per column of `width` from `left` (none:
// a gap), each height held across its column, a step going up or down
// within the column it reaches, unless `joins(x)` says column x does not
// continue from the one before (the line breaks there). A run at one height
// is one segment: the same pixels as a segment a column, a fraction of the
// segments in an SVG.
template <typename HeightAt, typename Joins>
void DrawColumns(CDC& dc, int left, int width, HeightAt heightAt, Joins joins) {
    bool drawing = false;  // the pen is down
    bool pending = false;  // a run ends at (runEnd, runY), not drawn yet
    int runY = 0, runEnd = 0;
    for (int x = 0; x < width; ++x) {
        const std::optional<int> y = heightAt(x);
        const int px = left + x;
        if (y && drawing && !joins(x)) {
            if (pending) {
                dc.LineTo(runEnd, runY);
            }
            drawing = pending = false;
        }
        if (!y) {
            if (pending) {
                dc.LineTo(runEnd, runY);
            }
            drawing = pending = false;
        } else if (!drawing) {
            dc.MoveTo(px, *y);
            drawing = pending = true;
            runY = *y;
            runEnd = px + 1;
        } else if (*y == runY) {
            pending = true;
            runEnd = px + 1;
        } else {
            if (pending) {
                dc.LineTo(runEnd, runY);
            }
            dc.LineTo(px + 1, *y);
            pending = false;
            runY = *y;
            runEnd = px + 1;
        }
    }
    if (pending) {
        dc.LineTo(runEnd, runY);
    }
}

int Advance(const CFont& font, const std::string& text) {
    return font.Advance(QString::fromUtf8(text.c_str()));
}

}  // namespace

PlotWriter::PlotWriter(const Options& options) : m_options(options), m_svg(IsSvg(options.file)) {
    const int width = m_options.width;
    const int height = m_options.height;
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

PlotWriter::~PlotWriter() {
    Files::Close(m_folder);
}

bool PlotWriter::Prepare(std::string& error) {
    fs::path folder = m_options.file.parent_path();
    if (folder.empty()) {
        folder = ".";
    }
    Files::FolderProblem problem = Files::FolderProblem::None;
    std::string cause;
    m_folder = Files::OpenFolder(folder.string(), problem, cause);
    if (m_folder < 0) {
        error = Nls::Fill(
            problem == Files::FolderProblem::Missing
                ? Nls::Text("PlotWriter",
                            "cannot write the plot '%1': the folder '%2' does not exist")
            : problem == Files::FolderProblem::NotAFolder
                ? Nls::Text("PlotWriter",
                            "cannot write the plot '%1': the folder '%2' is not a folder")
                : Nls::Text("PlotWriter",
                            "cannot write the plot '%1': the folder '%2' cannot be opened (%3)"),
            {m_options.file.string(), folder.string(), cause});
        return false;
    }
    const std::string name = m_options.file.filename().string();
    if (name.empty() || name == "." || name == "..") {
        error = Nls::Fill(Nls::Text("PlotWriter", "cannot write the plot '%1': it names a folder"),
                          {m_options.file.string()});
        return false;
    }
    m_inputKnown = !m_options.input.empty() && Files::IdentityOf(m_options.input, m_input);
    return Replaceable(error);
}

bool PlotWriter::Replaceable(std::string& error) const {
    const std::string name = m_options.file.filename().string();
    std::string refusal = SafeFile::Check(m_folder, name);
    if (refusal.empty() && m_inputKnown && SafeFile::IsFile(m_folder, name, m_input)) {
        refusal = Nls::Text("PlotWriter", "it is the recording being read");
    }
    if (!refusal.empty()) {
        error = Nls::Fill(Nls::Text("PlotWriter", "will not write the plot over '%1': %2"),
                          {m_options.file.string(), refusal});
        return false;
    }
    return true;
}

namespace {
bool HasExtension(const std::filesystem::path& file, const char* wanted) {
    std::string extension = file.extension().string();
    for (char& c : extension) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return extension == wanted;
}
}  // namespace

bool PlotWriter::IsSvg(const std::filesystem::path& file) {
    return HasExtension(file, ".svg");
}

bool PlotWriter::IsPng(const std::filesystem::path& file) {
    return HasExtension(file, ".png");
}

bool PlotWriter::Write(const RecordingPlot& plot, const Heading& heading, std::string& error) {
    const std::string name = m_options.file.filename().string();
    if (plot.Samples() == 0 || plot.SlotCount() == 0) {
        error =
            Nls::Fill(Nls::Text("PlotWriter", "cannot draw the plot '%1': no audio in the span"),
                      {m_options.file.string()});
        return false;
    }
    std::vector<unsigned char> bytes;
    const CRect bounds(0, 0, m_options.width, m_options.height);
    const std::string title = m_options.title.empty() ? heading.name : m_options.title;
    if (m_svg) {
        CMetaFileDC svg;
        svg.CreateEnhanced(nullptr, nullptr, &bounds, title.c_str());
        Draw(svg, plot, heading);
        bytes = svg.CloseEnhanced();
    } else {
        CDC dc;
        dc.CreateCompatibleDC(nullptr);
        CBitmap picture;
        picture.CreateCompatibleBitmap(&dc, m_options.width, m_options.height);
        CBitmap* old = dc.SelectObject(&picture);
        Draw(dc, plot, heading);
        dc.SelectObject(old);
        bytes = picture.EncodePng();
    }
    if (!Replaceable(error)) {
        return false;
    }
    std::string reason = Nls::Text("PlotWriter", "it could not be encoded");
    if (!bytes.empty() && SafeFile::Write(m_folder, name, bytes.data(), bytes.size(), reason)) {
        return true;
    }
    error = Nls::Fill(Nls::Text("PlotWriter", "cannot write the plot '%1' (%2)"),
                      {m_options.file.string(), reason});
    return false;
}

// What every part of one picture is drawn from.
struct PlotWriter::Scene {
    CDC& dc;
    const RecordingPlot& plot;
    const Heading& heading;
    double highHz;                               // the frequency axis' top
    std::vector<RecordingPlot::Column> columns;  // one per pixel of the plots' width
    std::vector<int> held;                       // the notes held, once each, in order
    CPen tick;                                   // axes' ticks, in ink

    double YOfMidi(const CRect& area, double midi) const {
        return PlotScales::YOfHz(area, highHz, PlotScales::HzOfMidi(midi));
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

void PlotWriter::Draw(CDC& dc, const RecordingPlot& plot, const Heading& heading) {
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
    dc.FillSolidRect(0, 0, m_options.width, m_options.height, kWhite);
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
void PlotWriter::DrawHeading(Scene& scene) {
    CDC& dc = scene.dc;
    const Heading& heading = scene.heading;
    const int left = m_layout.spectrogram.left;
    const int top = m_layout.margin;
    dc.SelectObject(&m_title);
    dc.SetTextColor(kInk);
    const std::string title = m_options.title.empty() ? heading.name : m_options.title;
    dc.TextOut(left, top, title.c_str());
    dc.SelectObject(&m_text);
    dc.SetTextColor(kMutedInk);
    // The file's name here only when the title is another.
    std::string about = m_options.title.empty() ? "" : heading.name + "   ";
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
void PlotWriter::DrawSpectrogram(Scene& scene) {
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
void PlotWriter::DrawFrequencyAxis(Scene& scene) {
    CDC& dc = scene.dc;
    const CRect& area = m_layout.spectrogram;
    const int th = m_layout.textHeight;
    CPen decade;
    decade.CreatePen(PS_SOLID, 1, kDecade);
    dc.SelectObject(&m_text);
    dc.SetTextColor(kInk);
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
        dc.SelectObject(&scene.tick);
        dc.MoveTo(area.left - 5, std::min(y, area.bottom - 1));
        dc.LineTo(area.left, std::min(y, area.bottom - 1));
        const int ty = std::clamp(y - th / 2, area.top, area.bottom - th);
        dc.TextOut(area.left - 7 - Advance(m_text, label), ty, label);
    }
}

// The pitch track, the musical axis, and each held note's cents.
void PlotWriter::DrawPitch(Scene& scene) {
    CDC& dc = scene.dc;
    const CRect& area = m_layout.spectrogram;
    const int th = m_layout.textHeight;
    const int pw = area.Width();
    // Outline first, then the line, so that crossings stay white.
    CPen outline, track;
    outline.CreatePen(PS_SOLID, 5, kInk);
    track.CreatePen(PS_SOLID, 3, kWhite);
    for (CPen* pen : {&outline, &track}) {
        dc.SelectObject(pen);
        DrawColumns(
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
    dc.SelectObject(&scene.tick);
    dc.SetTextColor(kInk);
    std::vector<int> taken;  // label rows used
    const auto noteLabel = [&](int midi, CFont* font) {
        const double y = scene.YOfMidi(area, midi);
        const int iy = static_cast<int>(std::lround(y));
        const bool crowded =
            std::any_of(taken.begin(), taken.end(), [&](int t) { return std::abs(t - iy) < th; });
        if (y < area.top || y > area.bottom || crowded) {
            return;
        }
        taken.push_back(iy);
        dc.MoveTo(area.right, iy);
        dc.LineTo(area.right + 5, iy);
        dc.SelectObject(font);
        dc.TextOut(area.right + 7, std::clamp(iy - th / 2, area.top, area.bottom - th),
                   analysis::NoteName(midi).c_str());
    };
    for (int midi : scene.held) {
        noteLabel(midi, &m_bold);
    }
    for (int midi = 0; midi <= 132; midi += 12) {
        noteLabel(midi, &m_text);
    }
}

// The notes panel: a rule for every semitone of the span, the names where
// there is room, the pitch track, and each held note's cents.
void PlotWriter::DrawNotes(Scene& scene) {
    CDC& dc = scene.dc;
    const CRect& area = m_layout.notes;
    const int th = m_layout.textHeight;
    const int pw = area.Width();
    if (pw <= 0 || area.Height() <= 0) {
        return;
    }
    // The notes played: the voiced columns' pitches, but for the outermost
    // hundredth either side (a stray octave does not stretch the axis), and
    // the notes held.
    std::vector<double> pitches;
    for (const RecordingPlot::Column& c : scene.columns) {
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
    for (const RecordingPlot::Note& n : scene.plot.Notes()) {
        lowest = std::min(lowest, n.midi + n.cents / 100);
        highest = std::max(highest, n.midi + n.cents / 100);
    }
    const PlotScales::NoteSpan span = PlotScales::SpanOfNotes(lowest, highest);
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

    // Names either side, where each has room: the notes held (bold), the
    // naturals, the rest; the right side first. Two sides name neighbouring
    // semitones (E and F) when a semitone is less than a line of text.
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

    // The track: ink, broken at each change of note.
    CPen track;
    track.CreatePen(PS_SOLID, 3, kInk);
    dc.SelectObject(&track);
    DrawColumns(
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
    dc.SelectObject(&m_bold);
    dc.SetTextColor(kWhite);
    dc.SetBkColor(kInk);
    int freeFrom = area.left;
    const double perPixel = static_cast<double>(scene.plot.Samples()) / std::max(1, pw);
    for (const RecordingPlot::Note& n : scene.plot.Notes()) {
        const std::string text = analysis::NoteWithCents(n.midi, n.cents);
        const int x = area.left + static_cast<int>(static_cast<double>(n.start) / perPixel);
        const int width = Advance(m_bold, text);
        // Above the note, or below it at the top of the panel.
        const int line = static_cast<int>(std::lround(yOf(n.midi + n.cents / 100)));
        const int y = line - th - 6 >= area.top ? line - th - 6 : line + 6;
        if (x < freeFrom || x + width > area.right || y + th > area.bottom) {
            continue;
        }
        dc.TextOut(x, y, text.c_str());
        freeFrom = x + width + 4;
    }
    dc.SetBkColor(kWhite);
}

// The colour legend: the palette from 0 dBFS down, labelled every 20 dB.
void PlotWriter::DrawLegend(Scene& scene) {
    CDC& dc = scene.dc;
    const CRect& area = m_layout.legend;
    const int th = m_layout.textHeight;
    const int ph = area.Height();
    const int barWidth = area.Width();
    const int barLeft = area.left;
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
    dc.SelectObject(&m_text);
    dc.SetTextColor(kInk);
    dc.TextOut(barLeft, area.top - th - 4, "dBFS");
    dc.SelectObject(&scene.tick);
    for (int db = 0; db >= PlotScales::kBottomDb; db -= 20) {
        const int y =
            area.top +
            static_cast<int>(std::lround((PlotScales::kTopDb - db) /
                                         (PlotScales::kTopDb - PlotScales::kBottomDb) * (ph - 1)));
        dc.MoveTo(barLeft + barWidth, y);
        dc.LineTo(barLeft + barWidth + 4, y);
        dc.TextOut(barLeft + barWidth + 6, std::clamp(y - th / 2, area.top, area.bottom - th),
                   std::to_string(db).c_str());
    }
}

// The level strip: a frame, rules every 20 dB, then peak and RMS.
void PlotWriter::DrawLevel(Scene& scene) {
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
        DrawColumns(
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
void PlotWriter::DrawTimeAxis(Scene& scene) {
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
        dc.TextOut(std::clamp(x - w / 2, 0, m_options.width - w), strip.bottom + 6, label.c_str());
    }
}
