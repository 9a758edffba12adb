// A sound as a WAV file, as the tests hand one to the window or the
// analyser: 16-bit mono at 44100 Hz, little-endian whatever the machine.
#pragma once

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace wavfile {

inline void WriteMono16(const std::string& path, const std::vector<short>& samples) {
    const auto le = [](std::uint32_t v, int bytes) {
        std::string b;
        for (int i = 0; i < bytes; ++i) {
            b += static_cast<char>((v >> (8 * i)) & 0xff);
        }
        return b;
    };
    const auto n = static_cast<std::uint32_t>(samples.size());
    std::string data;
    data.reserve(2 * samples.size());
    for (const short v : samples) {
        data += le(static_cast<std::uint16_t>(v), 2);
    }
    std::ofstream(path, std::ios::binary)
        << "RIFF" + le(36 + 2 * n, 4) + "WAVEfmt " + le(16, 4) + le(1, 2) + le(1, 2) +
               le(44100, 4) + le(88200, 4) + le(2, 2) + le(16, 2) + "data" + le(2 * n, 4) + data;
}

}  // namespace wavfile
