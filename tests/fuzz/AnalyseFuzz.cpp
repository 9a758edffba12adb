// libFuzzer target: the analyser's reading, conversion and measures over any
// bytes. Built by the fuzz preset (clang); its corpus is tests/fuzz/corpus.
#include <cstddef>
#include <cstdint>

#include "AnalyseOneInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    AnalyseOneInput(data, size);
    return 0;
}
