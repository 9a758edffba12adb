// AudioFileReader — turns any file libsndfile can read into the sample stream
// the capture would deliver: mono, 44100 samples per second, signed 16-bit.
//
// Conversion, in this order:
//   1. frames are read as doubles normalised to [-1, 1) (16-bit s becomes
//      s / 32768, unsigned 8-bit u becomes (u - 128) / 128);
//   2. the channels of a frame are summed in order and divided by their count;
//   3. a rate other than 44100 Hz is converted with libsoxr at its high
//      quality (SOXR_HQ: 20-bit precision, linear phase), in doubles, block
//      by block as the file is read;
//   4. each value is multiplied by 32768, rounded half away from zero and
//      clipped to -32768..32767 (NaN becomes 0).
// A 16-bit mono 44100 Hz file therefore yields its samples unchanged, and
// is read as they are, without the round trip through doubles.
//
// The file is opened read-only and never written. "-" reads standard input,
// and a named pipe is read as it is written (what libsndfile can read without
// seeking: WAV, AIFF, AU, W64, Ogg, MP3, not FLAC); a pipe that nobody writes
// into yet is waited on,
// with one line on stderr after a second. Not thread-safe; one reader per
// thread.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

class AudioFileReader {
  public:
    // The rates read, in Hz: from a telephone's lowest to the highest any
    // converter or interface offers. Others are refused (a broken or hostile
    // header, not a recording).
    static constexpr int kLowestRate = 1000;
    static constexpr int kHighestRate = 768000;

    // Receives consecutive runs of converted samples, in file order; returns
    // false to stop the reading (its own output failed).
    using Sink = std::function<bool(const short* samples, int count)>;
    // Told after each block: frames read so far, of how many (0 or less when
    // unknown, as from a pipe), at what rate.
    using Progress = std::function<void(long long read, long long total, int rate)>;

    // What the file is, as its header says.
    struct Format {
        int rate = 0;  // Hz
        int channels = 0;
        long long frames = 0;  // 0 or less when unknown (a pipe)
    };

    // Streams the converted samples of `path` to `sink`. Returns true on
    // success. On failure returns false and sets `error` to one line naming
    // the cause (missing, unreadable, not audio, empty, a rate out of range,
    // conversion failed);
    // the sink may already have received part of the file. A sink that stops
    // the reading makes it return false at once with `error` left as it was.
    // The file is read in blocks and never held whole: memory does not grow
    // with its length. `format`, when given, is filled in before the first
    // samples reach the sink.
    static bool Read(const std::string& path, const Sink& sink, std::string& error,
                     const Progress& progress = {}, Format* format = nullptr);

    // The rounding and clipping of step 4, for one normalised value: half
    // away from zero, as std::round, NaN as 0.
    static short ToSample16(double normalised);
    // The same for `count` values into `samples`, vectorised (one library
    // call a sample was a tenth of the analyser's time).
    static void ToSamples16(const double* normalised, std::size_t count, short* samples);
};
