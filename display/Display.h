// Display — one of the window's displays (the oscilloscope, the Fourier
// display, the spectrogram, the tuner, the level meter), behind one
// interface so that the document, the view's context menu and description,
// the command line's --display and the analyser's --render treat every
// display alike. Each lives in a folder of its own under display/ and is
// listed once, in DisplayRegistry.cpp: adding a display is a folder and a
// line there.
//
// A display is drawn from a DisplaySource, which its owner implements over
// its own state: the document over its fields (the buffer on the screen, its
// spectrum analysis, the settings, the sound kept since Play), the analyser's
// picture writer over the file's buffers. The source is borrowed for one call.
// What a display keeps between buffers (the spectrogram's history, the
// tuner's fonts) is its own; the rest it reads from the source each time, so
// Draw gives the same picture for the same source whenever it is called: once
// a buffer while the display is on, and again, paused, whenever the picture
// must show it (switched to, Show Labels).
//
// Coordinates are the pixels of `client`, origin top left. The two displays
// the window is built around are drawn exactly as the document's
// DrawOscilloscope and DrawFourier draw them for a buffer.
// User-interface thread only (or the one thread of a program with no window).
#pragma once

#include <string>
#include <vector>

#include "analysis/FrameMeasures.h"
#include "analysis/NoteNames.h"
#include "display/FrameDrawing.h"
#include "display/LevelChoice.h"
#include "platform/base/CRect.h"

class CDC;

// The displays and what they share (analysis:: is the library beneath).
namespace display {

// What a display is called. The texts are English, each translated in the
// context named beside it (so that the catalogues keep their keys).
struct DisplayNames {
    const char* key;      // its word on the command line: --display, --render
    unsigned command;     // the command that switches to it
    const char* caption;  // the document's title ("Tuner - Tonescribe"): "CTonescribeDoc"
    const char* menu;     // the context menu's item: "CTonescribeView"
    const char* spoken;   // the view's accessible name: "DisplayDescription"
};

// What a display is made with.
struct DisplaySettings {
    double historySeconds = 10.0;  // the spectrogram's span (2 to 60)
};

// What a display is drawn and described from, given by its owner.
class DisplaySource {
  public:
    virtual ~DisplaySource() = default;
    // Whether a buffer has been shown (before it, Samples() is silence).
    virtual bool HasBuffer() const = 0;
    // The buffer on the screen: analysis::kMaxSamples samples.
    virtual const short* Samples() = 0;
    // The frames' tools, settings and the spectrum analysis of Samples()
    // (worked out when first asked for that buffer), with the oscilloscope's
    // read-outs as they stand.
    virtual FrameInputs Frame() = 0;
    // The measures of Samples() (what tonescribe-analyse prints for it);
    // null before the first buffer.
    virtual const analysis::FrameMeasures* Measures() = 0;
    // The sound kept since Play, whole buffers ending with Samples(); empty
    // where nothing is kept.
    virtual std::vector<short> KeptSound() = 0;
    virtual bool Paused() const = 0;
    virtual bool ShowLabels() const = 0;
    virtual bool ToneOn() const = 0;
    // The tone's frequency in Hz, to a tenth.
    virtual double ToneHz() const = 0;
    virtual analysis::NoteNaming Naming() const = 0;
    // The A4 notes are named by and the player's transposition; Measures()
    // are numbered from that A4 already, the transposition is the display's
    // to apply to the names it shows.
    virtual analysis::Tuning Tuning() const = 0;
    // How the level display measures, and the calibration of the input
    // recorded where it has one.
    virtual LevelChoice Level() const = 0;
    // Where a recording played through the window is ("0:12 / 0:45"), for
    // the displays that have room for it; empty when none plays.
    virtual std::string RecordingPlace() const { return {}; }
};

class Display {
  public:
    virtual ~Display() = default;

    virtual const DisplayNames& Names() const = 0;
    // A whole buffer (analysis::kMaxSamples samples, now Samples()) shown
    // while this display is on, before it is drawn.
    virtual void Take(DisplaySource& /*source*/) {}
    // A buffer shown while another display is on (now Samples(), as for
    // Take): a display that follows every buffer, drawn or not, reads it.
    virtual void Miss(DisplaySource& /*source*/) {}
    // The user paused the recording (Pause, not a restart): what follows the
    // sound ends there. The picture is drawn again after it.
    virtual void Pause() {}
    // Draws the frame into `dc`.
    virtual void Draw(CDC* dc, CRect client, DisplaySource& source) = 0;
    // What the frame shows, in words for a screen reader, in the user's
    // language.
    virtual std::string Describe(DisplaySource& source) = 0;
};

}  // namespace display
