// SpectrogramDisplay — the spectrogram of the last seconds with the pitch
// track and the notes held (SpectrogramFrame.h), over a history of its own
// (analysis::SpectrogramHistory) that follows the buffers only while the
// display is on: a buffer shown on another display (Miss) leaves it behind,
// and the next time it is taken, drawn or described it is made again from
// the sound the source kept, so the seconds just past show at once while the
// other displays cost nothing more. Its columns then line up with the
// buffers as when it follows them. Show Labels off hides the held notes'
// labels and the note axis. User-interface thread only.
#pragma once

#include "analysis/SpectrogramHistory.h"
#include "display/Display.h"
#include "display/spectrogram/SpectrogramFrame.h"
#include "platform/nls/Nls.h"

namespace display {

class SpectrogramDisplay final : public Display {
  public:
    static constexpr DisplayNames kNames = {"spectrogram", 33110,
                                            QT_TRANSLATE_NOOP("CTonescribeDoc", "Spectrogram"),
                                            QT_TRANSLATE_NOOP("CTonescribeView", "Spectrogram"),
                                            QT_TRANSLATE_NOOP("DisplayDescription", "Spectrogram")};

    // The history spans settings.historySeconds.
    explicit SpectrogramDisplay(const DisplaySettings& settings);

    const DisplayNames& Names() const override { return kNames; }
    void Take(DisplaySource& source) override;
    void Miss(DisplaySource& /*source*/) override { m_follows = false; }
    // The note being held ends (if the history follows the buffers).
    void Pause() override;
    void Draw(CDC* dc, CRect client, DisplaySource& source) override;
    // "Holding A4 plus 3 cents for 2.5 seconds", "Last held A4 in tune for
    // 1.0 seconds, 3.0 seconds ago", "No note held in the last 10 seconds".
    std::string Describe(DisplaySource& source) override;

    // The history as it stands (it may not follow the buffers: see above).
    const analysis::SpectrogramHistory& History() const { return m_history; }

  private:
    // The history made again from the kept sound, unless it already
    // follows the buffers; then it follows them.
    void Follow(DisplaySource& source);

    analysis::SpectrogramHistory m_history;
    bool m_follows = false;
    SpectrogramTools m_tools;
};

}  // namespace display
