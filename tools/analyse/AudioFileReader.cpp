#include "tools/analyse/AudioFileReader.h"

#include <samplerate.h>
#include <sndfile.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <memory>
#include <vector>

namespace {

constexpr int kTargetRate = 44100;
constexpr sf_count_t kChunkFrames = 4096;

struct SndfileCloser {
    void operator()(SNDFILE* f) const { sf_close(f); }
};
using SndfilePtr = std::unique_ptr<SNDFILE, SndfileCloser>;

// Why a file could not be opened, in the words a user can act on.
std::string OpenFailure(const std::string& path) {
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (!std::filesystem::exists(status)) {
        return "no such file";
    }
    if (std::filesystem::is_directory(status)) {
        return "is a directory, not an audio file";
    }
    if (::access(path.c_str(), R_OK) != 0) {
        return std::string("cannot be read: ") + std::strerror(errno);
    }
    return std::string("not an audio file that can be read (") + sf_strerror(nullptr) + ")";
}

}  // namespace

short AudioFileReader::ToSample16(double normalised) {
    if (std::isnan(normalised)) {
        return 0;
    }
    const double scaled = std::round(normalised * 32768.0);
    return static_cast<short>(std::clamp(scaled, -32768.0, 32767.0));
}

bool AudioFileReader::Read(const std::string& path, const Sink& sink, std::string& error) {
    SF_INFO info{};
    SndfilePtr file(sf_open(path.c_str(), SFM_READ, &info));
    if (!file) {
        error = OpenFailure(path);
        return false;
    }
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
    std::vector<float> out(static_cast<size_t>(std::ceil(whole.size() * ratio)) + 16);
    SRC_DATA data{};
    data.data_in = whole.data();
    data.input_frames = static_cast<long>(whole.size());
    data.data_out = out.data();
    data.output_frames = static_cast<long>(out.size());
    data.src_ratio = ratio;
    if (const int rc = src_simple(&data, SRC_SINC_BEST_QUALITY, 1); rc != 0) {
        error = std::string("cannot be converted to 44100 Hz (") + src_strerror(rc) + ")";
        return false;
    }
    if (data.output_frames_gen <= 0) {
        error = "contains too few samples to convert to 44100 Hz";
        return false;
    }
    std::vector<short> samples(static_cast<size_t>(data.output_frames_gen));
    std::transform(out.begin(), out.begin() + data.output_frames_gen, samples.begin(),
                   [](float v) { return ToSample16(v); });
    for (size_t at = 0; at < samples.size(); at += kChunkFrames) {
        const size_t count = std::min(samples.size() - at, static_cast<size_t>(kChunkFrames));
        sink(samples.data() + at, static_cast<int>(count));
    }
    return true;
}
