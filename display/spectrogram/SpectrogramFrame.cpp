#include "display/spectrogram/SpectrogramFrame.h"

#include <QImage>
#include <QString>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "analysis/NoteNames.h"
#include "analysis/SpectrogramHistory.h"
#include "display/spectrogram/SpectrogramMarks.h"
#include "display/spectrogram/Viridis.h"
#include "platform/gdi/CDC.h"
#include "platform/nls/Nls.h"

namespace {

using analysis::BandSpectrum;
using analysis::SpectrogramHistory;

constexpr COLORREF kBlack = 0x000000;
constexpr COLORREF kWhite = 0xFFFFFF;
constexpr COLORREF kSilver = 0xC0C0C0;
constexpr COLORREF kAmber = 0x00C8FF;  // 0xBBGGRR
constexpr int kTextHeight = 20;
constexpr double kTopDb = kSpectrogramTopDb;
constexpr double kBottomDb = kSpectrogramBottomDb;

uint32_t ColourOfDb(double db) {
    return 0xFF000000u | SpectrogramColour(db);
}

// The picture's colour of each kept step.
const std::array<uint32_t, 256>& Palette() {
    static const std::array<uint32_t, 256> palette = [] {
        std::array<uint32_t, 256> p{};
        for (int s = 0; s < 256; ++s) {
            p[static_cast<size_t>(s)] = ColourOfDb(BandSpectrum::DbOfStep(static_cast<uint8_t>(s)));
        }
        return p;
    }();
    return palette;
}

int Advance(const CFont& font, const char* text) {
    return font.Advance(QString::fromUtf8(text));
}

// Where the columns of the history lie across the plot.
struct Columns {
    long long first;  // the column at the plot's left edge (may be before the start)
    int capacity;
    int width;
    int left;
    double XOf(long long column) const {
        return left + (static_cast<double>(column - first) + 0.5) * width / capacity;
    }
};

// The spectrogram's colours and the legend's bar, straight into the picture
// (in its own pixels, which HiDPI makes more than the layout's).
void PaintColours(CDC* dc, const SpectrogramLayout& layout, const SpectrogramHistory& history) {
    dc->Flush();
    QImage* image = dc->TargetImage();
    if (image == nullptr || image->isNull() || image->format() != QImage::Format_RGB32) {
        return;
    }
    const double ratio = image->devicePixelRatio();
    const auto physical = [&](int v, int limit) {
        return std::clamp(static_cast<int>(std::lround(v * ratio)), 0, limit);
    };
    const int x0 = physical(layout.plot.left, image->width());
    const int x1 = physical(layout.plot.right, image->width());
    const int y0 = physical(layout.plot.top, image->height());
    const int y1 = physical(layout.plot.bottom, image->height());
    const int width = x1 - x0;
    const int height = y1 - y0;
    if (width <= 0 || height <= 0) {
        return;
    }
    const std::array<uint32_t, 256>& palette = Palette();
    const int capacity = history.Capacity();
    const long long total = history.Total();
    const long long oldest = history.Oldest();
    // The columns across the plot as runs of pixels showing one ring
    // position each (-1: before the first column): a column is several
    // pixels wide in a large window, one or less in a small one. Grows to
    // the widest plot drawn, then never allocates again.
    struct Run {
        int from;
        int pixels;
        int ring;
    };
    static std::vector<Run> runs;
    runs.reserve(std::max(runs.capacity(), static_cast<size_t>(width)));
    runs.clear();
    for (int x = 0; x < width; ++x) {
        const long long column = total - capacity + static_cast<long long>(x) * capacity / width;
        const int r = column < oldest ? -1 : static_cast<int>(column % capacity);
        if (!runs.empty() && runs.back().ring == r) {
            ++runs.back().pixels;
        } else {
            runs.push_back(Run{x, 1, r});
        }
    }
    const int lx0 = physical(layout.legend.left, image->width());
    const int lx1 = physical(layout.legend.right, image->width());
    // A band is some rows tall at most sizes: its first row is painted run
    // by run, the rows under it copied from it.
    int lastBand = -1;
    const uint32_t* lastOut = nullptr;
    for (int y = y0; y < y1; ++y) {
        const double share = (y1 - y - 0.5) / height;  // 0 at the bottom, 1 at the top
        const int band =
            std::clamp(static_cast<int>(share * BandSpectrum::kBands), 0, BandSpectrum::kBands - 1);
        auto* out = reinterpret_cast<uint32_t*>(image->scanLine(y)) + x0;
        if (band == lastBand) {
            std::memcpy(out, lastOut, static_cast<size_t>(width) * sizeof(uint32_t));
        } else {
            const uint8_t* row = history.Row(band);
            for (const Run& run : runs) {
                std::fill_n(out + run.from, run.pixels,
                            run.ring < 0 ? 0xFF000000u : palette[row[run.ring]]);
            }
            lastBand = band;
            lastOut = out;
        }
        if (lx1 > lx0) {
            const uint32_t colour = ColourOfDb(kTopDb - (kTopDb - kBottomDb) * (1 - share));
            std::fill_n(reinterpret_cast<uint32_t*>(image->scanLine(y)) + lx0, lx1 - lx0, colour);
        }
    }
}

}  // namespace

