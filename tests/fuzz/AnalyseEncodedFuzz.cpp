// libFuzzer target: files made from the fuzzer's bytes by libsndfile's own
// encoders (see AnalyseEncodedInput.h), so that what lies past a FLAC, Ogg
// or MP3 header is decoded, converted and measured. Built by the fuzz preset
// (clang); its corpus is tests/fuzz/encoded-corpus.
#include <cstddef>
#include <cstdint>

#include "AnalyseEncodedInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    AnalyseEncodedInput(data, size);
    return 0;
}
