// What the second fuzz target does with one input: its bytes are not a file
// but the makings of one, so that the decoders' paths past the header are
// reached (a mutated FLAC or Ogg file almost never passes its checksums):
//
//   byte 0     the kind, an index into kKinds (FLAC, Ogg Vorbis and Opus,
//              MP3, ALAC, the ADPCMs, float WAV and other containers);
//   byte 1     the rate, an index into kRates, and in its top bit the
//              channels (one or two);
//   the rest   the samples, signed 16-bit little-endian, interleaved, at
//              most kMostFrames frames.
//
// libsndfile encodes them in memory (its virtual I/O), and the encoded file
// goes through AnalyseOneInput: read, converted, analysed and measured as
// tonescribe-analyse does it. A kind this libsndfile cannot write at that
// rate is written as 16-bit WAV instead. The unit tier replays the corpus
// through the same function. One thread.
#pragma once

#include <sndfile.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "AnalyseOneInput.h"

namespace encoded_input {

constexpr int kKinds[] = {
    SF_FORMAT_FLAC | SF_FORMAT_PCM_16,  SF_FORMAT_FLAC | SF_FORMAT_PCM_24,
    SF_FORMAT_FLAC | SF_FORMAT_PCM_S8,  SF_FORMAT_OGG | SF_FORMAT_VORBIS,
    SF_FORMAT_OGG | SF_FORMAT_OPUS,     SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III,
    SF_FORMAT_CAF | SF_FORMAT_ALAC_16,  SF_FORMAT_WAV | SF_FORMAT_IMA_ADPCM,
    SF_FORMAT_WAV | SF_FORMAT_MS_ADPCM, SF_FORMAT_WAV | SF_FORMAT_GSM610,
    SF_FORMAT_WAV | SF_FORMAT_FLOAT,    SF_FORMAT_W64 | SF_FORMAT_DOUBLE,
    SF_FORMAT_AIFF | SF_FORMAT_PCM_24,  SF_FORMAT_AU | SF_FORMAT_ULAW,
    SF_FORMAT_RF64 | SF_FORMAT_PCM_32,  SF_FORMAT_WAV | SF_FORMAT_G721_32,
};
constexpr int kRates[] = {8000, 11025, 16000, 22050, 32000, 44100, 48000, 96000, 192000};
constexpr std::size_t kMostFrames = 8192;

// A growing file in memory, for libsndfile's virtual I/O.
struct MemoryFile {
    std::vector<std::uint8_t> bytes;
    sf_count_t at = 0;

    static MemoryFile& Of(void* self) { return *static_cast<MemoryFile*>(self); }
    static sf_count_t Length(void* self) { return static_cast<sf_count_t>(Of(self).bytes.size()); }
    static sf_count_t Seek(sf_count_t offset, int whence, void* self) {
        MemoryFile& f = Of(self);
        const sf_count_t from = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? f.at : Length(self);
        f.at = std::max<sf_count_t>(0, from + offset);
        return f.at;
    }
    static sf_count_t Read(void* into, sf_count_t count, void* self) {
        MemoryFile& f = Of(self);
        const sf_count_t n = std::clamp<sf_count_t>(Length(self) - f.at, 0, count);
        if (n > 0) {
            std::memcpy(into, f.bytes.data() + f.at, static_cast<std::size_t>(n));
        }
        f.at += n;
        return n;
    }
    static sf_count_t Write(const void* from, sf_count_t count, void* self) {
        MemoryFile& f = Of(self);
        const auto end = static_cast<std::size_t>(f.at + count);
        if (f.bytes.size() < end) {
            f.bytes.resize(end);
        }
        std::memcpy(f.bytes.data() + f.at, from, static_cast<std::size_t>(count));
        f.at += count;
        return count;
    }
    static sf_count_t Tell(void* self) { return Of(self).at; }
};

// The file the input describes; empty when it describes none.
inline std::vector<std::uint8_t> Encode(const std::uint8_t* data, std::size_t size) {
    if (size < 2) {
        return {};
    }
    SF_INFO info{};
    info.format = kKinds[data[0] % std::size(kKinds)];
    info.samplerate = kRates[(data[1] & 0x7f) % std::size(kRates)];
    info.channels = (data[1] & 0x80) != 0 ? 2 : 1;
    // libsndfile's MP3 encoder does not free its LAME handle when LAME refuses
    // the rate (above 48 kHz), and a leak is not what this target looks for.
    const bool mp3_refused =
        (info.format & SF_FORMAT_TYPEMASK) == SF_FORMAT_MPEG && info.samplerate > 48000;
    if (mp3_refused || sf_format_check(&info) == 0) {
        info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    }
    const std::size_t frames =
        std::min(kMostFrames, (size - 2) / (2 * static_cast<std::size_t>(info.channels)));
    std::vector<short> samples(frames * static_cast<std::size_t>(info.channels));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = static_cast<short>(data[2 + 2 * i] | (data[3 + 2 * i] << 8));
    }
    SF_VIRTUAL_IO io{&MemoryFile::Length, &MemoryFile::Seek, &MemoryFile::Read, &MemoryFile::Write,
                     &MemoryFile::Tell};
    MemoryFile file;
    SNDFILE* out = sf_open_virtual(&io, SFM_WRITE, &info, &file);
    if (out == nullptr) {
        return {};  // a kind it lists but cannot write here (Opus at 44.1 kHz)
    }
    sf_writef_short(out, samples.data(), static_cast<sf_count_t>(frames));
    sf_close(out);
    return std::move(file.bytes);
}

}  // namespace encoded_input

inline int AnalyseEncodedInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::uint8_t> file = encoded_input::Encode(data, size);
    return file.empty() ? 0 : AnalyseOneInput(file.data(), file.size());
}
