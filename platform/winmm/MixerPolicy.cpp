/*
 * Turns a snapshot of the sources and the two default names into at most three mixer lines. Lines
 * first finds a microphone, a line input and a playback monitor without regard to the choice; the
 * choice may then replace the analogue candidate and drop the playback one, and what is left is
 * emitted in fixed order. The two Missing checks tell a caller that a choice cannot be met as
 * asked. Nothing is kept between calls.
 */
#include "platform/winmm/MixerPolicy.h"

namespace {

// The result points into `sources`, so it holds only while that vector is unchanged. The first of
// equal names wins.
const SourceFacts* Find(const std::vector<SourceFacts>& sources, const std::string& name) {
    for (const SourceFacts& s : sources) {
        if (s.name == name) {
            return &s;
        }
    }
    return nullptr;
}

}  // namespace

bool MixerPolicy::NamedSourceMissing(const std::vector<SourceFacts>& sources,
                                     const InputChoice& choice) {
    return choice.kind == InputChoice::Kind::Named && Find(sources, choice.name) == nullptr;
}

bool MixerPolicy::MicrophoneMissing(const std::vector<SourceFacts>& sources,
                                    const InputChoice& choice) {
    if (choice.kind != InputChoice::Kind::Microphone) {
        return false;
    }
    for (const SourceFacts& s : sources) {
        if (s.monitorOfSink.empty()) {
            return false;
        }
    }
    return true;
}

std::vector<SourceLine> MixerPolicy::Lines(const std::vector<SourceFacts>& sources,
                                           const std::string& defaultSource,
                                           const std::string& defaultSink,
                                           const InputChoice& choice) {
    const SourceFacts* microphone = nullptr;
    const SourceFacts* lineInput = nullptr;
    const SourceFacts* playbackMix = nullptr;
    for (const SourceFacts& s : sources) {
        const bool monitor = !s.monitorOfSink.empty();
        if (!monitor && s.name == defaultSource) {
            microphone = &s;
        }
        if (monitor && !defaultSink.empty() && s.monitorOfSink == defaultSink &&
            playbackMix == nullptr) {
            playbackMix = &s;
        }
    }
    // Runs after the default has been looked for in the whole list, so the first other input is
    // taken only when the default is absent or a monitor.
    for (const SourceFacts& s : sources) {
        if (!s.monitorOfSink.empty()) {
            continue;
        }
        if (microphone == nullptr) {
            microphone = &s;
        }
        if (s.lineInput && lineInput == nullptr) {
            lineInput = &s;
        }
    }

    const SourceFacts* analog = lineInput;
    switch (choice.kind) {
        case InputChoice::Kind::Playback:
            break;
        case InputChoice::Kind::Microphone:
            // No microphone at all: the default input, whatever it is.
            analog = microphone != nullptr ? microphone : Find(sources, defaultSource);
            playbackMix = nullptr;
            break;
        case InputChoice::Kind::Named:
            analog = Find(sources, choice.name);
            if (analog == nullptr) {
                analog = Find(sources, defaultSource);
            }
            // Cleared even when the name was not found: the fallback is the default source, with
            // no playback-mix line beside it.
            playbackMix = nullptr;
            break;
    }

    // With default source b, default sink s, and sources a (monitor of s), b and c (line input),
    // Playback yields b, c, a and Microphone yields b, b: one source may stand on two lines.
    std::vector<SourceLine> lines;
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
