// What the fuzz target does with one input, and what the unit tier replays
// over the corpus: the bytes as a file (in memory, never on disk), read and
// converted as tonescribe-analyse reads any file, and every full buffer
// analysed and measured as it measures one. Returns the buffers measured.
// One thread.
#pragma once

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "analysis/BufferAnalysis.h"
#include "tools/analyse/AudioFileReader.h"
#include "tools/analyse/FrameMeasures.h"
#include "tools/analyse/PitchEstimator.h"

inline int AnalyseOneInput(const std::uint8_t* data, std::size_t size) {
    const int fd = memfd_create("tonescribe-fuzz", MFD_CLOEXEC);
    if (fd < 0) {
        return 0;
    }
    std::size_t written = 0;
    while (written < size) {
        const ssize_t n = write(fd, data + written, size - written);
        if (n <= 0) {
            break;
        }
        written += static_cast<std::size_t>(n);
    }
    static PitchEstimator pitch;
    static analysis::BufferAnalysis spectrum;
    std::vector<short> buffer(analysis::kMaxSamples);
    int fill = 0, measured = 0;
    std::string error;
    AudioFileReader::Read(
        "/proc/self/fd/" + std::to_string(fd),
        [&](const short* samples, int count) {
            while (count > 0) {
                const int take = std::min(count, analysis::kMaxSamples - fill);
                std::copy_n(samples, take, buffer.begin() + fill);
                fill += take;
                samples += take;
                count -= take;
                if (fill == analysis::kMaxSamples) {
                    spectrum.Compute(buffer.data(), fill);
                    FrameMeasures::Measure(buffer.data(), fill, spectrum.power, spectrum.bins,
                                           spectrum.binWidth, pitch);
                    fill = 0;
                    ++measured;
                }
            }
            return measured < 64;  // enough: an input is about its header and first blocks
        },
        error);
    close(fd);
    return measured;
}
