// PictureWriter — writes the picture the window would show for a buffer, as a
// PNG file, drawn by the application's own display (display/DisplayRegistry.h)
// with the application's pens and fonts: it is the display's source
// (display/Display.h) over the analyser's buffers.
// The spectrogram shows the last 10 seconds before the buffer, as the window
// does while recording: every whole buffer goes into its history (Take),
// drawn or not; the tuner shows the buffer's measures, as printed.
//
// Pictures are Width x Height pixels at one pixel per logical pixel: 8-bit
// with a palette of exactly the frame's colours (drawn without antialiasing,
// a frame has a handful), 24-bit should one ever have more than 256. Each is
// named frame-NNNNNN.png after its buffer's index (six digits, more when
// needed) in the folder given. Each is written to a new file of its own in
// that folder and then renamed to its name, so a picture is never written
// through a symbolic link someone left in the folder, nor anywhere outside
// it; an existing file (or link) of that name is replaced.
//
// Needs a running QGuiApplication (fonts); no window, no display: the
// analyser starts Qt on its offscreen platform. Not thread-safe; the thread
// that created the QGuiApplication only.
#pragma once

#include <filesystem>
#include <string>

#include <memory>
#include <vector>

#include "analysis/FrameMeasures.h"
#include "display/Display.h"
#include "display/FrameDrawing.h"
#include "display/oscilloscope/OscilloscopeReadout.h"
#include "platform/gdi/CBitmap.h"
#include "platform/gdi/CDC.h"
#include "platform/gdi/CFont.h"
#include "platform/gdi/CPen.h"

namespace analysis {
struct BufferAnalysis;
}

class PictureWriter : private display::DisplaySource {
  public:
    struct Options {
        std::filesystem::path folder;
        int display = 0;  // the display's mode in display/DisplayRegistry.h
        int width = 800;
        int height = 600;
        int timebase = 0;  // 0: 2.5 ms per division, 1: 250 us
        bool labels = true;
        double a4Hz = analysis::kConcertA4Hz;  // what the notes are named by
        // The level display's dB SPL of 0 dBFS (--calibrate); none: dBFS.
        std::optional<double> calibrationDb;
    };

    // The largest picture: 8K, 132 MB of pixels.
    static constexpr int kMaxWidth = 7680;
    static constexpr int kMaxHeight = 4320;

    explicit PictureWriter(const Options& options);
    ~PictureWriter() override;
    PictureWriter(const PictureWriter&) = delete;
    PictureWriter& operator=(const PictureWriter&) = delete;

    // Makes the folder (and its parents) if it does not exist, and opens it.
    // False, with `error` set to one line, when it cannot be made or opened
    // or is not a folder.
    bool Prepare(std::string& error);

    // Draws buffer `frame` — `samples` holds 4096 samples, `analysis` their
    // analysis, `frequency` and `levelDb` the oscilloscope's read-outs after
    // it — and writes it. False, with `error` set, when the file cannot be
    // written.
    bool Write(int frame, const short* samples, const analysis::BufferAnalysis& analysis,
               const FrequencyReadout& frequency, int levelDb,
               const analysis::FrameMeasures& measures, std::string& error);
    // Takes a whole buffer (4096 samples) into the spectrogram's history:
    // every one, in order, drawn or not. Nothing for the other displays.
    void Take(const short* samples);

    // The file name of buffer `frame`: frame-000042.png.
    static std::string FileName(int frame);

  private:
    // What the display reads: the buffer being taken or drawn.
    bool HasBuffer() const override { return true; }
    const short* Samples() override { return m_samples; }
    FrameInputs Frame() override;
    const analysis::FrameMeasures* Measures() override { return m_measures; }
    std::vector<short> KeptSound() override { return {}; }  // it takes every buffer
    bool Paused() const override { return false; }
    bool ShowLabels() const override { return m_options.labels; }
    bool ToneOn() const override { return false; }
    double ToneHz() const override { return 0; }
    analysis::NoteNaming Naming() const override { return m_naming; }
    analysis::Tuning Tuning() const override { return {m_options.a4Hz, 0}; }
    display::LevelChoice Level() const override { return m_level; }

    Options m_options;
    display::LevelChoice m_level;
    CPen m_trace, m_spectrum, m_grid;
    CFont m_small, m_large;
    std::unique_ptr<display::Display> m_display;
    // The buffer at hand, borrowed for one Take or Write.
    const short* m_samples = nullptr;
    const analysis::BufferAnalysis* m_analysis = nullptr;
    FrequencyReadout m_frequency;
    int m_levelDb = 0;
    const analysis::FrameMeasures* m_measures = nullptr;
    // Notes as the window names them in the user's language.
    analysis::NoteNaming m_naming;
    CDC m_dc;
    CBitmap m_picture;
    CBitmap* m_oldBitmap = nullptr;
    int m_folder = -1;  // the folder, open; pictures are made relative to it
};
