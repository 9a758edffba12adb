// TunerFrame — the window's tuner: the note of the last buffer very large
// (its cell 59 % of the view's height, its capitals over a third; narrowed
// only where the view is too narrow for it), how far from it on a bar from -50 to +50 cents, the
// pitch to 0.1 Hz, the buffer's peak and RMS level in dBFS, and while the
// tone is on, its set frequency. A buffer with no pitch shows a dash and
// "No pitch": a note is never shown as current when it is not. Paused, the
// last note stays, dimmed, marked "Paused". Without labels the note, the bar
// and its marker stay; the read-outs and the bar's numbers go.
//
// The numbers are analysis::FrameMeasures of the buffer: what
// tonescribe-analyse prints for it. Drawing changes nothing but the picture.
// User-interface thread (or the one thread that owns `dc`).
#pragma once

#include "analysis/FrameMeasures.h"
#include "analysis/NoteNames.h"
#include "platform/base/CRect.h"
#include "platform/gdi/CFont.h"
#include "platform/gdi/CPen.h"

class CDC;

// The tuner's fonts follow the view's size: PrepareTunerTools makes them
// anew when the height changed since the last frame. Owned by the caller.
struct TunerTools {
    CFont note;   // the note's name
    CFont text;   // the read-outs
    CFont small;  // the bar's labels
    CPen tick;    // the bar's ticks
    int height = -1;
    int width = -1;
    analysis::NoteNaming naming = analysis::NoteNaming::kLetters;
};
// The note's font is narrowed where the widest name `naming` gives would not
// fit the view.
void PrepareTunerTools(TunerTools& tools, CRect client, analysis::NoteNaming naming);

struct TunerInputs {
    bool measured = false;  // a buffer has been analysed
    analysis::FrameMeasures measures;
    bool toneOn = false;
    double toneHz = 0;  // to a tenth of a hertz
    bool paused = false;
    std::string place;       // a recording's place ("0:12 / 0:45") after "Paused", or empty
    bool showLabels = true;  // the read-outs and the bar's numbers
    analysis::NoteNaming naming = analysis::NoteNaming::kLetters;  // how the note is written
    // The A4 the measures are numbered from and the transposition the note
    // is written in: said in the top right corner where they are not
    // concert pitch ("A4 = 442 Hz", "B♭ instrument").
    analysis::Tuning tuning;
};

// Where the parts of the frame lie in `client`.
struct TunerLayout {
    CRect note;  // the note's name, centred in it
    CRect bar;   // the cents bar
    int textTop = 0;
    int textHeight = 0;
    static TunerLayout Of(const CRect& client);
    // The x of `cents` on the bar.
    int XOfCents(double cents) const;
};

void DrawTunerFrame(CDC* dc, CRect client, const TunerInputs& in, TunerTools& tools);