void CreateSpectrogramTools(SpectrogramTools& tools) {
    tools.outline.CreatePen(PS_SOLID, 5, kBlack);
    tools.track.CreatePen(PS_SOLID, 3, kWhite);
    tools.tick.CreatePen(PS_SOLID, 1, 0x909090);
    tools.text.CreateFont(kTextHeight, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                          CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, VARIABLE_PITCH, "Arial");
}

SpectrogramLayout SpectrogramLayout::Of(const CRect& client) {
    const int w = client.Width();
    // Left: the frequency labels ("10kHz"); right: the note names, the
    // legend's bar and its labels ("-120"); a row of text above and below.
    const int left = std::min(72, w / 6);
    const int notes = std::min(56, w / 10);
    const int bar = std::min(14, w / 40);
    const int labels = std::min(50, w / 10);
    const int margin = kTextHeight + 8;
    SpectrogramLayout l;
    l.plot = CRect(client.left + left, client.top + margin,
                   std::max(client.left + left, client.right - notes - bar - labels - 12),
                   std::max(client.top + margin, client.bottom - margin));
    l.legend =
        CRect(l.plot.right + notes + 4, l.plot.top, l.plot.right + notes + 4 + bar, l.plot.bottom);
    return l;
}

double SpectrogramLayout::YOfHz(double hz) const {
    const double share = BandSpectrum::BandOfHz(hz) / BandSpectrum::kBands;
    return plot.bottom - share * plot.Height();
}

