// DocumentDisplaySource — the document's fields as the displays read them
// (display/Display.h): the last buffer drawn, its analysis (made from it when
// first asked, where the display that drew it needed none), its measures, the
// sound kept for Save, and the settings. Owned by the document it reads, and
// borrowed by a display for one call. User-interface thread only.
#pragma once

#include "display/Display.h"

class CTonescribeDoc;

class DocumentDisplaySource final : public display::DisplaySource {
  public:
    explicit DocumentDisplaySource(CTonescribeDoc& doc) : m_doc(doc) {}

    bool HasBuffer() const override;
    const short* Samples() override;
    FrameInputs Frame() override;
    const analysis::FrameMeasures* Measures() override;
    // Whole buffers: the last 30 s drawn since Play (RecentSound).
    std::vector<short> KeptSound() override;
    bool Paused() const override;
    bool ShowLabels() const override;
    bool ToneOn() const override;
    double ToneHz() const override;
    analysis::NoteNaming Naming() const override;
    analysis::Tuning Tuning() const override;
    display::LevelChoice Level() const override;
    // "0:12 / 0:45" while a recording plays through the window.
    std::string RecordingPlace() const override;

  private:
    CTonescribeDoc& m_doc;
};
