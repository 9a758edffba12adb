/*
 * Decodes an audio file or standard input with libsndfile and hands it to a sink as 16-bit mono at
 * 44100 Hz, in blocks of at most 4096 samples. OpenInput turns the path into a descriptor, and
 * Read averages the channels of each frame. Audio already at 44100 Hz reaches the sink while it is
 * being decoded, so an error may follow samples already delivered. Audio at another rate is held
 * whole in memory, converted in one call to libsamplerate and only then delivered.
 */
#include "tools/analyse/AudioFileReader.h"

#include <fcntl.h>
#include <poll.h>
#include <samplerate.h>
#include <sndfile.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace {

constexpr int kTargetRate = 44100;
constexpr sf_count_t kChunkFrames = 4096;

struct SndfileCloser {
    void operator()(SNDFILE* f) const { sf_close(f); }
};
using SndfilePtr = std::unique_ptr<SNDFILE, SndfileCloser>;

// Opens `path` for reading, "-" being standard input. A pipe is opened
// without blocking, then waited on (saying so on stderr after a second) until
// something writes into it. Fails with a reason in our words for what is no
// file: missing, a folder, a device or a socket.
int OpenInput(const std::string& path, std::string& why) {
    if (path == "-") {
        // A duplicate, because the descriptor returned here is closed along with the sound file;
        // standard input itself stays open.
        return ::dup(STDIN_FILENO);
    }
    struct stat info {};
    // stat follows links, so the target is what gets judged. This comes before the open because
    // opening a pipe or a device can block or have effects of its own.
    if (::stat(path.c_str(), &info) != 0) {
        why = errno == ENOENT ? "no such file"
                              : std::string("cannot be read: ") + std::strerror(errno);
        return -1;
    }
    if (S_ISDIR(info.st_mode)) {
        why = "is a directory, not an audio file";
        return -1;
    }
    if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode) || S_ISSOCK(info.st_mode)) {
        why = "is a device or socket, not an audio file";
        return -1;
    }
    const bool pipe = S_ISFIFO(info.st_mode);
    // A blocking open of a pipe would hang until a writer came, before the waiting message could
    // be printed.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | (pipe ? O_NONBLOCK : 0));
    if (fd < 0) {
        why = std::string("cannot be read: ") + std::strerror(errno);
        return -1;
    }
    if (pipe) {
        pollfd ready{fd, POLLIN, 0};
        // poll gives 0 only when the second runs out; the next poll then waits without limit.
        // Blocking mode is restored afterwards, as the decoder's reads must wait for data instead
        // of failing when the pipe is briefly empty.
        if (::poll(&ready, 1, 1000) == 0) {
            std::fprintf(
                stderr, "tonescribe-analyse: %s: a pipe: waiting for audio to be written into it\n",
                path.c_str());
            ::poll(&ready, 1, -1);
        }
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    }
    return fd;
}

// Asks the descriptor, not the path, so that standard input is covered too; that may be a socket,
// which OpenInput refuses by path. The answer only selects the wording of an error.
bool IsPipe(int fd) {
    struct stat info {};
    return ::fstat(fd, &info) == 0 && (S_ISFIFO(info.st_mode) || S_ISSOCK(info.st_mode));
}

}  // namespace

short AudioFileReader::ToSample16(double normalised) {
    // NaN would pass through the clamp, and casting it to short is undefined.
    if (std::isnan(normalised)) {
        return 0;
    }
    // Full scale is lopsided: -1.0 gives -32768, while 1.0 scales to 32768 and is clamped to
    // 32767. 0.5 gives 16384.
    const double scaled = std::round(normalised * 32768.0);
    return static_cast<short>(std::clamp(scaled, -32768.0, 32767.0));
}

