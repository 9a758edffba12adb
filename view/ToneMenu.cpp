/*
 * Builds the tone submenu from the current voice and maps a picked command back to a voice. Build
 * records the beats it lists in m_beats, and VoiceOf reads them by position, so it must be called
 * on the object that built the menu.
 */
#include "view/ToneMenu.h"

#include <algorithm>
#include <cmath>

#include "platform/framework/CMenu.h"
#include "res/Resource.h"

namespace {

// None, then the beats a lesson counts easily: once, twice, three and five
// times a second.
constexpr double kListedBeats[] = {0.0, 1.0, 2.0, 3.0, 5.0};

}  // namespace

void ToneMenu::Build(CMenu& menu, const audio::Voice& current) {
    // Starting from zero lets Build run again on the same object. Five listed values and at most
    // one extra fill the six places of m_beats.
    m_beatsCount = 0;
    for (const double hz : kListedBeats) {
        m_beats[m_beatsCount++] = hz;
    }
    // A value outside the list gets its own item, otherwise no beats item would be checked. With 4
    // Hz the items become 0, 1, 2, 3, 4, 5.
    if (std::find(std::begin(kListedBeats), std::end(kListedBeats), current.beatsHz) ==
        std::end(kListedBeats)) {
        m_beats[m_beatsCount++] = current.beatsHz;
        std::sort(m_beats, m_beats + m_beatsCount);
    }

    CMenu tone;
    tone.CreatePopupMenu();
    for (int i = 0; i < audio::kWaveformCount; ++i) {
        // The index serves as waveform value, text index and command offset at once, so kVoices
        // must follow the order of audio::Waveform.
        const bool chosen = static_cast<int>(current.waveform) == i;
        tone.AppendMenu(MF_STRING | MFT_RADIOCHECK | (chosen ? MF_CHECKED : 0u),
                        ID_TONE_VOICE_FIRST + static_cast<unsigned>(i),
                        Nls::Text("ToneMenu", kVoices[i]).c_str());
    }
    tone.AppendMenu(MF_SEPARATOR);
    const bool periodic = audio::Voice::Periodic(current.waveform);
    for (int i = 0; i < m_beatsCount; ++i) {
        const double hz = m_beats[i];
        // Whole numbers show no decimals and others show one: 2 gives "2", 2.5 gives "2.5".
        const std::string text = hz == 0.0
                                     ? Nls::Text("ToneMenu", kNoBeats)
                                     : Nls::Fill(Nls::Text("ToneMenu", kBeats),
                                                 {Nls::Number(hz, hz == std::floor(hz) ? 0 : 1)});
        tone.AppendMenu(MF_STRING | MFT_RADIOCHECK | (hz == current.beatsHz ? MF_CHECKED : 0u) |
                            (periodic ? 0u : MF_GRAYED),
                        ID_TONE_BEATS_FIRST + static_cast<unsigned>(i), text.c_str());
    }
    tone.AppendMenu(MF_SEPARATOR);
    tone.AppendMenu(MF_STRING, ID_TONE_FREQUENCY, Nls::Text("ToneMenu", kFrequency).c_str());
    menu.AppendPopup(tone, Nls::Text("ToneMenu", kTitle).c_str());
}

bool ToneMenu::VoiceOf(unsigned id, const audio::Voice& current, audio::Voice& chosen) const {
    chosen = current;
    if (id >= ID_TONE_VOICE_FIRST && id < ID_TONE_VOICE_FIRST + audio::kWaveformCount) {
        chosen.waveform = static_cast<audio::Waveform>(id - ID_TONE_VOICE_FIRST);
        return true;
    }
    // Before the first Build the count is 0, so no id matches here.
    if (id >= ID_TONE_BEATS_FIRST &&
        id < ID_TONE_BEATS_FIRST + static_cast<unsigned>(m_beatsCount)) {
        chosen.beatsHz = m_beats[id - ID_TONE_BEATS_FIRST];
        return true;
    }
    return false;
}
