#include "audio/RecordingFile.h"

#include "audio/file/AudioFileReader.h"
#include "platform/base/Files.h"
#include "platform/nls/Nls.h"

namespace audio {

bool RecordingFile::Read(const std::string& path, std::vector<short>& samples, std::string& error) {
    samples.clear();
    std::string reason;
    if (Files::KindWhenOpened(path, reason) == Files::Kind::Pipe) {
        error = Nls::Text("RecordingFile", "is a pipe, not a recording");
        return false;
    }
    constexpr std::size_t kMost = static_cast<std::size_t>(kMostSeconds) * 44100;
    bool tooLong = false;
    const bool read = AudioFileReader::Read(
        path,
        [&](const short* s, int count) {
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
    if (!read || tooLong) {
        samples.clear();
        samples.shrink_to_fit();
        return false;
    }
    return true;
}

}  // namespace audio
