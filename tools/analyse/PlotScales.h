// PlotScales — how the plot turns numbers into places, colours and words,
// apart from the painting (PlotWriter): the spectrogram's logarithmic
// frequency axis from RecordingPlot::kLowestHz, the notes panel's axis in
// semitones over the notes played, the level strip's dBFS axis,
// the colour of a level (viridis from kBottomDb to kTopDb), the time axis's
// steps and labels and the heading's duration.
//
// Places are in the pixels of an area (a CRect): y grows downwards, a row's
// centre is fractional. Colours are 0x00RRGGBB. Plain functions; any thread.
#pragma once

#include <cstdint>
#include <string>

#include "display/spectrogram/Viridis.h"
#include "platform/base/CRect.h"

struct PlotScales {
    static constexpr double kTopDb = kSpectrogramTopDb;
    static constexpr double kBottomDb = kSpectrogramBottomDb;  // the spectrogram's colours
    static constexpr double kLevelBottomDb = -60.0;            // the level strip's floor

    // The y of `hz` in `area` on the axis from 20 Hz to `highHz`: the row's
    // centre, fractional; and back (tests read pictures with these).
    static double YOfHz(const CRect& area, double highHz, double hz);
    static double HzOfY(const CRect& area, double highHz, double y);
    // The y of `db` dBFS in the level strip `area`, clamped to its range; a
    // row inside each edge, so that a 2-pixel line stays in the strip.
    static double YOfLevel(const CRect& area, double db);

    // Viridis, 0 (dark violet) to 1 (yellow), clamped: a polynomial fit of
    // matplotlib's table, within four levels of it in each channel.
    static uint32_t Viridis(double t);
    // The spectrogram's colour of `db` dBFS.
    static uint32_t ColourOfDb(double db);
    // The frequency of a MIDI number (69 is A4 at `a4Hz`), fractional too.
    static double HzOfMidi(double midi, double a4Hz);

    // The notes panel's axis: MIDI numbers from `low` (its bottom row) to
    // `high` (its top row), linear in semitones.
    struct NoteSpan {
        double low = 59.0;
        double high = 73.0;
    };
    static constexpr double kNoteMargin = 1.5;     // semitones beyond the notes played
    static constexpr double kLeastSemitones = 12;  // the narrowest span: an octave
    // The span for pitches from `lowest` to `highest`: kNoteMargin beyond
    // either, widened evenly to kLeastSemitones.
    static NoteSpan SpanOfNotes(double lowest, double highest);
    // The y of `midi` in `area` on `span`: the row's centre, fractional.
    static double YOfMidi(const CRect& area, const NoteSpan& span, double midi);

    // "4.2 s", "3:07", "1:02:03".
    static std::string Duration(double seconds);
    // A step between time labels of at least `least` seconds: 1, 2 or 5
    // times a power of ten, or whole minutes past a minute.
    static double TimeStep(double least);
    // "0 s", "1.5 s", "12 s"; "2:30" when the steps are minutes.
    static std::string TimeLabel(double seconds, double step);
};
