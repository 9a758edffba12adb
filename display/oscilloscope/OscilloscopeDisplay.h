// OscilloscopeDisplay — the oscilloscope (mode 0): the waveform on a 10 x 10
// grid with the frequency and level read-outs (OscilloscopeFrame.h). For each
// buffer the document's DrawOscilloscope analyses it, advances the read-outs
// and draws the frame; this class draws it again from the source (the read-outs
// as they stand, nothing advanced), names the display and describes it.
// User-interface thread only.
#pragma once

#include "display/Display.h"
#include "platform/nls/Nls.h"

namespace display {

class OscilloscopeDisplay final : public Display {
  public:
    static constexpr DisplayNames kNames = {
        "oscilloscope", 32785, QT_TRANSLATE_NOOP("CTonescribeDoc", "Oscilloscope"),
        QT_TRANSLATE_NOOP("CTonescribeView", "Oscilloscope"),
        QT_TRANSLATE_NOOP("DisplayDescription", "Oscilloscope")};

    explicit OscilloscopeDisplay(const DisplaySettings& /*settings*/) {}

    const DisplayNames& Names() const override { return kNames; }
    void Draw(CDC* dc, CRect client, DisplaySource& source) override;
    // The read-outs as shown with the note of the buffer: "Frequency 441 Hz,
    // A4 plus 3 cents (440.8 Hz), level 50 dB"; "No frequency, level 0 dB"
    // before a frequency was found.
    std::string Describe(DisplaySource& source) override;
};

}  // namespace display