bool AudioFileReader::Read(const std::string& path, const Sink& sink, std::string& error) {
    const int fd = OpenInput(path, error);
    if (fd < 0) {
        return false;
    }
    const bool pipe = IsPipe(fd);
    SF_INFO info{};
    // SF_TRUE passes ownership of the descriptor to libsndfile, so sf_close closes it and nothing
    // here does.
    SndfilePtr file(sf_open_fd(fd, SFM_READ, &info, SF_TRUE));
    if (!file) {
        // With no handle to ask, sf_strerror(nullptr) gives the reason for the failed open.
        error = std::string(pipe ? "not audio that can be read from a pipe (a pipe carries WAV, AU "
                                   "or raw formats only; "
                                 : "not an audio file that can be read (") +
                "libsndfile says: " + sf_strerror(nullptr) + ")";
        return false;
    }
    // Both values are divisors further down.
    if (info.channels <= 0 || info.samplerate <= 0) {
        error = "has no channels or no sample rate";
        return false;
    }

    const bool resample = info.samplerate != kTargetRate;
    std::vector<double> frames(static_cast<size_t>(kChunkFrames) * info.channels);
    std::vector<short> converted(kChunkFrames);
    std::vector<float> whole;  // mono file, kept only when it must be resampled
    sf_count_t total = 0;

    for (;;) {
        // Counts frames, not single values: a stereo chunk fills 8192 doubles. Zero means the end
        // or an error, which sf_error tells apart after the loop.
        const sf_count_t got = sf_readf_double(file.get(), frames.data(), kChunkFrames);
        if (got <= 0) {
            break;
        }
        total += got;
        for (sf_count_t f = 0; f < got; ++f) {
            double sum = 0.0;
            for (int c = 0; c < info.channels; ++c) {
                sum += frames[static_cast<size_t>(f * info.channels + c)];
            }
            // The mean, not the sum, keeps full-scale channels in range: 1.0 and 0.5 give 0.75.
            const double mono = sum / info.channels;
            if (resample) {
                whole.push_back(static_cast<float>(mono));
            } else {
                converted[static_cast<size_t>(f)] = ToSample16(mono);
            }
        }
        if (!resample) {
            sink(converted.data(), static_cast<int>(got));
        }
    }
    if (sf_error(file.get()) != SF_ERR_NO_ERROR) {
        error = std::string("cannot be read to the end (") + sf_strerror(file.get()) + ")";
        return false;
    }
    if (total == 0) {
        error = "contains no audio samples";
        return false;
    }
    if (!resample) {
        return true;
    }

    const double ratio = static_cast<double>(kTargetRate) / info.samplerate;
    if (!src_is_valid_ratio(ratio)) {
        error = "has a sample rate of " + std::to_string(info.samplerate) +
                " Hz, too far from 44100 Hz to convert";
        return false;
    }
    // Sized from the expected length plus 16 spare frames: 48000 frames at 48000 Hz have a ratio
    // of 0.91875 and get 44116.
    std::vector<float> out(static_cast<size_t>(std::ceil(whole.size() * ratio)) + 16);
    SRC_DATA data{};
    data.data_in = whole.data();
    data.input_frames = static_cast<long>(whole.size());
    data.data_out = out.data();
    data.output_frames = static_cast<long>(out.size());
    data.src_ratio = ratio;
    // The whole file goes through in one call, so no filter state has to be carried across blocks.
    if (const int rc = src_simple(&data, SRC_SINC_BEST_QUALITY, 1); rc != 0) {
        error = std::string("cannot be converted to 44100 Hz (") + src_strerror(rc) + ")";
        return false;
    }
    if (data.output_frames_gen <= 0) {
        error = "contains too few samples to convert to 44100 Hz";
        return false;
    }
    // Uses the count actually produced, since the end of the output buffer may be unused.
    // Conversion can overshoot full scale, which ToSample16 clamps.
    std::vector<short> samples(static_cast<size_t>(data.output_frames_gen));
    std::transform(out.begin(), out.begin() + data.output_frames_gen, samples.begin(),
                   [](float v) { return ToSample16(v); });
    // 10000 samples go out as 4096, 4096 and 1808.
    for (size_t at = 0; at < samples.size(); at += kChunkFrames) {
        const size_t count = std::min(samples.size() - at, static_cast<size_t>(kChunkFrames));
        sink(samples.data() + at, static_cast<int>(count));
    }
    return true;
}
