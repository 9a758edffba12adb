// SpectrogramMarks — what is written around and over a spectrogram, for the
// window's (SpectrogramFrame) and the analyser's plot (tools/analyse/
// PlotWriter) alike: the frequency axis on the left, the dB legend's labels,
// the note axis on the right with each note held and each C, the held notes'
// names and cents over the track, and the track itself where it is drawn
// estimate by estimate. Each picture keeps its own layout, colours and
// fonts; where the marks go, which are left out for want of room and how
// labels sit beside the area are decided here once.
//
// The object remembers which rows and columns its labels took, so that a
// later label never covers an earlier one: the caller gives them in order of
// importance (the notes held before the Cs). It selects the fonts and pens it
// is given into `dc` and leaves them selected; the caller restores its own.
// Text colour and background are the caller's. User-interface thread, or the
// one thread that owns `dc`.
#pragma once

#include <string>
#include <vector>

#include "platform/base/CRect.h"

class CDC;
class CFont;
class CPen;

class SpectrogramMarks {
  public:
    // Where a label centred on a row near the area's edge may sit: up to
    // half a line outside it (the window's, whose area has a margin of text
    // above and below) or wholly inside (a plot's, whose panels touch).
    enum class Edge { HalfOutside, Inside };

    SpectrogramMarks(CDC& dc, const CRect& area, int textHeight, Edge edge);

    // The top of a label centred on row `y`, kept beside the area as `edge` says.
    int LabelTop(int y) const;

    // A frequency's tick left of the area at row `y` and its label left of
    // that. Given from the bottom up; with `uncrowded`, a label that would
    // overlap the one below is left out (its tick stays).
    void FrequencyLabel(int y, const char* text, CFont& font, CPen& tick, bool uncrowded);

    // The legend's labels right of `bar`, every 20 dB from 0 at its top to
    // -120 dB `span` rows below, with a tick each when `tick` is given; and
    // "dBFS" above the bar.
    void LegendLabels(const CRect& bar, int span, CFont& font, CPen* tick);

    // A note's tick right of the area at row `y` and its name beside it,
    // unless `y` is outside the area or within a line of a name given
    // before. True when the name was written.
    bool NoteLabel(double y, const std::string& name, CFont& font, CPen& tick);
    // The names of the notes held on the note axis, given before any other:
    // each at its row where there is room, spread apart in pitch order where
    // there is not (the lowest lowest), each with a short leader from its
    // tick. Returns how many were written (those outside the area are not).
    struct Name {
        double y;
        std::string text;
    };
    int HeldNoteNames(std::vector<Name> names, CFont& font, CPen& tick);

    // A held note's name and cents, placed where it covers no label given
    // before: from column `x` (the note's start) just above its line at row
    // `line`, else just below it, else stacked up to kStack lines higher or
    // lower, else moved right past what is in the way as far as `lastX` (the
    // note's end); inside the area always. A finished note at the right edge
    // takes its label a little before its start when `mayStartBefore`; the
    // note still being held does not, so that its label never covers the
    // newest sound (the window's heading names it). False when no place was
    // found.
    static constexpr int kStack = 3;
    bool HeldNoteLabel(int x, int lastX, int line, const std::string& text, CFont& font,
                       bool mayStartBefore = true);

    // The track through estimates given left to right: a point at (x, y),
    // joined to the one before when `joins`.
    void TrackPoint(int x, int y, bool joins);

  private:
    CDC& m_dc;
    const CRect m_area;
    const int m_text;
    const Edge m_edge;
    int m_lastFrequencyTop;       // the last frequency label's top
    std::vector<int> m_noteRows;  // rows the note axis has named
    std::vector<CRect> m_held;    // where the held notes' labels went
};
