// What the fuzz target does with one input, and what the unit tier replays
// over the corpus: the bytes as a file (in memory, never on disk), read,
// converted, analysed and measured as tonescribe-analyse does with any file
// (its FramePrinter, printing nothing). Returns the buffers analysed, the
// last short one included. One thread.
#pragma once

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "audio/file/AudioFileReader.h"
#include "tools/analyse/FramePrinter.h"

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
    // One printer for every input, restarted: making one (its analysis and
    // estimator, some 600 KiB) was most of the fuzzer's time.
    static FramePrinter printer(nullptr, nullptr, PictureChoice());
    printer.Restart();
    long long taken = 0;
    std::string error;
    // Enough after the first full buffer: an input is about its header and
    // first blocks, and every buffer after is analysed by the same code (the
    // read-outs' memory from buffer to buffer is the unit tests'). Half the
    // time of two buffers a run.
    const bool read = AudioFileReader::Read(
        "/proc/self/fd/" + std::to_string(fd),
        [&](const short* samples, int count) {
            taken += count;
            return printer.Add(samples, count) && taken < 1LL * analysis::kMaxSamples;
        },
        error);
    if (read) {
        printer.Flush();
    }
    close(fd);
    return printer.Summary().frames;
}
