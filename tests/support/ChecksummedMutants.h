// Mutations of FLAC and Ogg files that keep their checksums right, so that
// a decoder takes the damaged data in rather than refusing it at the first
// check: a byte flipped in an Ogg page is followed by the page's CRC-32
// made again; one in a FLAC frame's subframes by the frame's CRC-16 (the
// header, with its CRC-8, is left alone, so that the frame is still found).
// Mutations flip bits as zzuf does, each byte with the given probability.
// Plain functions; any thread.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

namespace mutants {

using Bytes = std::vector<unsigned char>;

// Ogg's CRC-32: polynomial 0x04C11DB7, no reflection, initial 0.
inline uint32_t OggCrc(const unsigned char* data, std::size_t size) {
    uint32_t crc = 0;
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= static_cast<uint32_t>(data[i]) << 24;
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc & 0x80000000u) != 0 ? (crc << 1) ^ 0x04C11DB7u : crc << 1;
        }
    }
    return crc;
}

// FLAC's frame header CRC-8 (polynomial 0x07) and frame CRC-16 (0x8005).
inline uint8_t FlacCrc8(const unsigned char* data, std::size_t size) {
    uint8_t crc = 0;
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        for (int bit = 0; bit < 8; ++bit) {
            crc = static_cast<uint8_t>((crc & 0x80) != 0 ? (crc << 1) ^ 0x07 : crc << 1);
        }
    }
    return crc;
}

inline uint16_t FlacCrc16(const unsigned char* data, std::size_t size) {
    uint16_t crc = 0;
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= static_cast<uint16_t>(data[i] << 8);
        for (int bit = 0; bit < 8; ++bit) {
            crc = static_cast<uint16_t>((crc & 0x8000) != 0 ? (crc << 1) ^ 0x8005 : crc << 1);
        }
    }
    return crc;
}

// Flips bits of data[from, to) with probability `ratio` a byte.
inline void Flip(Bytes& data, std::size_t from, std::size_t to, double ratio,
                 std::mt19937& random) {
    std::bernoulli_distribution hit(ratio);
    std::uniform_int_distribution<int> bit(0, 7);
    for (std::size_t i = from; i < to && i < data.size(); ++i) {
        if (hit(random)) {
            data[i] = static_cast<unsigned char>(data[i] ^ (1u << bit(random)));
        }
    }
}

// The Ogg pages of `file`: where each starts and how long it is.
struct Span {
    std::size_t at = 0;
    std::size_t size = 0;
};
inline std::vector<Span> OggPages(const Bytes& file) {
    std::vector<Span> pages;
    std::size_t at = 0;
    while (at + 27 <= file.size() && file[at] == 'O' && file[at + 1] == 'g' &&
           file[at + 2] == 'g' && file[at + 3] == 'S') {
        const std::size_t segments = file[at + 26];
        if (at + 27 + segments > file.size()) {
            break;
        }
        std::size_t body = 0;
        for (std::size_t s = 0; s < segments; ++s) {
            body += file[at + 27 + s];
        }
        const std::size_t size = 27 + segments + body;
        if (at + size > file.size()) {
            break;
        }
        pages.push_back({at, size});
        at += size;
    }
    return pages;
}

// `count` of `spans`, chosen at random (all when there are no more).
inline std::vector<Span> Some(const std::vector<Span>& spans, int count, std::mt19937& random) {
    std::vector<Span> chosen = spans;
    std::shuffle(chosen.begin(), chosen.end(), random);
    chosen.resize(std::min(chosen.size(), static_cast<std::size_t>(count)));
    return chosen;
}

