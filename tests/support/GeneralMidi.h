// Standard MIDI Files of General MIDI notes and melodies, for fluidsynth to
// render with the test soundfont: the tests that need a real instrument's
// sound.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace testmidi {

namespace detail {

inline std::string Length(std::uint32_t n) {
    std::string b(1, static_cast<char>(n & 0x7f));
    for (n >>= 7; n != 0; n >>= 7) {
        b.insert(b.begin(), static_cast<char>(0x80 | (n & 0x7f)));
    }
    return b;
}

inline std::string Be32(std::uint32_t v) {
    return std::string{static_cast<char>(v >> 24), static_cast<char>(v >> 16),
                       static_cast<char>(v >> 8), static_cast<char>(v)};
}

// A format-0 file of one track, `ticksPerBeat` at 120 beats a minute.
inline std::string File(int ticksPerBeat, const std::string& track) {
    return std::string("MThd") + Be32(6) + std::string{0,
                                                       0,
                                                       0,
                                                       1,
                                                       static_cast<char>(ticksPerBeat >> 8),
                                                       static_cast<char>(ticksPerBeat & 0xff)} +
           "MTrk" + Be32(static_cast<std::uint32_t>(track.size())) + track;
}

}  // namespace detail

// Program `program` playing `note` at velocity 100 for `heldSeconds` from
// time 0 (96 ticks a beat at 120 beats a minute), then half a beat of rest.
inline std::string OneNote(int program, int note, double heldSeconds) {
    using detail::Length;
    const auto held = static_cast<std::uint32_t>(heldSeconds * 192);
    std::string track;
    track += Length(0) + std::string{'\xc0', static_cast<char>(program)};
    track += Length(0) + std::string{'\x90', static_cast<char>(note), 100};
    track += Length(held) + std::string{'\x80', static_cast<char>(note), 0};
    track += Length(96) + std::string{'\xff', '\x2f', 0};
    return detail::File(96, track);
}

struct Played {
    int note;        // MIDI number
    double seconds;  // from its start to the next note's
};

struct Playing {
    // A vibrato by pitch bend (the default bend range, two semitones), a
    // sine of this depth either way and rate, from the first note on.
    double vibratoCents = 0.0;
    double vibratoHz = 5.5;
    // Each note's key still down this long after the next one starts (a
    // legato's overlap, on an instrument that keeps sounding both; not
    // before the same note struck again); 0: the key is up as the next goes
    // down.
    double overlapSeconds = 0.0;
};

// Program `program` playing `notes` in turn from time 0 at velocity 100,
// then half a second of rest. 960 ticks a second.
inline std::string Melody(int program, const std::vector<Played>& notes, Playing how = {}) {
    constexpr double kTicksPerSecond = 960.0;                   // 480 a beat at 120 beats a minute
    std::vector<std::pair<std::uint32_t, std::string>> events;  // tick, bytes
    const auto at = [](double seconds) {
        return static_cast<std::uint32_t>(std::lround(seconds * kTicksPerSecond));
    };
    events.emplace_back(0, std::string{'\xc0', static_cast<char>(program)});
    double start = 0.0;
    for (std::size_t i = 0; i < notes.size(); ++i) {
        const auto key = static_cast<char>(notes[i].note);
        // Held into the next note, but not into the same key struck again:
        // its release would end the new note.
        const bool into = i + 1 < notes.size() && notes[i + 1].note != notes[i].note;
        const double end = start + notes[i].seconds + (into ? how.overlapSeconds : 0.0);
        events.emplace_back(at(start), std::string{'\x90', key, 100});
        events.emplace_back(at(end), std::string{'\x80', key, 0});
        start += notes[i].seconds;
    }
    if (how.vibratoCents != 0.0) {
        for (double t = 0.0; t < start; t += 0.005) {
            const double cents = how.vibratoCents * std::sin(2 * M_PI * how.vibratoHz * t);
            const int bend =
                std::clamp(static_cast<int>(std::lround(8192 + cents / 200 * 8192)), 0, 16383);
            events.emplace_back(at(t), std::string{'\xe0', static_cast<char>(bend & 0x7f),
                                                   static_cast<char>(bend >> 7)});
        }
    }
    // In time; at one tick a key goes up before the next goes down.
    using Event = std::pair<std::uint32_t, std::string>;
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
        const bool aUp = a.second[0] == '\x80', bUp = b.second[0] == '\x80';
        return a.first != b.first ? a.first < b.first : aUp && !bUp;
    });
    std::string track;
    std::uint32_t last = 0;
    for (const auto& [tick, bytes] : events) {
        track += detail::Length(tick - last) + bytes;
        last = tick;
    }
    track += detail::Length(at(start + 0.5) - last) + std::string{'\xff', '\x2f', 0};
    return detail::File(480, track);
}

}  // namespace testmidi
