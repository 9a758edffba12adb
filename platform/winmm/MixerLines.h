// MixerLines — the recording mixer's lines as a sound service's backend last
// presented them, and which one is selected: what PulseBackend and
// WasapiBackend share of the mixer once MixerPolicy has assigned their
// sources to lines. One MUX control (kMuxControl) lists the lines in their
// order; the selection only decides what the backend's own capture
// records. A chosen input the service does not have is said once on stderr.
// User-interface thread only.
#pragma once

#include <string>
#include <vector>

#include "platform/winmm/AudioBackend.h"
#include "platform/winmm/MixerPolicy.h"

class MixerLines {
  public:
    static constexpr DWORD kMuxControl = 1;

    // `fallback` is what the service records instead of a missing choice,
    // in the line said: "source" (PulseAudio), "input" (Windows).
    explicit MixerLines(const char* fallback) : m_fallback(fallback) {}

    // The lines now; the selection stays where its line is still there,
    // else moves to the first.
    void Take(std::vector<SourceLine> lines);
    bool Empty() const { return m_lines.empty(); }
    // The mixer of these lines, the selected one on.
    void Present(MixerModel& model) const;
    // New values of the MUX control, one per line in the order presented.
    MMRESULT Select(DWORD controlId, const std::vector<LONG>& values);
    // The service's name of the selected line's source; empty for none.
    std::string SelectedSource() const;

    // Says, once until it changes, that `choice` cannot be had among
    // `sources`; nothing when it can.
    void SayWhatIsMissing(const std::vector<SourceFacts>& sources, const InputChoice& choice);
    // A new choice: what was said of the last one no longer holds.
    void ForgetWhatWasSaid() { m_reportedMissing.clear(); }

  private:
    const char* const m_fallback;
    std::vector<SourceLine> m_lines;
    DWORD m_selectedLine = MixerPolicy::kMicrophoneLine;
    std::string m_reportedMissing;  // a chosen input found missing, said once
};
