// PlotPicture — a whole recording (RecordingPlot) drawn as one picture into
// any drawing surface of the application's layer (a bitmap's CDC, or a
// CMetaFileDC for SVG); PlotWriter writes it to a file.
//
// The picture, on white, from the top:
//   - the title (the file's name, or --title) and a line with the duration
//     (and where the span starts), sample rate and channels, led by the
//     file's name when the title is another;
//   - the notes: the pitch track (ink) where the sound is voiced and louder
//     than -60 dBFS, on a musical axis of its own that spans the notes
//     played and a margin (PlotScales::SpanOfNotes): a rule for every
//     semitone, each named where there is room (the notes held first, in
//     bold, then the naturals, then the rest); the line breaks at a change
//     of note rather than joining the two; above each held note, where there
//     is room, its median distance from the note in cents ("C4 +3¢");
//   - the spectrogram: time across, frequency up on a logarithmic axis from
//     20 Hz to the highest frequency the file holds (half its sample rate, at
//     most 22050 Hz), decade lines labelled as the window's Fourier display
//     labels them ("100Hz", "1kHz"); colour is the level in dBFS from -120
//     to 0 on the viridis palette (perceptual, readable in grey and by
//     colour-blind readers), with its legend on the right;
//   - over it the same pitch track (white, outlined in black) on the same
//     frequency axis, so that it lies on the fundamental; a musical axis on
//     the right names the notes held, then each C, where there is room;
//   - below, on the same time axis, the level strip: peak (orange) and RMS
//     (blue) in dBFS from -60 to 0;
//   - the time axis, ticked at whole steps of the file's own time.
// Text is 2.2 % of the picture's height (20 pixels at the default 1600 x
// 900, legible on a projected slide from the back of a classroom), at least
// 12, and no more than the width allows its labels (1.25 % of it).
//
// GetLayout() is fixed by the size alone, so the plot's width in columns is
// known before the recording is read. Where numbers go and how they are
// named and coloured is PlotScales'; what each column shows,
// RecordingPlot::ColumnAt's; the marks it shares with the window's
// spectrogram (the frequency axis, the legend's labels, the note axis, the
// held notes' labels), display/spectrogram/SpectrogramMarks'. Needs a
// running QGuiApplication (fonts); no display. One thread.
#pragma once

#include <string>

#include "platform/base/CRect.h"
#include "platform/gdi/CFont.h"
#include "tools/analyse/PlotScales.h"

class CDC;
class RecordingPlot;

class PlotPicture {
  public:
    static constexpr int kDefaultWidth = 1600;
    static constexpr int kDefaultHeight = 900;

    // What the title line says about the file.
    struct Heading {
        std::string name;    // as given on the command line
        double seconds = 0;  // of the span plotted
        double from = 0;     // where the span starts in the file, seconds
        int rate = 44100;    // the file's own sample rate, Hz
        int channels = 1;
    };
    struct Layout {
        CRect notes;        // the pitch on its own musical axis
        CRect spectrogram;  // also the pitch track's area
        CRect level;
        CRect legend;          // the colour bar, beside the spectrogram
        int margin = 16;       // around the picture and between its parts
        int textHeight = 20;   // cell height of the labels
        int titleHeight = 31;  // cell height of the title
    };

    // A picture `width` x `height` pixels titled `title` (empty: the file's name).
    PlotPicture(int width, int height, std::string title);
    PlotPicture(const PlotPicture&) = delete;
    PlotPicture& operator=(const PlotPicture&) = delete;

    const Layout& GetLayout() const { return m_layout; }
    // Draws `plot` (finished, not empty) over the whole of `dc`'s surface.
    void Draw(CDC& dc, const RecordingPlot& plot, const Heading& heading);

  private:
    struct Scene;
    void DrawHeading(Scene& scene);
    void DrawSpectrogram(Scene& scene);
    void DrawFrequencyAxis(Scene& scene);
    void DrawPitch(Scene& scene);
    void DrawNotes(Scene& scene);
    void DrawNoteNames(Scene& scene, const PlotScales::NoteSpan& span);
    void DrawLegend(Scene& scene);
    void DrawLevel(Scene& scene);
    void DrawTimeAxis(Scene& scene);

    const int m_width;
    const int m_height;
    const std::string m_titleText;
    Layout m_layout;
    CFont m_text, m_bold, m_title;
};
