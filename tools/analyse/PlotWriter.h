// PlotWriter — draws a whole recording (RecordingPlot) as one picture and
// writes it as a PNG file, or as an SVG file when the name ends in ".svg",
// through the application's drawing layer (CDC; CMetaFileDC for SVG).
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
// known before the recording is read. The file is written by SafeFile:
// whole or not at all, over nothing but a regular file or a link.
// Where numbers go and how they are named and coloured is PlotScales'; what
// each column shows, RecordingPlot::ColumnAt's. Needs a running
// QGuiApplication (fonts); no display. One thread.
#pragma once

#include <filesystem>
#include <string>

#include "platform/base/CRect.h"
#include "platform/base/Files.h"
#include "platform/gdi/CFont.h"

class CDC;
class RecordingPlot;

class PlotWriter {
  public:
    static constexpr int kDefaultWidth = 1600;
    static constexpr int kDefaultHeight = 900;
    static constexpr int kMinWidth = 480;
    static constexpr int kMinHeight = 270;

    struct Options {
        std::filesystem::path file;
        int width = kDefaultWidth;
        int height = kDefaultHeight;
        std::string title;  // empty: the file's name
        // The recording read ("-": standard input), never to be written over.
        std::string input;
    };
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

    explicit PlotWriter(const Options& options);
    ~PlotWriter();
    PlotWriter(const PlotWriter&) = delete;
    PlotWriter& operator=(const PlotWriter&) = delete;

    // Opens the folder the file goes into. False, with `error` set to one
    // line, when it does not exist, is not a folder or cannot be opened, or
    // when the name is the input itself or something other than a regular
    // file (a device, a pipe, a socket, a folder): those are never replaced.
    bool Prepare(std::string& error);
    const Layout& GetLayout() const { return m_layout; }

    // Draws `plot` (finished) and writes the file. False, with `error` set,
    // when the plot is empty or the file cannot be written.
    bool Write(const RecordingPlot& plot, const Heading& heading, std::string& error);

    // Whether the picture's name ends in ".svg" / ".png" (any case).
    static bool IsSvg(const std::filesystem::path& file);
    static bool IsPng(const std::filesystem::path& file);

  private:
    struct Scene;
    bool Replaceable(std::string& error) const;
    void Draw(CDC& dc, const RecordingPlot& plot, const Heading& heading);
    void DrawHeading(Scene& scene);
    void DrawSpectrogram(Scene& scene);
    void DrawFrequencyAxis(Scene& scene);
    void DrawPitch(Scene& scene);
    void DrawNotes(Scene& scene);
    void DrawLegend(Scene& scene);
    void DrawLevel(Scene& scene);
    void DrawTimeAxis(Scene& scene);

    Options m_options;
    bool m_svg = false;
    bool m_inputKnown = false;  // m_inputDevice and m_inputInode name the input
    Files::Identity m_input;
    Layout m_layout;
    CFont m_text, m_bold, m_title;
    int m_folder = -1;
};
