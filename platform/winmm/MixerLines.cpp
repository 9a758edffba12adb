/*
 * Keeps the current recording lines and one selected line ID, shared by all the calls. Take
 * replaces the list, Present builds the mixer model from it, and Select reads values back by
 * position in that same list, so a Take between the two can change which line a value means.
 * SelectedSource turns the ID into a source name.
 */
#include "platform/winmm/MixerLines.h"

#include <algorithm>
#include <cstdio>

void MixerLines::Take(std::vector<SourceLine> lines) {
    m_lines = std::move(lines);
    const bool presented = std::any_of(m_lines.begin(), m_lines.end(), [this](const SourceLine& l) {
        return l.lineId == m_selectedLine;
    });
    // An empty list leaves the selected ID alone, so that line is selected again if a later list
    // has it.
    if (!presented && !m_lines.empty()) {
        m_selectedLine = m_lines.front().lineId;
    }
}

void MixerLines::Present(MixerModel& model) const {
    model = MixerModel();
    model.present = true;
    MixerModel::Control mux;
    mux.controlId = kMuxControl;
    mux.controlType = MIXERCONTROL_CONTROLTYPE_MUX;
    for (const SourceLine& line : m_lines) {
        model.sources.push_back({line.lineId, line.componentType, true, line.source});
        mux.itemLineIds.push_back(line.lineId);
        mux.values.push_back(line.lineId == m_selectedLine ? 1 : 0);
    }
    model.controls.push_back(mux);
}

MMRESULT MixerLines::Select(DWORD controlId, const std::vector<LONG>& values) {
    if (controlId != kMuxControl) {
        return MIXERR_INVALCONTROL;
    }
    if (values.size() != m_lines.size()) {
        return MIXERR_INVALVALUE;
    }
    // The last non-zero value wins: 1, 0, 1 selects the third line. All zeros keep the selection,
    // since a MUX always has one line on.
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (values[i] != 0) {
            m_selectedLine = m_lines[i].lineId;
        }
    }
    return MMSYSERR_NOERROR;
}

std::string MixerLines::SelectedSource() const {
    for (const SourceLine& line : m_lines) {
        if (line.lineId == m_selectedLine) {
            return line.source;
        }
    }
    return {};
}

void MixerLines::SayWhatIsMissing(const std::vector<SourceFacts>& sources,
                                  const InputChoice& choice) {
    const bool named = MixerPolicy::NamedSourceMissing(sources, choice);
    if (!named && !MixerPolicy::MicrophoneMissing(sources, choice)) {
        // Forgetting the name here lets the same input be reported again if it disappears later.
        m_reportedMissing.clear();
        return;
    }
    const std::string missing = named ? choice.name : "microphone";
    if (m_reportedMissing == missing) {
        return;
    }
    if (named) {
        std::fprintf(stderr,
                     "Tonescribe: the input \"%s\" is not there; recording the default %s "
                     "instead.\n",
                     missing.c_str(), m_fallback);
    } else {
        std::fprintf(stderr, "Tonescribe: there is no %s; recording the default %s instead.\n",
                     missing.c_str(), m_fallback);
    }
    m_reportedMissing = missing;
}
