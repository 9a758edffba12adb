/*
 * Collects the blocks the file reader passes to a callback, then sorts the result into whole, cut
 * or failed by whether the reader finished, the length limit stopped it, or enough samples came
 * before a failure.
 */
#include "audio/RecordingFile.h"

#include "audio/file/AudioFileReader.h"
#include "platform/base/Files.h"
#include "platform/nls/Nls.h"

namespace audio {

RecordingFile::Outcome RecordingFile::Read(const std::string& path, std::vector<short>& samples,
                                           std::string& error) {
    samples.clear();
    std::string reason;
    if (Files::KindWhenOpened(path, reason) == Files::Kind::Pipe) {
        error = Nls::Text("RecordingFile", "is a pipe, not a recording");
        return Outcome::kFailed;
    }
    // 1800 s * 44100 = 79,380,000 samples, about 151 MiB.
    constexpr std::size_t kMost = static_cast<std::size_t>(kMostSeconds) * 44100;
    bool tooLong = false;
    const bool read = AudioFileReader::Read(
        path,
        [&](const short* s, int count) {
            // Checked before the insert, so samples never grows past kMost; a block that ends
            // exactly on it is still taken.
            if (samples.size() + static_cast<std::size_t>(count) > kMost) {
                tooLong = true;
                return false;
            }
            samples.insert(samples.end(), s, s + count);
            return true;
        },
        error);
    if (tooLong) {
        error = Nls::Fill(Nls::Text("RecordingFile", "is longer than %1 minutes"),
                          {std::to_string(kMostSeconds / 60)});
    }
    if (read) {
        return Outcome::kWhole;
    }
    // The reader checks the whole file before its first sample: samples
    // before a failure are a file damaged part way.
    if (!tooLong && samples.size() >= kLeastCut) {
        return Outcome::kCut;
    }
    samples.clear();
    // clear alone keeps the capacity, which can be many megabytes after a long file.
    samples.shrink_to_fit();
    return Outcome::kFailed;
}

}  // namespace audio
