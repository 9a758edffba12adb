/*
 * Paints the level view from top to bottom: number and unit, bar with its scale, words, history
 * line, then the corner texts. The layout and the scale's top are worked out afresh for each
 * frame, while fonts and pens are kept in the caller's LevelTools and fonts are remade when the
 * view's size changes. Bar and line map decibels through the same 90 dB scale, so a level sits at
 * the same share of both. The meters are only read, and null meters are drawn as nothing measured.
 */
#include "display/level/LevelFrame.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "display/FrameText.h"
#include "platform/gdi/CDC.h"
#include "platform/nls/Nls.h"

using FrameText::Advance;
using FrameText::CellOf;
using FrameText::Centred;
using FrameText::MakeBold;

namespace {

using analysis::Weighting;

// Colours are 0xBBGGRR.
constexpr COLORREF kBlack = 0x000000;
constexpr COLORREF kWhite = 0xFFFFFF;
constexpr COLORREF kDimmed = 0x909090;
constexpr COLORREF kAbsent = 0x606060;
constexpr COLORREF kSilver = 0xC0C0C0;
constexpr COLORREF kGround = 0x303030;
constexpr COLORREF kGreen = 0x50D050;
constexpr COLORREF kAmber = 0x00C8FF;
constexpr COLORREF kRed = 0x5050F0;
// Near full scale the bar warns: amber from 10 dB below it, red from 3 dB
// below (a louder sound clips), whatever the calibration.
constexpr double kAmberDbfs = -10.0;
constexpr double kRedDbfs = -3.0;

}  // namespace

// A calibrated level gets the bare unit; without an offset the translated unit is put into the
// \"%1 FS\" pattern, so a translation can place the mark where its language wants it.
std::string LevelUnit(const display::LevelChoice& choice) {
    const char* unit = choice.weighting == Weighting::A ? QT_TRANSLATE_NOOP("LevelFrame", "dB(A)")
                       : choice.weighting == Weighting::C
                           ? QT_TRANSLATE_NOOP("LevelFrame", "dB(C)")
                           : QT_TRANSLATE_NOOP("LevelFrame", "dB(Z)");
    const std::string text = Nls::Text("LevelFrame", unit);
    return choice.offsetDb ? text : Nls::Fill(Nls::Text("LevelFrame", "%1 FS"), {text});
}

namespace {

// The x of `shown` (dB as shown) on a scale from top - span to top.
int XOf(const CRect& box, int top, double shown) {
    // The share of the scale below the level, held to 0..1 so that nothing is drawn outside the
    // box: with top = 0, a level of -45 gives (-45 + 90) / 90 = 0.5, and -120 gives 0.
    const double share = std::clamp((shown - (top - kLevelScaleSpan)) / kLevelScaleSpan, 0.0, 1.0);
    return box.left + static_cast<int>(std::lround(share * box.Width()));
}

int YOf(const CRect& box, int top, double shown) {
    const double share = std::clamp((shown - (top - kLevelScaleSpan)) / kLevelScaleSpan, 0.0, 1.0);
    // Screen y grows downwards, so the share is taken off the bottom edge: the top of the scale is
    // box.top.
    return box.bottom - static_cast<int>(std::lround(share * box.Height()));
}

void PrepareTools(LevelTools& tools, CRect client) {
    const int h = client.Height();
    const int w = client.Width();
    // The usual frame ends here; fonts are made again only when the width or height differs from
    // the last frame. The initial -1 sizes make the first frame build them.
    if (tools.height == h && tools.width == w) {
        return;
    }
    tools.height = h;
    tools.width = w;
    const LevelLayout layout = LevelLayout::Of(client);
    MakeBold(tools.unit, CellOf(h, 8, 14));
    int numberHeight = std::max(8, layout.number.Height());
    MakeBold(tools.number, numberHeight);
    // The widest reading, narrowed to the view.
    const int widest = Advance(tools.number, "-88.8");
    // Advance grows roughly with the font's height, so the height is scaled by the ratio of the
    // widths: at w = 400, a height of 200 and a text 500 wide give 200 * 400 * 95 / 100 / 500 =
    // 152. The long long holds the product before it is divided, and the test for widest > 0
    // guards the division.
    if (widest > w * 95 / 100 && widest > 0) {
        numberHeight = std::max(
            8, static_cast<int>(static_cast<long long>(numberHeight) * w * 95 / 100 / widest));
        MakeBold(tools.number, numberHeight);
    }
    MakeBold(tools.text, layout.textHeight);
    MakeBold(tools.small, CellOf(h, 4, 12));
    // The pens have fixed widths and colours that do not depend on the view, so they are created
    // once and kept through every resize.
    if (!tools.line.IsCreated()) {
        tools.line.CreatePen(PS_SOLID, 2, kGreen);
    }
    if (!tools.grid.IsCreated()) {
        tools.grid.CreatePen(PS_SOLID, 1, kGround);
    }
}

}  // namespace

