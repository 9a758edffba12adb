// PulseMixerPolicy — which of a PulseAudio server's sources the recording
// mixer presents as which source line. A pure function of what the server
// reports, so that it is table-tested without a server.
//
//   microphone line     the default source when it is not a monitor, else
//                       the first source that is not a monitor
//   analogue line       the first source that is not a monitor and whose
//                       active port is a line input
//   playback-mix line   the monitor of the default sink
//
// A line with no such source is left out. Lines come in this order, which is
// the order of the items of the mixer's selection control.
#pragma once

#include <string>
#include <vector>

#include "platform/winmm/MMSystem.h"

struct PulseSourceFacts {
    std::string name;
    std::string monitorOfSink;  // the sink it monitors; empty: not a monitor
    bool lineInput = false;     // its active port is a line input
};

struct PulseSourceLine {
    DWORD lineId = 0;
    DWORD componentType = 0;  // MIXERLINE_COMPONENTTYPE_SRC_*
    std::string source;       // the PulseAudio source it records

    bool operator==(const PulseSourceLine&) const = default;
};

class PulseMixerPolicy {
  public:
    static constexpr DWORD kMicrophoneLine = 1;
    static constexpr DWORD kAnalogLine = 2;
    static constexpr DWORD kPlaybackMixLine = 3;

    static std::vector<PulseSourceLine> Lines(const std::vector<PulseSourceFacts>& sources,
                                              const std::string& defaultSource,
                                              const std::string& defaultSink);
};
