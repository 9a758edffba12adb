// RecordingFile — a sound file read whole into the samples the capture
// would deliver (mono, 44100 Hz, signed 16-bit: audio/file/AudioFileReader,
// the analyser's own reader), for playing it through the window.
//
// At most kMostSeconds are read: a lesson's examples are minutes long, and
// the samples are held in memory (5 MiB a minute). Only a regular file is
// read (a pipe would hold the window until someone wrote into it). The
// reading takes what decoding and rate conversion take (a second or so for
// ten minutes of FLAC on a classroom machine). Not thread-safe; one reader
// per thread.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace audio {

class RecordingFile {
  public:
    static constexpr int kMostSeconds = 30 * 60;
    // Less than a window's buffer of sound before a failure is nothing to play.
    static constexpr std::size_t kLeastCut = 4096;

    enum class Outcome {
        kWhole,   // every sample
        kCut,     // the samples before the file failed part way; `error` says why
        kFailed,  // none; `error` says why
    };

    // The file's samples into `samples`, with `error` the reader's words in
    // the user's language where it fails ("no such file", "is not an audio
    // file libsndfile can read", "contains no audio samples", "cannot be
    // read to the end (...)", "is longer than 30 minutes"). A file damaged
    // after its first kLeastCut samples is kCut: what came before plays.
    static Outcome Read(const std::string& path, std::vector<short>& samples, std::string& error);
};

}  // namespace audio