// Stacks the parts downwards, each starting from the bottom of the one before, so a change to one
// height moves everything below it. In a view 1000 high starting at 0, the number's cell runs from
// 30 to 570 and the bar starts at 590.
LevelLayout LevelLayout::Of(const CRect& client) {
    const int w = client.Width();
    const int h = client.Height();
    LevelLayout l;
    l.number = CRect(client.left, client.top + h * 3 / 100, client.right,
                     client.top + h * 3 / 100 + h * 54 / 100);
    const int barTop = l.number.bottom + h * 2 / 100;
    l.bar = CRect(client.left + w * 8 / 100, barTop, client.left + w * 92 / 100,
                  barTop + CellOf(h, 5, 6));
    l.textHeight = CellOf(h, 6, 14);
    // The gap under the bar includes the small font's cell, with the same CellOf arguments as in
    // PrepareTools, to leave room for the scale's numbers. Change both together.
    l.textTop = l.bar.bottom + CellOf(h, 4, 12) + h * 3 / 100;
    const int graphTop = l.textTop + l.textHeight + h * 4 / 100;
    // In a very low view the parts above may use up the height; the box is still kept at least 2
    // high, so its bottom never lies above its top.
    l.graph = CRect(l.bar.left, graphTop, l.bar.right,
                    std::max(graphTop + 2, client.bottom - h * 3 / 100));
    return l;
}

int LevelScaleTop(const display::LevelChoice& choice) {
    if (!choice.offsetDb) {
        return 0;
    }
    // Rounds the offset up to the next ten: 94 gives ceil(9.4) * 10 = 100, and 120 stays 120. The
    // small subtraction keeps an offset a hair above 120 from rounding error from jumping to 130.
    return static_cast<int>(std::ceil(*choice.offsetDb / 10.0 - 1e-9)) * 10;
}

