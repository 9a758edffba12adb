// ToneMenu — the view's right-click submenu "Tone": the generator's voices
// (the sine the arrow keys play, square, triangle, sawtooth, white and pink
// noise, a sweep), the beats (none, a second tone 1, 2, 3 or 5 Hz above the
// first, and the one chosen on the command line where it is another; greyed
// for noise and the sweep, which have none), and "Tone frequency…", which
// asks for the frequency to play. The current choices are checked.
//
// Build appends the submenu from the voice as it is now; VoiceOf says which
// voice a command of it stands for. User-interface thread.
#pragma once

#include "audio/Voice.h"
#include "platform/nls/Nls.h"

class CMenu;

class ToneMenu {
  public:
    static constexpr const char* kTitle = QT_TRANSLATE_NOOP("ToneMenu", "Tone");
    static constexpr const char* kVoices[audio::kWaveformCount] = {
        QT_TRANSLATE_NOOP("ToneMenu", "Sine"),
        QT_TRANSLATE_NOOP("ToneMenu", "Square"),
        QT_TRANSLATE_NOOP("ToneMenu", "Triangle"),
        QT_TRANSLATE_NOOP("ToneMenu", "Sawtooth"),
        QT_TRANSLATE_NOOP("ToneMenu", "White noise"),
        QT_TRANSLATE_NOOP("ToneMenu", "Pink noise"),
        QT_TRANSLATE_NOOP("ToneMenu", "Sweep, two octaves up and back")};
    static constexpr const char* kNoBeats = QT_TRANSLATE_NOOP("ToneMenu", "No beats");
    static constexpr const char* kBeats =
        QT_TRANSLATE_NOOP("ToneMenu", "Beats: a second tone %1 Hz above");
    static constexpr const char* kFrequency = QT_TRANSLATE_NOOP("ToneMenu", "Tone frequency…");

    void Build(CMenu& menu, const audio::Voice& current);
    // The voice command `id` stands for, from `current`; false when it is
    // none of the menu's (the frequency's command included).
    bool VoiceOf(unsigned id, const audio::Voice& current, audio::Voice& chosen) const;

  private:
    double m_beats[6] = {};
    int m_beatsCount = 0;
};
