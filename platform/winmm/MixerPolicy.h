// MixerPolicy — which of a sound service's sources the recording mixer
// presents as which source line, for the user's input choice: a PulseAudio
// server's sources and sinks' monitors, or Windows' capture endpoints and
// the loopback of its render endpoints (each a "monitor" of its sink). A
// pure function of what the service reports, so that it is table-tested
// without one.
//
//   microphone line     the default source when it is not a monitor, else
//                       the first source that is not a monitor
//   analogue line       what the computer plays: the first source that is
//                       not a monitor and whose active port is a line input;
//                       microphone: the microphone line's source, or the
//                       default source when there is none (a server with
//                       monitors only); a named
//                       input: that source, or the default source when the
//                       server has no source of that name (any more)
//   playback-mix line   what the computer plays: the monitor of the default
//                       sink; otherwise none, so that the selection of the
//                       playback mix fails and falls back to the analogue line
//
// A line with no such source is left out. Lines come in this order, which is
// the order of the items of the mixer's selection control.
#pragma once

#include <string>
#include <vector>

#include "platform/winmm/InputChoice.h"
#include "platform/winmm/MMTypes.h"

struct SourceFacts {
    std::string name;
    std::string monitorOfSink;  // the sink it monitors; empty: not a monitor
    bool lineInput = false;     // its active port is a line input
    std::string description;
};

struct SourceLine {
    DWORD lineId = 0;
    DWORD componentType = 0;  // MIXERLINE_COMPONENTTYPE_SRC_*
    std::string source;       // the PulseAudio source it records

    bool operator==(const SourceLine&) const = default;
};

class MixerPolicy {
  public:
    static constexpr DWORD kMicrophoneLine = 1;
    static constexpr DWORD kAnalogLine = 2;
    static constexpr DWORD kPlaybackMixLine = 3;

    static std::vector<SourceLine> Lines(const std::vector<SourceFacts>& sources,
                                         const std::string& defaultSource,
                                         const std::string& defaultSink,
                                         const InputChoice& choice = InputChoice::Playback());
    // True when the choice is the microphone and the server has no source
    // but monitors.
    static bool MicrophoneMissing(const std::vector<SourceFacts>& sources,
                                  const InputChoice& choice);
    // True when `choice` names a source the server does not have.
    static bool NamedSourceMissing(const std::vector<SourceFacts>& sources,
                                   const InputChoice& choice);
};
