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

#include <string>
#include <vector>

namespace audio {

class RecordingFile {
  public:
    static constexpr int kMostSeconds = 30 * 60;

    // The file's samples into `samples`; false, with `error` the reader's
    // words in the user's language ("no such file", "is not an audio file
    // libsndfile can read", "contains no audio samples", "is longer than 30
    // minutes"), and `samples` empty.
    static bool Read(const std::string& path, std::vector<short>& samples, std::string& error);
};

}  // namespace audio
