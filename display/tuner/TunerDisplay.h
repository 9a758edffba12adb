// TunerDisplay — the tuner: the note of the buffer on the screen very large,
// its cents on a bar, the pitch and the levels (TunerFrame.h), from the
// source's measures of the buffer: what tonescribe-analyse prints for it.
// Keeps only its fonts, which follow the view's size. Show Labels off hides
// the read-outs and the bar's numbers; the note and the bar stay.
// User-interface thread only.
#pragma once

#include "display/Display.h"
#include "display/tuner/TunerFrame.h"
#include "platform/nls/Nls.h"

namespace display {

class TunerDisplay final : public Display {
  public:
    static constexpr DisplayNames kNames = {"tuner", 33111,
                                            QT_TRANSLATE_NOOP("CTonescribeDoc", "Tuner"),
                                            QT_TRANSLATE_NOOP("CTonescribeView", "Tuner"),
                                            QT_TRANSLATE_NOOP("DisplayDescription", "Tuner")};

    explicit TunerDisplay(const DisplaySettings& /*settings*/) {}

    const DisplayNames& Names() const override { return kNames; }
    void Draw(CDC* dc, CRect client, DisplaySource& source) override;
    // "A4, 3 cents sharp, 440.8 Hz", "No pitch", "Nothing recorded yet";
    // ", paused" after it while paused.
    std::string Describe(DisplaySource& source) override;

  private:
    TunerTools m_tools;
};

}  // namespace display
