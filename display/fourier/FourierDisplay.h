// FourierDisplay — the Fourier display (mode 1): the smoothed spectrum on a
// logarithmic axis with its peaks (FourierFrame.h). For each buffer the
// document's DrawFourier analyses it and draws the frame; this class draws it
// again from the source's analysis, names the display and describes it.
// User-interface thread only.
#pragma once

#include "display/Display.h"
#include "platform/nls/Nls.h"

namespace display {

class FourierDisplay final : public Display {
  public:
    static constexpr DisplayNames kNames = {
        "fourier", 32787, QT_TRANSLATE_NOOP("CTonescribeDoc", "Fourier Transform"),
        QT_TRANSLATE_NOOP("CTonescribeView", "Fourier Transform"),
        QT_TRANSLATE_NOOP("DisplayDescription", "Fourier transform")};
    // The peaks a description names, the strongest first.
    static constexpr int kPeaksSaid = 3;

    explicit FourierDisplay(const DisplaySettings& /*settings*/) {}

    const DisplayNames& Names() const override { return kNames; }
    void Draw(CDC* dc, CRect client, DisplaySource& source) override;
    // "Strongest peaks 440 Hz, 880 Hz, 1320 Hz. Pitch A4 plus 3 cents, 440.8
    // Hz"; "No peaks".
    std::string Describe(DisplaySource& source) override;
};

}  // namespace display
