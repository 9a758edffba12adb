/*
 * Paints one tuner frame from a TunerInputs, working out geometry and font sizes from the client
 * rectangle. DrawTunerFrame first has PrepareTunerTools bring the caller's fonts up to date, then
 * paints downwards from the note to the read-outs and ends with the heading in the top corners.
 * TunerLayout::Of serves both functions, so the fonts are sized for the same boxes they are drawn
 * in. The only state kept between frames is in TunerTools.
 */
#include "display/tuner/TunerFrame.h"

#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "display/DisplayWords.h"
#include "display/FrameText.h"
#include "platform/gdi/CDC.h"
#include "platform/nls/Nls.h"

using FrameText::Advance;
using FrameText::CellOf;
using FrameText::Centred;
using FrameText::MakeBold;

namespace {

// Colours are 0xBBGGRR.
constexpr COLORREF kBlack = 0x000000;
constexpr COLORREF kWhite = 0xFFFFFF;
constexpr COLORREF kDimmed = 0x909090;
constexpr COLORREF kAbsent = 0x606060;
constexpr COLORREF kSilver = 0xC0C0C0;
constexpr COLORREF kBarGround = 0x303030;
constexpr COLORREF kInTune = 0x50D050;  // green
constexpr COLORREF kNear = 0x00C8FF;    // amber
constexpr COLORREF kOff = 0x5050F0;     // red
// The widest name a pitch from 15 Hz to 22 kHz (MIDI 3 to 137) can have in
// `naming`: the names of the two top octaves are the longest.
int WidestNote(const CFont& font, analysis::NoteNaming naming) {
    // The 24 numbers from 114 to 137 cover each of the twelve note names twice, so the result
    // holds for whichever note is shown later.
    int widest = 0;
    for (long midi = 114; midi <= 137; ++midi) {
        widest = std::max(
            widest, font.Advance(QString::fromUtf8(analysis::NoteName(midi, naming).c_str())));
    }
    return widest;
}

}  // namespace

// Works in whole pixels, each part placed from the bottom of the one above. A client of 800 by 500
// at the origin gives a note box from row 10 to 305 and a bar starting at row 315, from column 64
// to 736. The CellOf(h, 4, 12) in textTop is the size PrepareTunerTools gives the small font,
// which leaves room for the bar's numbers; change both together.
TunerLayout TunerLayout::Of(const CRect& client) {
    const int w = client.Width();
    const int h = client.Height();
    TunerLayout l;
    l.note = CRect(client.left, client.top + h * 2 / 100, client.right,
                   client.top + h * 2 / 100 + h * 59 / 100);
    const int barTop = l.note.bottom + h * 2 / 100;
    l.bar = CRect(client.left + w * 8 / 100, barTop, client.left + w * 92 / 100,
                  barTop + CellOf(h, 6, 6));
    l.textHeight = CellOf(h, 7, 14);
    l.textTop = l.bar.bottom + CellOf(h, 4, 12) + h * 3 / 100;
    return l;
}

int TunerLayout::XOfCents(double cents) const {
    const double share = (std::clamp(cents, -50.0, 50.0) + 50.0) / 100.0;
    return bar.left + static_cast<int>(std::lround(share * bar.Width()));
}

void PrepareTunerTools(TunerTools& tools, CRect client, analysis::NoteNaming naming) {
    const int h = client.Height();
    const int w = client.Width();
    // Width and naming count as well as height, because both decide whether the note must be
    // narrowed. The initial -1 sizes make the first call build the fonts.
    if (tools.height == h && tools.width == w && tools.naming == naming) {
        return;
    }
    tools.height = h;
    tools.width = w;
    tools.naming = naming;
    const TunerLayout layout = TunerLayout::Of(client);
    int noteHeight = std::max(8, layout.note.Height());
    MakeBold(tools.note, noteHeight);
    // Narrowed where the widest name would not fit the view.
    const int widest = WidestNote(tools.note, naming);
    // Scales the height by the room available over the width measured. A height of 295 with a
    // widest name of 600 in a view 400 wide becomes 186. The product is taken in 64 bits so that
    // large views cannot overflow it, and the height stays at least 8.
    if (widest > w * 95 / 100 && widest > 0) {
        noteHeight = std::max(
            8, static_cast<int>(static_cast<long long>(noteHeight) * w * 95 / 100 / widest));
        MakeBold(tools.note, noteHeight);
    }
    MakeBold(tools.text, layout.textHeight);
    MakeBold(tools.small, CellOf(h, 4, 12));
    // The pen does not depend on the view, so it is made once and kept through later resizes.
    if (!tools.tick.IsCreated()) {
        tools.tick.CreatePen(PS_SOLID, 2, 0x909090);
    }
}

