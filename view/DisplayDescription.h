// DisplayDescription — what the display shows, in words, for a screen
// reader: the view's accessible name is the display mode ("Oscilloscope",
// "Fourier transform", "Spectrogram", "Tuner"), its description what a
// pupil can sing as well as the numbers: the read-outs the oscilloscope
// shows with the note of the buffer on the screen ("Frequency 441 Hz, A4
// plus 3 cents (440.8 Hz), level 50 dB"), the strongest peaks of the Fourier
// display and the note ("Strongest peaks 440 Hz, 880 Hz, 1320 Hz. Pitch A4
// plus 3 cents, 440.8 Hz"), the tuner's note ("A4, 3 cents sharp, 440.8
// Hz"), the spectrogram's held note and for how long ("Holding A4 plus 3
// cents for 2.5 seconds"), the level meter's reading. The note is
// analysis::FrameMeasures' of the buffer: the one tonescribe-analyse prints.
// While a recording plays through the window, its name and place follow
// ("...; violin.flac at 0:12 of 0:45").
//
// A screen reader speaks every change, and the display changes ten times a
// second: Due lets a new description through only when it differs from the
// last one given and at least kIntervalMs after it. User-interface thread.
#pragma once

#include <cstdint>
#include <string>

class CTonescribeDoc;

class DisplayDescription {
  public:
    static constexpr std::int64_t kIntervalMs = 1000;

    // In the user's language, as is every description: the registry's
    // spoken name of the display.
    static std::string NameOf(int displayMode);
    // What the display shows after the document's last buffer (whose
    // measures it may work out): each display's own Describe, then the
    // recording's place where one is open.
    static std::string Describe(CTonescribeDoc& doc);

    // Whether a new description may be given at `nowMs` (a steady clock):
    // none given yet, or kIntervalMs since the last. Callers ask before they
    // describe, so a frame within the interval costs nothing.
    bool MayChange(std::int64_t nowMs) const { return !m_given || nowMs - m_lastMs >= kIntervalMs; }
    // Whether `text` is to be given now (`nowMs` on a steady clock); when it
    // is, it becomes the last one given.
    bool Due(const std::string& text, std::int64_t nowMs);

  private:
    std::string m_last;
    bool m_given = false;
    std::int64_t m_lastMs = 0;
};
