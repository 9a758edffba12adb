// The fuzz targets' corpora, replayed: every input the fuzzers kept (headers
// that claim odd rates, channels or lengths; broken files; the makings of
// files in every kind libsndfile encodes) is read and measured without a
// fault, here under every build's sanitizers.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "AnalyseEncodedInput.h"
#include "AnalyseOneInput.h"

namespace fs = std::filesystem;

namespace {

std::vector<char> Bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The hand-made seeds, and the inputs long runs kept because they reached
// code nothing else did (kept-corpus: a libFuzzer merge).
TEST(FuzzCorpus, EveryInputIsReadAndMeasuredWithoutAFault) {
    for (const char* folder : {TONESCRIBE_FUZZ_CORPUS, TONESCRIBE_KEPT_CORPUS}) {
        int inputs = 0;
        for (const auto& entry : fs::directory_iterator(folder)) {
            SCOPED_TRACE(entry.path().filename().string());
            const std::vector<char> bytes = Bytes(entry.path());
            AnalyseOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
            ++inputs;
        }
        EXPECT_GT(inputs, 0) << folder;
    }
}

// What the encoded target makes of `data`, as libsndfile reads it back;
// format 0 (and a failure) where it reads nothing.
SF_INFO EncodedAs(const std::uint8_t* data, std::size_t size) {
    encoded_input::MemoryFile file{encoded_input::Encode(data, size)};
    SF_VIRTUAL_IO io{&encoded_input::MemoryFile::Length, &encoded_input::MemoryFile::Seek,
                     &encoded_input::MemoryFile::Read, &encoded_input::MemoryFile::Write,
                     &encoded_input::MemoryFile::Tell};
    SF_INFO info{};
    SNDFILE* in = sf_open_virtual(&io, SFM_READ, &info, &file);
    EXPECT_NE(in, nullptr) << sf_strerror(nullptr);
    if (in == nullptr) {
        return SF_INFO{};
    }
    sf_close(in);
    return info;
}

// The encoded target's seeds hold a tone in every kind: each must come back
// through its encoder and decoder as a whole buffer at least, or the fuzzer
// would be exploring the WAV fallback (or nothing) instead.
TEST(FuzzCorpus, EveryEncodedSeedIsDecodedAndMeasured) {
    int inputs = 0;
    for (const auto& entry : fs::directory_iterator(TONESCRIBE_ENCODED_CORPUS)) {
        SCOPED_TRACE(entry.path().filename().string());
        const std::vector<char> bytes = Bytes(entry.path());
        const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
        const SF_INFO info = EncodedAs(data, bytes.size());
        EXPECT_EQ(info.format, encoded_input::kKinds[data[0] % std::size(encoded_input::kKinds)])
            << "written as another kind";
        EXPECT_GE(AnalyseEncodedInput(data, bytes.size()), 1);
        ++inputs;
    }
    EXPECT_GT(inputs, 0);
}

// LAME takes MP3 up to 48 kHz; asked for more, libsndfile's encoder fails
// and leaks its LAME handle (the AddressSanitizer tree would fail here). The
// target writes such an input as WAV instead, and still reads it.
TEST(FuzzCorpus, AnMp3AtARateLameRefusesIsWrittenAsWave) {
    const std::uint8_t mp3 = 5;            // kKinds[5]: MPEG layer III
    const std::uint8_t stereo192k = 0xb5;  // rate index 53 % 9 = 8 (192 kHz), stereo
    ASSERT_EQ(encoded_input::kKinds[mp3], SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III);
    std::vector<std::uint8_t> input{mp3, stereo192k};
    for (int i = 0; i < 2 * 8192; ++i) {
        const auto sample = static_cast<std::int16_t>(8000.0 * std::sin(i * 0.05));
        input.push_back(static_cast<std::uint8_t>(sample & 0xff));
        input.push_back(static_cast<std::uint8_t>((sample >> 8) & 0xff));
    }
    const SF_INFO info = EncodedAs(input.data(), input.size());
    EXPECT_EQ(info.format, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    EXPECT_EQ(info.samplerate, 192000);
    // 43 ms: read and converted, too short to measure.
    AnalyseEncodedInput(input.data(), input.size());
}

}  // namespace
