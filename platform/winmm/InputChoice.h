// InputChoice — what the user wants Tonescribe to record, and the inputs a
// sound server offers to choose from.
//
// The choice decides which sources the recording mixer presents; the
// selection of the recording line then runs unchanged over them:
//   Playback    "What the computer plays": the playback-mix line is the
//               default sink's monitor (the default).
//   Microphone  the default source that is not a monitor, presented as the
//               analogue input, with no playback mix.
//   Named       that source (by its server name), presented the same way.
// Its text form, as stored in the settings and given to --input, is
// "playback", "microphone" or the source's name. Plain data; any thread.
#pragma once

#include <string>

struct InputChoice {
    enum class Kind { Playback, Microphone, Named };

    Kind kind = Kind::Playback;
    std::string name;  // Named: the source's name on the sound server

    static InputChoice Playback() { return {}; }
    static InputChoice Microphone() { return {Kind::Microphone, {}}; }
    static InputChoice Named(std::string source) { return {Kind::Named, std::move(source)}; }
    // "playback" and "microphone" are the two kinds; any other non-empty
    // text names a source; empty text is the default, playback.
    static InputChoice FromText(const std::string& text);
    std::string ToText() const;

    bool operator==(const InputChoice&) const = default;
};

// One source a sound server offers: its name and the description its
// settings show.
struct InputDevice {
    std::string name;
    std::string description;

    bool operator==(const InputDevice&) const = default;
};
