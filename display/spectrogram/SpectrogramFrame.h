// SpectrogramFrame — the window's spectrogram: the last seconds recorded
// (analysis::SpectrogramHistory) scrolling from right to left, the newest
// column at the right edge; frequency upwards on a logarithmic axis from 20
// Hz to 22050 Hz, labelled as the Fourier display labels its axis; each
// band coloured by its level on viridis from -120 to 0 dBFS with the legend
// on the right; over it the pitch track (white on a black outline, broken
// at a change of note, as tonescribe-analyse --plot draws it), each held
// note's name and cents at its start, and a note axis naming every C and
// the notes held (these last two, and the heading's held note, only with
// labels on).
//
// The colours are written straight into the picture, row by row (a row is a
// band, read from the history in memory order): a frame costs about a pixel
// copy per pixel, so the display is drawn on every buffer at any size.
// Drawing changes nothing but the picture: a frame drawn twice is the same.
// User-interface thread (or the one thread that owns `dc`).
#pragma once

#include "analysis/NoteNames.h"
#include "platform/base/CRect.h"
#include "platform/gdi/CFont.h"
#include "platform/gdi/CPen.h"

class CDC;
namespace analysis {
class SpectrogramHistory;
}

// The pens and fonts of the spectrogram, made once by CreateSpectrogramTools
// and owned by the caller.
struct SpectrogramTools {
    CPen outline;  // the track's outline, black, 5 px
    CPen track;    // the track, white, 3 px
    CPen tick;     // axis ticks, grey, 1 px
    CFont text;    // labels: 20-pixel cells, bold
};
void CreateSpectrogramTools(SpectrogramTools& tools);

// Where the parts of the frame lie in `client`.
struct SpectrogramLayout {
    CRect plot;    // the spectrogram
    CRect legend;  // the colour bar
    static SpectrogramLayout Of(const CRect& client);
    // The y of `hz` in the plot: a row's centre, fractional (tests read
    // pictures with it).
    double YOfHz(double hz) const;
};

struct SpectrogramInputs {
    const analysis::SpectrogramHistory* history = nullptr;
    bool paused = false;     // "Paused" in the heading
    std::string place;       // after it: a recording's place ("0:12 / 0:45"), or empty
    bool showLabels = true;  // the held notes' labels, the note axis and the heading's note
    analysis::NoteNaming naming = analysis::NoteNaming::kLetters;  // how notes are written
    // The history's A4, and the transposition of the names written.
    analysis::Tuning tuning;
};

// The notes a frame had to label (those held that show, and the one being
// held) and how many of them it labelled (tests count them).
struct SpectrogramLabels {
    int held = 0;
    int labelled = 0;
    // The notes held, each once, that the note axis had to name, and named.
    int axisHeld = 0;
    int axisNamed = 0;
};

SpectrogramLabels DrawSpectrogramFrame(CDC* dc, CRect client, const SpectrogramInputs& in,
                                       SpectrogramTools& tools);