// One function for the whole frame, in the order it is painted (the level,
// the bar, the words, the line): each part places itself under the one
// above and all of them share the scale, so split up they would pass the
// whole layout and scale between them.
void DrawLevelFrame(CDC* dc, CRect client, const LevelInputs& in, LevelTools& tools) {
    // Comes before any SelectObject, so the fonts selected below are already those for this view's
    // size.
    PrepareTools(tools, client);
    dc->FillSolidRect(client, kBlack);
    const LevelLayout layout = LevelLayout::Of(client);
    const display::LevelChoice& choice = in.choice;
    const display::LevelMeters* meters = in.meters;
    const bool measured = meters != nullptr && meters->Measured();
    // Empty both when nothing was measured and when there is silence; measured tells the two apart
    // for the words further down.
    const std::optional<double> reading =
        measured ? meters->Level(choice.weighting, choice.slow) : std::nullopt;
    const bool level = reading.has_value();
    // The 0.0 only fills the variable; every use of dbfs below is behind a test of level, because
    // 0 dBFS would otherwise read as full scale.
    const double dbfs = reading.value_or(0.0);
    const int top = LevelScaleTop(choice);
    const int centre = (client.left + client.right) / 2;
    // The caller's font and pen are remembered from these first selections; later selections drop
    // the returned tool, and the end of the function puts these two back.
    CFont* oldFont = dc->SelectObject(&tools.number);
    CPen* oldPen = dc->SelectObject(&tools.grid);
    dc->SetBkColor(kBlack);

    // The level, and its unit under it where the digits' cell has room
    // below their baseline.
    const std::string number = level ? Nls::Number(choice.Shown(dbfs), 1) : "-";
    // Centres the digits in their cell by height, which matters when PrepareTools made them
    // smaller to fit a narrow view.
    const int numberTop =
        layout.number.top + (layout.number.Height() - tools.number.CellHeight()) / 2;
    dc->SetTextColor(!level ? kAbsent : in.paused ? kDimmed : kWhite);
    Centred(dc, tools.number, centre, numberTop, number);
    dc->SelectObject(&tools.unit);
    dc->SetTextColor(kSilver);
    Centred(dc, tools.unit, centre, numberTop + tools.number.Ascent() + client.Height() / 100,
            LevelUnit(choice));

    // The bar, filled to the level; the maximum since Play marked.
    const CRect& bar = layout.bar;
    dc->FillSolidRect(bar, kGround);
    if (level) {
        // Tested from the loudest down, since a level of -2 would pass the amber test too. Pausing
        // comes first, so a held reading is never shown as a warning.
        const COLORREF colour = in.paused            ? kDimmed
                                : dbfs >= kRedDbfs   ? kRed
                                : dbfs >= kAmberDbfs ? kAmber
                                                     : kGreen;
        const int x = XOf(bar, top, choice.Shown(dbfs));
        dc->FillSolidRect(bar.left, bar.top, x - bar.left, bar.Height(), colour);
    }
    const std::optional<double> most =
        measured ? meters->Meter(choice.weighting).MaximumFastDb() : std::nullopt;
    if (most) {
        const int x = XOf(bar, top, choice.Shown(*most));
        // The mark is an odd number of pixels wide so that it is centred on x: a view 1200 wide
        // gives half = 3 and 7 pixels. It reaches a third of the bar's height above and below the
        // bar, and is painted after the fill so that the fill can't cover it.
        const int half = std::max(1, client.Width() / 400);
        dc->FillSolidRect(x - half, bar.top - bar.Height() / 3, 2 * half + 1, bar.Height() * 5 / 3,
                          kWhite);
    }
    // Both steps divide the 90 dB span, so the numbers end exactly at the top: ten of them in a
    // wide view, four in a narrow one.
    const int step = client.Width() >= 480 ? 10 : 30;
    if (in.showLabels) {
        dc->SelectObject(&tools.small);
        dc->SetTextColor(kSilver);
        dc->SetBkColor(kBlack);
        for (int db = top - kLevelScaleSpan; db <= top; db += step) {
            // Starts 2 pixels below the point the maximum's mark reaches down to, so the mark does
            // not run into the numbers.
            Centred(dc, tools.small, XOf(bar, top, db), bar.bottom + bar.Height() / 3 + 2,
                    std::to_string(db));
        }
    }

    // The words: the time weighting, Leq and the maximum.
    dc->SelectObject(&tools.text);
    dc->SetBkColor(kBlack);
    // Stays empty when there is a level but labels are off; \"Press Play\" and \"Silence\" are
    // shown either way.
    std::string words;
    if (!measured) {
        words = Nls::Text("LevelFrame", "Press Play");
    } else if (!level) {
        words = Nls::Text("LevelFrame", "Silence");
    } else if (in.showLabels) {
        const analysis::LevelMeter& meter = meters->Meter(choice.weighting);
        words = Nls::Text("LevelFrame", choice.slow ? QT_TRANSLATE_NOOP("LevelFrame", "Slow")
                                                    : QT_TRANSLATE_NOOP("LevelFrame", "Fast"));
        if (const std::optional<double> leq = meter.EquivalentDb()) {
            words += "   " + Nls::Fill(Nls::Text("LevelFrame", "Leq %1"),
                                       {Nls::Number(choice.Shown(*leq), 1)});
        }
        if (most) {
            words += "   " + Nls::Fill(Nls::Text("LevelFrame", "Max %1"),
                                       {Nls::Number(choice.Shown(*most), 1)});
        }
    }
    dc->SetTextColor(level && !in.paused ? kWhite : kSilver);
    Centred(dc, tools.text, centre, layout.textTop, words);

    // The line: the last seconds, the newest at the right, over the scale's
    // lines every 30 dB.
    const CRect& graph = layout.graph;
    dc->SelectObject(&tools.grid);
    // Selecting the small font inside the loop leaves the grid pen in place, as font and pen are
    // selected separately.
    for (int db = top - kLevelScaleSpan; db <= top; db += 30) {
        const int y = YOf(graph, top, db);
        dc->MoveTo(graph.left, y);
        dc->LineTo(graph.right, y);
        if (in.showLabels) {
            dc->SelectObject(&tools.small);
            dc->SetTextColor(kDimmed);
            const std::string label = std::to_string(db);
            // Set by its own width so that it ends a little left of the box, and raised by half a
            // cell to centre it on its line.
            dc->TextOut(graph.left - Advance(tools.small, label) - tools.small.CellHeight() / 3,
                        y - tools.small.CellHeight() / 2, label.c_str());
        }
    }
    if (measured && meters->Points() > 0) {
        dc->SelectObject(&tools.line);
        const int capacity = meters->Capacity();
        const int points = meters->Points();
        // A steady level is one row for many points: a run of them is one
        // segment (the same pixels, a fraction of the segments to draw).
        bool drawing = false;
        // runX and runY hold the end of the line so far. While inRun is true that end has not been
        // drawn yet, so each way out of a run must draw it first.
        int runX = 0;
        int runY = 0;
        bool inRun = false;
        for (int i = 0; i < points; ++i) {
            const std::optional<double> v = meters->Point(i, choice.weighting, choice.slow);
            // Silence leaves a gap: the pending run is finished, and clearing drawing makes the
            // next level start with MoveTo instead of a line across the gap.
            if (!v) {
                if (inRun) {
                    dc->LineTo(runX, runY);
                }
                drawing = inRun = false;
                continue;
            }
            // Points are set against the right edge until the ring is full: with a capacity of 100
            // and 10 points, the first takes slot 90 and the newest slot 99.
            const int slot = capacity - points + i;
            // The newest slot, capacity - 1, falls on graph.right. The divisor is at least 1
            // because LevelMeters keeps a capacity of 2 or more.
            const int x = graph.left + static_cast<int>(static_cast<long long>(slot) *
                                                        graph.Width() / (capacity - 1));
            const int y = YOf(graph, top, choice.Shown(*v));
            if (!drawing) {
                dc->MoveTo(x, y);
                drawing = true;
                runX = x;
                runY = y;
            } else if (y == runY) {
                inRun = true;
                runX = x;
            } else {
                // The flat part must be drawn to its end before the step. For y values 50, 50, 50,
                // 40 at x = 0 to 3, this draws to (2, 50) and then to (3, 40); without it one
                // slope would run from (0, 50) to (3, 40).
                if (inRun) {
                    dc->LineTo(runX, runY);
                    inRun = false;
                }
                dc->LineTo(x, y);
                runX = x;
                runY = y;
            }
        }
        // A run that lasts to the newest point has no change of row to end it, so it is drawn
        // here.
        if (inRun) {
            dc->LineTo(runX, runY);
        }
    }

    // The corners: paused; what the level is relative to.
    const int th = layout.textHeight;
    dc->SelectObject(&tools.text);
    dc->SetBkColor(kBlack);
    int headingX = client.left + th / 2;
    if (in.paused && measured) {
        const std::string paused = Nls::Text("LevelFrame", "Paused");
        dc->SetTextColor(kAmber);
        dc->TextOut(headingX, client.top + th / 4, paused.c_str());
        // Moves the place to the right of \"Paused\" by the width of the word and three spaces;
        // otherwise the place starts in the corner itself.
        headingX += Advance(tools.text, paused + "   ");
    }
    if (!in.place.empty()) {
        dc->SetTextColor(kSilver);
        dc->TextOut(headingX, client.top + th / 4, in.place.c_str());
    }
    if (in.showLabels) {
        const std::string relative =
            choice.offsetDb
                ? Nls::Fill(Nls::Text("LevelFrame", "Calibrated for %1"), {choice.inputName})
                : Nls::Text("LevelFrame", "Relative to full scale");
        dc->SelectObject(&tools.small);
        dc->SetTextColor(kSilver);
        dc->TextOut(client.right - th / 2 - Advance(tools.small, relative), client.top + th / 4,
                    relative.c_str());
    }
    dc->SelectObject(oldFont);
    dc->SelectObject(oldPen);
}
