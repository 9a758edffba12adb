// A Standard MIDI File of one General MIDI note, for fluidsynth to render
// with the test soundfont: the tests that need a real instrument's sound.
#pragma once

#include <cstdint>
#include <string>

namespace testmidi {

// Program `program` playing `note` at velocity 100 for `heldSeconds` from
// time 0 (96 ticks a beat at 120 beats a minute), then half a beat of rest.
inline std::string OneNote(int program, int note, double heldSeconds) {
    const auto length = [](std::uint32_t n) {
        std::string b(1, static_cast<char>(n & 0x7f));
        for (n >>= 7; n != 0; n >>= 7) {
            b.insert(b.begin(), static_cast<char>(0x80 | (n & 0x7f)));
        }
        return b;
    };
    const auto held = static_cast<std::uint32_t>(heldSeconds * 192);
    std::string track;
    track += length(0) + std::string{'\xc0', static_cast<char>(program)};
    track += length(0) + std::string{'\x90', static_cast<char>(note), 100};
    track += length(held) + std::string{'\x80', static_cast<char>(note), 0};
    track += length(96) + std::string{'\xff', '\x2f', 0};
    const auto be32 = [](std::uint32_t v) {
        return std::string{static_cast<char>(v >> 24), static_cast<char>(v >> 16),
                           static_cast<char>(v >> 8), static_cast<char>(v)};
    };
    return std::string("MThd") + be32(6) + std::string{0, 0, 0, 1, 0, 96} + "MTrk" +
           be32(static_cast<std::uint32_t>(track.size())) + track;
}

}  // namespace testmidi
