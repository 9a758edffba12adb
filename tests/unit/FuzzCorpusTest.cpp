// The fuzz target's corpus, replayed: every input the fuzzer kept (headers
// that claim odd rates, channels or lengths; broken files) is read and
// measured without a fault, here under every build's sanitizers.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "AnalyseOneInput.h"

namespace fs = std::filesystem;

TEST(FuzzCorpus, EveryInputIsReadAndMeasuredWithoutAFault) {
    int inputs = 0;
    for (const auto& entry : fs::directory_iterator(TONESCRIBE_FUZZ_CORPUS)) {
        SCOPED_TRACE(entry.path().filename().string());
        std::ifstream in(entry.path(), std::ios::binary);
        const std::vector<char> bytes((std::istreambuf_iterator<char>(in)),
                                      std::istreambuf_iterator<char>());
        AnalyseOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
        ++inputs;
    }
    EXPECT_GT(inputs, 0);
}