// Flips bits in the bodies of `pages` Ogg pages chosen at random (the
// headers' pages among them) and makes their CRCs again.
inline Bytes MutateOgg(Bytes file, int pages, double ratio, std::mt19937& random) {
    for (const Span& page : Some(OggPages(file), pages, random)) {
        const std::size_t body = page.at + 27 + file[page.at + 26];
        Flip(file, body, page.at + page.size, ratio, random);
        for (int i = 0; i < 4; ++i) {
            file[page.at + 22 + static_cast<std::size_t>(i)] = 0;
        }
        const uint32_t crc = OggCrc(file.data() + page.at, page.size);
        for (int i = 0; i < 4; ++i) {
            file[page.at + 22 + static_cast<std::size_t>(i)] =
                static_cast<unsigned char>(crc >> (8 * i));
        }
    }
    return file;
}

// The length of the FLAC frame header starting at `at`, its CRC-8 included,
// when one that checks starts there; 0 otherwise.
inline std::size_t FlacHeaderAt(const Bytes& f, std::size_t at) {
    if (at + 6 > f.size() || f[at] != 0xFF || (f[at + 1] & 0xFE) != 0xF8) {
        return 0;
    }
    const int blockCode = f[at + 2] >> 4;
    const int rateCode = f[at + 2] & 0x0F;
    std::size_t n = at + 4;
    // The frame or sample number, UTF-8 coded: 1 to 7 bytes.
    const unsigned char lead = f[n];
    int extra = 0;
    if ((lead & 0x80) == 0) {
        extra = 0;
    } else if ((lead & 0xE0) == 0xC0) {
        extra = 1;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
    } else if ((lead & 0xFC) == 0xF8) {
        extra = 4;
    } else if ((lead & 0xFE) == 0xFC) {
        extra = 5;
    } else if (lead == 0xFE) {
        extra = 6;
    } else {
        return 0;
    }
    n += 1 + static_cast<std::size_t>(extra);
    n += blockCode == 6 ? 1 : blockCode == 7 ? 2 : 0;
    n += rateCode == 12 ? 1 : (rateCode == 13 || rateCode == 14) ? 2 : 0;
    if (n >= f.size() || FlacCrc8(f.data() + at, n - at) != f[n]) {
        return 0;
    }
    return n + 1 - at;
}

// The frames of a FLAC file (each from its header to the end of its CRC-16),
// found by their headers after the metadata.
inline std::vector<Span> FlacFrames(const Bytes& file) {
    std::vector<std::size_t> starts;
    for (std::size_t at = 4; at + 6 <= file.size(); ++at) {
        if (FlacHeaderAt(file, at) != 0) {
            starts.push_back(at);
        }
    }
    starts.push_back(file.size());  // the last frame ends with the file
    const auto checks = [&file](std::size_t from, std::size_t to) {
        return to - from > 2 && FlacCrc16(file.data() + from, to - from - 2) ==
                                    static_cast<uint16_t>(file[to - 2] << 8 | file[to - 1]);
    };
    // A header's pattern can stand inside a frame: a frame ends at the first
    // later header whose start its CRC-16 checks against.
    std::vector<Span> frames;
    for (std::size_t k = 0; k + 1 < starts.size();) {
        std::size_t next = k + 1;
        while (next < starts.size() && !checks(starts[k], starts[next])) {
            ++next;
        }
        if (next == starts.size()) {
            ++k;  // no frame starts here
            continue;
        }
        frames.push_back({starts[k], starts[next] - starts[k]});
        k = next;
    }
    return frames;
}

// Flips bits in the subframes of `frames` FLAC frames chosen at random and
// makes their CRC-16s again.
inline Bytes MutateFlac(Bytes file, int frames, double ratio, std::mt19937& random) {
    for (const Span& frame : Some(FlacFrames(file), frames, random)) {
        const std::size_t header = FlacHeaderAt(file, frame.at);
        const std::size_t end = frame.at + frame.size - 2;
        Flip(file, frame.at + header, end, ratio, random);
        const uint16_t crc = FlacCrc16(file.data() + frame.at, end - frame.at);
        file[end] = static_cast<unsigned char>(crc >> 8);
        file[end + 1] = static_cast<unsigned char>(crc & 0xFF);
    }
    return file;
}

}  // namespace mutants