SpectrogramLabels DrawSpectrogramFrame(CDC* dc, CRect client, const SpectrogramInputs& in,
                                       SpectrogramTools& tools) {
    dc->FillSolidRect(client, kBlack);
    if (in.history == nullptr) {
        return {};
    }
    const SpectrogramHistory& history = *in.history;
    const SpectrogramLayout layout = SpectrogramLayout::Of(client);
    const CRect& plot = layout.plot;
    if (plot.Width() <= 0 || plot.Height() <= 0) {
        return {};
    }
    PaintColours(dc, layout, history);

    CPen* oldPen = dc->SelectObject(&tools.tick);
    CFont* oldFont = dc->SelectObject(&tools.text);
    const int th = kTextHeight;
    SpectrogramMarks marks(*dc, plot, th, SpectrogramMarks::Edge::HalfOutside);

    // Frequencies on the left, labelled as DrawFourierFrame labels its axis.
    dc->SetTextColor(kSilver);
    dc->SetBkColor(kBlack);
    static constexpr struct {
        double hz;
        const char* text;
    } kFrequencies[] = {{20, "20Hz"},   {50, "50Hz"},  {100, "100Hz"}, {200, "200Hz"},
                        {500, "500Hz"}, {1e3, "1kHz"}, {2e3, "2kHz"},  {5e3, "5kHz"},
                        {1e4, "10kHz"}, {2e4, "20kHz"}};
    for (const auto& f : kFrequencies) {
        marks.FrequencyLabel(static_cast<int>(std::lround(layout.YOfHz(f.hz))), f.text, tools.text,
                             tools.tick, true);
    }

    // Time below: seconds before now, "0 s" at the right edge.
    const double seconds = history.Seconds();
    double step = 1;
    for (const double s : {1.0, 2.0, 5.0, 10.0, 20.0}) {
        step = s;
        if (plot.Width() * s / seconds >= 70) {
            break;
        }
    }
    for (double age = 0; age <= seconds + 1e-9; age += step) {
        const int x = plot.right - static_cast<int>(std::lround(age * plot.Width() / seconds));
        dc->MoveTo(x, plot.bottom);
        dc->LineTo(x, plot.bottom + 5);
        char text[16];
        std::snprintf(text, sizeof text, age == 0 ? "0 s" : "-%g s", age);
        const int width = Advance(tools.text, text);
        dc->TextOut(std::clamp(x - width / 2, 0, client.right - width), plot.bottom + 6, text);
    }

    // The legend: every 20 dB beside the bar, "dBFS" above it.
    if (layout.legend.Width() > 0) {
        marks.LegendLabels(layout.legend, layout.legend.Height(), tools.text, nullptr);
    }

    // The pitch track: an outline, then the line, broken at each change of
    // note and where there is no pitch.
    const Columns columns{history.Total() - history.Capacity(), history.Capacity(), plot.Width(),
                          plot.left};
    const auto yOfMidi = [&](double midi) {
        return layout.YOfHz(analysis::HzOfMidi(midi, in.tuning.a4Hz));
    };
    const int t = in.tuning.transpose;  // a sounding note's written name is t above it
    const long long from = history.Oldest() + (history.Estimated(history.Oldest()) ? 0 : 1);
    for (CPen* pen : {&tools.outline, &tools.track}) {
        dc->SelectObject(pen);
        // NaN: no pitch before (a plain float: GCC's -O1 calls an
        // optional's value maybe-uninitialized in this loop).
        float previous = std::numeric_limits<float>::quiet_NaN();
        for (long long c = from; c < history.Total(); c += SpectrogramHistory::kPitchEvery) {
            const float midi = history.Midi(c);
            if (!std::isnan(midi)) {
                marks.TrackPoint(
                    static_cast<int>(std::lround(columns.XOf(c))),
                    static_cast<int>(std::lround(yOfMidi(midi))),
                    !std::isnan(previous) &&
                        std::abs(previous - midi) <= analysis::HeldNoteTracker::kJoinSemitones);
            }
            previous = midi;
        }
    }

    // The notes held, and the one being held: the note axis names them
    // (then each C where there is room), and each has its name and cents
    // above where it starts.
    const std::optional<SpectrogramHistory::Note> holding =
        in.showLabels ? history.Holding() : std::nullopt;
    std::vector<SpectrogramHistory::Note> held;
    if (in.showLabels) {
        held.assign(history.Notes().begin(), history.Notes().end());
        if (holding) {
            held.push_back(*holding);
        }
    }
    dc->SetTextColor(kWhite);
    SpectrogramLabels labels;
    std::vector<SpectrogramMarks::Name> names;  // on the axis: each note held once
    std::vector<int> named;
    for (const auto& n : held) {
        if (std::find(named.begin(), named.end(), n.midi) == named.end()) {
            named.push_back(n.midi);
            names.push_back({yOfMidi(n.midi), analysis::NoteName(n.midi + t, in.naming)});
        }
    }
    labels.axisHeld = static_cast<int>(names.size());
    labels.axisNamed = marks.HeldNoteNames(std::move(names), tools.text, tools.tick);
    dc->SetTextColor(kSilver);
    for (int written = 12; in.showLabels && written <= 132; written += 12) {
        marks.NoteLabel(yOfMidi(written - t), analysis::NoteName(written, in.naming), tools.text,
                        tools.tick);
    }
    dc->SetTextColor(kWhite);
    for (std::size_t k = 0; k < held.size(); ++k) {
        const auto& n = held[k];
        const bool stillHeld = holding && k + 1 == held.size();
        ++labels.held;
        labels.labelled +=
            marks.HeldNoteLabel(
                std::max(plot.left, static_cast<int>(std::lround(columns.XOf(n.start)))),
                static_cast<int>(std::lround(columns.XOf(n.end))),
                static_cast<int>(std::lround(yOfMidi(n.midi + n.cents / 100))),
                analysis::NoteWithCents(n.midi + t, n.cents, in.naming), tools.text, !stillHeld)
                ? 1
                : 0;
    }

    // The heading: paused, a recording's place, and the note being held
    // with how long.
    int headingX = plot.left;
    if (in.paused) {
        const std::string paused = Nls::Text("SpectrogramFrame", "Paused");
        dc->SetTextColor(kAmber);
        dc->TextOut(headingX, plot.top - th - 4, paused.c_str());
        headingX += Advance(tools.text, (paused + "   ").c_str());
    }
    if (!in.place.empty()) {
        dc->SetTextColor(kWhite);
        dc->TextOut(headingX, plot.top - th - 4, in.place.c_str());
    }
    if (const auto& now = holding) {
        const std::string text =
            analysis::NoteWithCents(now->midi + t, now->cents, in.naming) + "  " +
            Nls::Number(static_cast<double>(now->end - now->start) * SpectrogramHistory::kHop /
                            SpectrogramHistory::kSampleRate,
                        1) +
            " s";
        dc->SetTextColor(kWhite);
        dc->TextOut(plot.right - Advance(tools.text, text.c_str()), plot.top - th - 4,
                    text.c_str());
    }
    dc->SelectObject(oldFont);
    dc->SelectObject(oldPen);
    return labels;
}
