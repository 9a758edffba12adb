/*
 * Goes over the sources twice: the first pass looks for the server's defaults, the second fills
 * the gaps from sources that are not monitors. The picks point into the caller's vector, and their
 * names are copied into the result before it is returned.
 */
#include "platform/winmm/pulse/PulseMixerPolicy.h"

std::vector<PulseSourceLine> PulseMixerPolicy::Lines(const std::vector<PulseSourceFacts>& sources,
                                                     const std::string& defaultSource,
                                                     const std::string& defaultSink) {
    const PulseSourceFacts* microphone = nullptr;
    const PulseSourceFacts* analog = nullptr;
    const PulseSourceFacts* playbackMix = nullptr;
    for (const PulseSourceFacts& s : sources) {
        const bool monitor = !s.monitorOfSink.empty();
        if (!monitor && s.name == defaultSource) {
            microphone = &s;
        }
        if (monitor && !defaultSink.empty() && s.monitorOfSink == defaultSink &&
            playbackMix == nullptr) {
            playbackMix = &s;
        }
    }
    // Must follow the whole first pass, or a source listed before the default would take the
    // microphone line. One source may fill two lines: with no usable default and a line input
    // listed first, both picks are that source.
    for (const PulseSourceFacts& s : sources) {
        if (!s.monitorOfSink.empty()) {
            continue;
        }
        if (microphone == nullptr) {
            microphone = &s;
        }
        if (s.lineInput && analog == nullptr) {
            analog = &s;
        }
    }
    std::vector<PulseSourceLine> lines;
    if (microphone != nullptr) {
        lines.push_back(
            {kMicrophoneLine, MIXERLINE_COMPONENTTYPE_SRC_MICROPHONE, microphone->name});
    }
    if (analog != nullptr) {
        lines.push_back({kAnalogLine, MIXERLINE_COMPONENTTYPE_SRC_ANALOG, analog->name});
    }
    if (playbackMix != nullptr) {
        lines.push_back({kPlaybackMixLine, MIXERLINE_COMPONENTTYPE_SRC_WAVEOUT, playbackMix->name});
    }
    return lines;
}
