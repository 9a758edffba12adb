/*
 * Fills a menu with A4 pitches and transpositions, and maps a picked command back to a tuning.
 * Build stores both lists as members in menu order, and TuningOf uses the offset of the id within
 * its range as the index. The ids therefore only have a meaning together with the latest Build on
 * the same object.
 */
#include "view/TuningMenu.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "platform/framework/CMenu.h"
#include "res/Resource.h"

namespace {

// The A4s every menu lists: baroque, concert, and the two orchestras and
// choirs tune to most.
constexpr double kListedA4s[] = {415.0, 440.0, 442.0, 443.0};
// Concert pitch, then the B-flat, E-flat and F instruments.
constexpr int kListedTransposes[] = {0, 2, 9, 7};

}  // namespace

void TuningMenu::Build(CMenu& menu, const analysis::Tuning& current, analysis::NoteNaming naming) {
    m_a4Count = 0;
    for (const double hz : kListedA4s) {
        m_a4s[m_a4Count++] = hz;
    }
    // An A4 outside the list is sorted in by pitch, which shifts later ids: with 441 Hz current,
    // the third item is 441 rather than 442.
    if (std::find(std::begin(kListedA4s), std::end(kListedA4s), current.a4Hz) ==
        std::end(kListedA4s)) {
        m_a4s[m_a4Count++] = current.a4Hz;
        std::sort(m_a4s, m_a4s + m_a4Count);
    }
    m_transposeCount = 0;
    for (const int t : kListedTransposes) {
        m_transposes[m_transposeCount++] = t;
    }
    // An extra transposition goes last and is not sorted, since the list is ordered by instrument
    // and not by number. It takes the fifth and final place of m_transposes.
    if (std::find(std::begin(kListedTransposes), std::end(kListedTransposes), current.transpose) ==
        std::end(kListedTransposes)) {
        m_transposes[m_transposeCount++] = current.transpose;
    }

    // A greyed item with id 0 acts as a heading, because the items go straight into the caller's
    // menu and not into a titled submenu.
    menu.AppendMenu(MF_STRING | MF_GRAYED, 0, Nls::Text("TuningMenu", kTitle).c_str());
    menu.AppendMenu(MF_SEPARATOR);
    // 69 is the MIDI note number of A4.
    const std::string a4 = analysis::NoteName(69, naming);
    for (int i = 0; i < m_a4Count; ++i) {
        const double hz = m_a4s[i];
        const std::string text =
            hz == analysis::kConcertA4Hz ? Nls::Fill(Nls::Text("TuningMenu", kConcertA4), {a4})
            : hz == 415.0                ? Nls::Fill(Nls::Text("TuningMenu", kBaroqueA4), {a4})
                                         : Nls::Fill(Nls::Text("TuningMenu", kA4),
                                                     {a4, Nls::Number(hz, hz == std::floor(hz) ? 0 : 1)});
        menu.AppendMenu(MF_STRING | MFT_RADIOCHECK | (hz == current.a4Hz ? MF_CHECKED : 0u),
                        ID_TUNING_A4_FIRST + static_cast<unsigned>(i), text.c_str());
    }
    menu.AppendMenu(MF_SEPARATOR);
    for (int i = 0; i < m_transposeCount; ++i) {
        const int t = m_transposes[i];
        // The sign is dropped because the wording carries the direction: -3 reads "Written 3
        // semitones down". Zero is handled first, so the last branch only sees negative values.
        const std::string n = std::to_string(std::abs(t));
        const std::string text = t == 0   ? Nls::Text("TuningMenu", kConcert)
                                 : t == 2 ? Nls::Text("TuningMenu", kBFlat)
                                 : t == 9 ? Nls::Text("TuningMenu", kEFlat)
                                 : t == 7 ? Nls::Text("TuningMenu", kF)
                                 : t > 0  ? Nls::Fill(Nls::Text("TuningMenu", kWrittenUp), {n})
                                          : Nls::Fill(Nls::Text("TuningMenu", kWrittenDown), {n});
        menu.AppendMenu(MF_STRING | MFT_RADIOCHECK | (t == current.transpose ? MF_CHECKED : 0u),
                        ID_TUNING_TRANSPOSE_FIRST + static_cast<unsigned>(i), text.c_str());
    }
}

bool TuningMenu::TuningOf(unsigned id, const analysis::Tuning& current,
                          analysis::Tuning& chosen) const {
    // Each command changes one half only: from 442 Hz and transpose 2, picking 440 Hz gives 440 Hz
    // and transpose 2.
    chosen = current;
    if (id >= ID_TUNING_A4_FIRST && id < ID_TUNING_A4_FIRST + static_cast<unsigned>(m_a4Count)) {
        chosen.a4Hz = m_a4s[id - ID_TUNING_A4_FIRST];
        return true;
    }
    // The upper bound is the count as built, so a fifth id is accepted only when an extra
    // transposition was listed.
    if (id >= ID_TUNING_TRANSPOSE_FIRST &&
        id < ID_TUNING_TRANSPOSE_FIRST + static_cast<unsigned>(m_transposeCount)) {
        chosen.transpose = m_transposes[id - ID_TUNING_TRANSPOSE_FIRST];
        return true;
    }
    return false;
}