// One function for the whole frame, in the order it is painted (note, bar,
// read-outs): each part places itself against the parts above it (the
// note's cell, the bar under it, the read-outs in what is left), so split
// up, the parts would pass all of the layout between them.
void DrawTunerFrame(CDC* dc, CRect client, const TunerInputs& in, TunerTools& tools) {
    // Must come before any font is selected or measured, since it may rebuild them.
    PrepareTunerTools(tools, client, in.naming);
    dc->FillSolidRect(client, kBlack);
    const TunerLayout layout = TunerLayout::Of(client);
    const analysis::FrameMeasures& m = in.measures;
    // Guards the later reads of m.pitchHz. Cents are not part of the test and are checked where
    // they are used.
    const bool pitched = in.measured && m.pitchHz.has_value() && !m.note.empty();
    const int centre = (client.left + client.right) / 2;
    CFont* oldFont = dc->SelectObject(&tools.note);
    CPen* oldPen = dc->SelectObject(&tools.tick);
    dc->SetBkColor(kBlack);

    // The note, or a dash.
    dc->SetTextColor(!pitched ? kAbsent : in.paused ? kDimmed : kWhite);
    // The name is made afresh from the MIDI number, so transposition and naming apply: 60 with a
    // transpose of 2 is named as 62. m.note only helps decide whether there is a pitch.
    const std::string name =
        pitched ? analysis::NoteName(m.midi + in.tuning.transpose, in.naming) : "-";
    // A narrowed font is shorter than its box: a cell of 186 in a box of 295 starts 54 rows down.
    const int noteTop = layout.note.top + (layout.note.Height() - tools.note.CellHeight()) / 2;
    Centred(dc, tools.note, centre, noteTop, name);

    // The bar: ticks every 10 cents, the middle one white and long; the
    // marker where the pitch lies, coloured by how near.
    const CRect& bar = layout.bar;
    dc->FillSolidRect(bar, kBarGround);
    for (int c = -50; c <= 50; c += 10) {
        const int x = layout.XOfCents(c);
        // For a bar 30 high the ordinary ticks stay 10 inside it at both ends, and the middle one
        // reaches 10 beyond it.
        dc->MoveTo(x, c == 0 ? bar.top - bar.Height() / 3 : bar.top + bar.Height() / 3);
        dc->LineTo(x, c == 0 ? bar.bottom + bar.Height() / 3 : bar.bottom - bar.Height() / 3);
    }
    if (in.showLabels) {
        dc->SelectObject(&tools.small);
        dc->SetTextColor(kSilver);
        dc->SetBkColor(kBlack);
        // Starts below the overhang of the middle tick, so that the "0" does not run into it.
        const int labelTop = bar.bottom + bar.Height() / 3 + 2;
        Centred(dc, tools.small, layout.XOfCents(-50), labelTop, "-50");
        Centred(dc, tools.small, layout.XOfCents(0), labelTop, "0");
        Centred(dc, tools.small, layout.XOfCents(50), labelTop, "+50");
    }
    if (pitched && m.cents) {
        const double cents = *m.cents;
        const double off = std::abs(cents);
        // Judged on the unrounded value, with 5 and 15 belonging to the nearer colour: 5.2 cents
        // is amber although the read-out rounds it to +5.
        const COLORREF colour = in.paused ? kDimmed : off <= 5 ? kInTune : off <= 15 ? kNear : kOff;
        // The marker is an odd number of pixels wide, centred on x: 7 in a view 900 wide, and
        // never under 5. It stands half a bar's height above and below the bar.
        const int half = std::max(2, client.Width() / 300);
        const int x = layout.XOfCents(cents);
        dc->FillSolidRect(x - half, bar.top - bar.Height() / 2, 2 * half + 1, bar.Height() * 2,
                          colour);
        // FillSolidRect, as in MFC, leaves its colour as the text background, so black is put back
        // before the read-outs.
        dc->SetBkColor(kBlack);
    }

    // The read-outs.
    dc->SelectObject(&tools.text);
    const int th = layout.textHeight;
    std::string text;
    if (pitched && !in.showLabels) {
        // The note says it all; the numbers are the labels.
    } else if (pitched) {
        // The plus sign is added by hand so that zero reads "0" and not "+0"; missing cents also
        // read as 0.
        const long cents = m.cents ? std::lround(*m.cents) : 0;
        char signedCents[24];
        std::snprintf(signedCents, sizeof signedCents, "%s%ld", cents > 0 ? "+" : "", cents);
        text = Nls::Fill(Nls::Text("TunerFrame", "%1 Hz   %2 cents"),
                         {Nls::Number(*m.pitchHz, 1), signedCents});
        dc->SetTextColor(in.paused ? kDimmed : kWhite);
    } else {
        text = in.measured ? Nls::Text("TunerFrame", "No pitch")
                           : Nls::Text("TunerFrame", "Press Play");
        dc->SetTextColor(kSilver);
    }
    Centred(dc, tools.text, centre, layout.textTop, text);
    dc->SetTextColor(kSilver);
    if (!in.showLabels) {
        text.clear();
    } else if (in.measured && m.peakDbfs && m.rmsDbfs) {
        text = Nls::Fill(Nls::Text("TunerFrame", "Peak %1 dBFS   RMS %2 dBFS"),
                         {Nls::Number(*m.peakDbfs, 1), Nls::Number(*m.rmsDbfs, 1)});
    } else {
        // A measured buffer lacking either level reads as silence; before the first measurement
        // the row stays empty under "Press Play".
        text = in.measured ? Nls::Text("TunerFrame", "Silence") : "";
    }
    // The rows sit at fixed steps of 9/8 of the text height (0, 45 and 90 for a height of 40), so
    // an empty row does not move the next one.
    Centred(dc, tools.text, centre, layout.textTop + th * 9 / 8, text);
    if (in.toneOn && in.showLabels) {
        // A whole frequency is written without a decimal, 440 rather than 440.0.
        text =
            Nls::Fill(Nls::Text("TunerFrame", "Tone %1 Hz"),
                      {in.toneHz == std::floor(in.toneHz) ? std::to_string(std::lround(in.toneHz))
                                                          : Nls::Number(in.toneHz, 1)});
        Centred(dc, tools.text, centre, layout.textTop + th * 18 / 8, text);
    }
    int headingX = client.left + th / 2;
    if (in.paused) {
        const std::string paused = Nls::Text("TunerFrame", "Paused");
        dc->SetTextColor(kNear);
        dc->TextOut(headingX, client.top + th / 4, paused.c_str());
        // Moves the place past "Paused" and three spaces; when not paused it starts at the left
        // margin instead.
        headingX += Advance(tools.text, paused + "   ");
    }
    if (!in.place.empty()) {
        dc->SetTextColor(kSilver);
        dc->TextOut(headingX, client.top + th / 4, in.place.c_str());
    }
    const std::string tuned = in.showLabels ? DisplayWords::TuningWords(in.tuning, in.naming) : "";
    if (!tuned.empty()) {
        dc->SetTextColor(kSilver);
        dc->TextOut(client.right - th / 2 - Advance(tools.text, tuned), client.top + th / 4,
                    tuned.c_str());
    }
    // The tools belong to the caller and may be rebuilt on the next frame, so they must not stay
    // selected in dc.
    dc->SelectObject(oldFont);
    dc->SelectObject(oldPen);
}
