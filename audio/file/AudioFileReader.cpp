#include "audio/file/AudioFileReader.h"

#include <sndfile.h>
#include <soxr.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "analysis/TargetClones.h"
#include "platform/base/Files.h"
#include "platform/nls/Nls.h"

namespace {

constexpr int kTargetRate = 44100;
constexpr sf_count_t kChunkFrames = 4096;
constexpr sf_count_t kChunkValues = 65536;  // 512 KiB of doubles

struct SndfileCloser {
    void operator()(SNDFILE* f) const { sf_close(f); }
};
using SndfilePtr = std::unique_ptr<SNDFILE, SndfileCloser>;

// Opens `path` for reading, "-" being standard input. A pipe is opened
// without blocking, then waited on (saying so on stderr after a second) until
// something writes into it. Fails with a reason in our words for what is no
// file: missing, a folder, a device or a socket.
int OpenInput(const std::string& path, std::string& why) {
    if (path != "-") {
        std::string cause;
        switch (Files::KindOf(path, cause)) {
            case Files::Kind::Missing:
                why = Nls::Text("AudioFileReader", "no such file");
                return -1;
            case Files::Kind::Unreadable:
                why = Nls::Fill(Nls::Text("AudioFileReader", "cannot be read: %1"), {cause});
                return -1;
            case Files::Kind::Folder:
                why = Nls::Text("AudioFileReader", "is a directory, not an audio file");
                return -1;
            case Files::Kind::Device:
                why = Nls::Text("AudioFileReader", "is a device or socket, not an audio file");
                return -1;
            case Files::Kind::Regular:
            case Files::Kind::Pipe:
                break;
        }
    }
    std::string cause;
    const int fd = Files::OpenToRead(
        path,
        [&path] {
            std::fprintf(
                stderr, "tonescribe-analyse: %s: %s\n", path.c_str(),
                Nls::Text("AudioFileReader", "a pipe: waiting for audio to be written into it")
                    .c_str());
        },
        cause);
    if (fd < 0) {
        why = Nls::Fill(Nls::Text("AudioFileReader", "cannot be read: %1"), {cause});
    }
    return fd;
}

// libsoxr's high quality (SOXR_HQ: 20-bit precision, passband to 91 % of the
// lower Nyquist frequency, linear phase), one channel in doubles, fed and
// drained block by block.
class RateConverter {
  public:
    RateConverter(int from, int to) : m_ratio(static_cast<double>(to) / from) {
        const soxr_io_spec_t io = soxr_io_spec(SOXR_FLOAT64_I, SOXR_FLOAT64_I);
        const soxr_quality_spec_t quality = soxr_quality_spec(SOXR_HQ, 0);
        soxr_error_t failed = nullptr;
        m_soxr = soxr_create(from, to, 1, &failed, &io, &quality, nullptr);
        if (failed != nullptr) {
            m_error = failed;
            m_soxr = nullptr;
        }
    }
    ~RateConverter() {
        if (m_soxr != nullptr) {
            soxr_delete(m_soxr);
        }
    }
    RateConverter(const RateConverter&) = delete;
    RateConverter& operator=(const RateConverter&) = delete;

    bool Ready() const { return m_soxr != nullptr; }
    const std::string& Error() const { return m_error; }

    template <typename Deliver>
    void Process(const double* in, std::size_t count, const Deliver& deliver) {
        while (count > 0) {
            std::size_t used = 0;
            std::size_t made = 0;
            Room(count);
            soxr_process(m_soxr, in, count, &used, m_out.data(), m_out.size(), &made);
            deliver(m_out.data(), made);
            in += used;
            count -= used;
            if (used == 0 && made == 0) {
                break;
            }
        }
    }

    // The end of the input: what the converter still holds.
    template <typename Deliver>
    void Finish(const Deliver& deliver) {
        Room(4096);
        for (;;) {
            std::size_t made = 0;
            soxr_process(m_soxr, nullptr, 0, nullptr, m_out.data(), m_out.size(), &made);
            if (made == 0) {
                break;
            }
            deliver(m_out.data(), made);
        }
    }

  private:
    void Room(std::size_t input) {
        const auto need = static_cast<std::size_t>(static_cast<double>(input) * m_ratio) + 1024;
        if (m_out.size() < need) {
            m_out.resize(need);
        }
    }

    double m_ratio;
    soxr_t m_soxr = nullptr;
    std::string m_error;
    std::vector<double> m_out;
};

// Opens `path` (or standard input, or a pipe) for libsndfile and checks
// what its header says; null, with `error` set, when it cannot be read.
SndfilePtr OpenChecked(const std::string& path, SF_INFO& info, std::string& error) {
    const int fd = OpenInput(path, error);
    if (fd < 0) {
        return nullptr;
    }
    const bool pipe = Files::IsPipe(fd);
    // A WAV header's own rate, read before libsndfile takes the file: it
    // refuses 0 Hz and rates past 2^31 with words of its internals.
    unsigned char header[28] = {};
    const bool wave = !pipe && Files::ReadAt(fd, header, sizeof header, 0) == sizeof header &&
                      std::memcmp(header, "RIFF", 4) == 0 &&
                      std::memcmp(header + 8, "WAVEfmt ", 8) == 0;
    const std::uint32_t headerRate =
        static_cast<std::uint32_t>(header[24]) | static_cast<std::uint32_t>(header[25]) << 8 |
        static_cast<std::uint32_t>(header[26]) << 16 | static_cast<std::uint32_t>(header[27]) << 24;
    SndfilePtr file(sf_open_fd(fd, SFM_READ, &info, SF_TRUE));
    if (!file && wave &&
        (headerRate < static_cast<std::uint32_t>(AudioFileReader::kLowestRate) ||
         headerRate > static_cast<std::uint32_t>(AudioFileReader::kHighestRate))) {
        error =
            Nls::Fill(Nls::Text("AudioFileReader",
                                "has a sample rate of %1 Hz; rates from %2 to %3 Hz can be read"),
                      {std::to_string(headerRate), std::to_string(AudioFileReader::kLowestRate),
                       std::to_string(AudioFileReader::kHighestRate)});
        return nullptr;
    }
    if (!file) {
        error = Nls::Fill(
            pipe ? Nls::Text("AudioFileReader",
                             "not audio that can be read from a pipe (a pipe carries formats that "
                             "need no seeking: WAV, AIFF, AU, W64, Ogg, MP3; libsndfile says: %1)")
                 : Nls::Text("AudioFileReader",
                             "not an audio file that can be read (libsndfile says: %1)"),
            {sf_strerror(nullptr)});
        return nullptr;
    }
    if (info.channels <= 0 || info.samplerate <= 0) {
        error = Nls::Text("AudioFileReader", "has no channels or no sample rate");
        return nullptr;
    }
    // The conversion's buffers grow with the ratio of the rates: a header
    // that claims 1 Hz would ask for 44100 samples out per sample in.
    if (info.samplerate < AudioFileReader::kLowestRate ||
        info.samplerate > AudioFileReader::kHighestRate) {
        error = Nls::Fill(
            Nls::Text("AudioFileReader",
                      "has a sample rate of %1 Hz; rates from %2 to %3 Hz can be read"),
            {std::to_string(info.samplerate), std::to_string(AudioFileReader::kLowestRate),
             std::to_string(AudioFileReader::kHighestRate)});
        return nullptr;
    }

    return file;
}

// Frames a block of this file: at most kChunkValues values, however many
// channels the header claims (a block of a 1024-channel file is 64 frames).
// A block of a low rate is shorter, so that it still makes about
// kChunkFrames samples at 44100 Hz: an 8 kHz stream on a pipe is analysed as
// it comes, not in half-second lumps, and a reader that stops early converts
// no more.
sf_count_t ChunkFrames(const SF_INFO& info) {
    const sf_count_t rateFrames = std::max<sf_count_t>(
        64, kChunkFrames * std::min(info.samplerate, kTargetRate) / kTargetRate);
    return std::max<sf_count_t>(1,
                                std::min({kChunkFrames, rateFrames, kChunkValues / info.channels}));
}

}  // namespace

TONESCRIBE_TARGET_CLONES void AudioFileReader::ToSamples16(const double* normalised,
                                                           std::size_t count, short* samples) {
    for (std::size_t i = 0; i < count; ++i) {
        const double value = normalised[i];
        const double finite = value == value ? value : 0.0;
        // Clipped just past the ends first, so that the conversion to int is
        // defined; truncated, then the exact remainder decides the rounding.
        const double scaled = std::min(std::max(finite * 32768.0, -32769.0), 32768.0);
        const int whole = static_cast<int>(scaled);
        const double rest = scaled - whole;
        const int rounded = whole + (rest >= 0.5 ? 1 : 0) - (rest <= -0.5 ? 1 : 0);
        samples[i] = static_cast<short>(std::min(std::max(rounded, -32768), 32767));
    }
}

short AudioFileReader::ToSample16(double normalised) {
    short sample = 0;
    ToSamples16(&normalised, 1, &sample);
    return sample;
}

bool AudioFileReader::Read(const std::string& path, const Sink& sink, std::string& error,
                           const Progress& progress, Format* format) {
    SF_INFO info{};
    const SndfilePtr file = OpenChecked(path, info, error);
    if (!file) {
        return false;
    }
    if (format != nullptr) {
        format->rate = info.samplerate;
        format->channels = info.channels;
        format->frames = info.frames;
    }

    // Read, mix down and convert block by block: memory stays the same for
    // a file of any length and rate.
    const sf_count_t chunkFrames = ChunkFrames(info);
    std::vector<double> frames(static_cast<size_t>(chunkFrames) * info.channels);
    std::vector<double> mono(static_cast<size_t>(chunkFrames));
    std::vector<short> converted;
    std::unique_ptr<RateConverter> converter;
    if (info.samplerate != kTargetRate) {
        converter = std::make_unique<RateConverter>(info.samplerate, kTargetRate);
        if (!converter->Ready()) {
            error =
                "has a sample rate of " + std::to_string(info.samplerate) +
                " Hz, which cannot be converted to 44100 Hz (libsoxr says: " + converter->Error() +
                ")";
            return false;
        }
    }
    bool stopped = false;
    const auto deliver = [&](const double* values, std::size_t count) {
        converted.resize(count);
        ToSamples16(values, count, converted.data());
        if (count > 0 && !stopped) {
            stopped = !sink(converted.data(), static_cast<int>(count));
        }
    };
    // What the steps would give back unchanged is read as it is.
    const bool asIs =
        (info.format & SF_FORMAT_SUBMASK) == SF_FORMAT_PCM_16 && info.channels == 1 && !converter;
    std::vector<short> raw(asIs ? static_cast<std::size_t>(chunkFrames) : 0);
    sf_count_t total = 0;
    for (;;) {
        if (asIs) {
            const sf_count_t got = sf_readf_short(file.get(), raw.data(), chunkFrames);
            if (got <= 0) {
                break;
            }
            total += got;
            if (!sink(raw.data(), static_cast<int>(got))) {
                return false;
            }
            if (progress) {
                progress(total, info.frames, info.samplerate);
            }
            continue;
        }
        const sf_count_t got = sf_readf_double(file.get(), frames.data(), chunkFrames);
        if (got <= 0) {
            break;
        }
        total += got;
        const double* block = frames.data();
        if (info.channels > 1) {
            // Divided by a power of two as multiplied by its inverse (the
            // same number, without a division a frame).
            const bool exact = (info.channels & (info.channels - 1)) == 0;
            const double inverse = 1.0 / info.channels;
            for (sf_count_t f = 0; f < got; ++f) {
                double sum = 0.0;
                for (int c = 0; c < info.channels; ++c) {
                    sum += frames[static_cast<size_t>(f * info.channels + c)];
                }
                mono[static_cast<size_t>(f)] = exact ? sum * inverse : sum / info.channels;
            }
            block = mono.data();
        }
        if (converter) {
            converter->Process(block, static_cast<std::size_t>(got), deliver);
        } else {
            deliver(block, static_cast<std::size_t>(got));
        }
        if (stopped) {
            return false;
        }
        if (progress) {
            progress(total, info.frames, info.samplerate);
        }
    }
    if (sf_error(file.get()) != SF_ERR_NO_ERROR) {
        error = Nls::Fill(
            Nls::Text("AudioFileReader", "cannot be read to the end (libsndfile says: %1)"),
            {sf_strerror(file.get())});
        return false;
    }
    if (total == 0) {
        error = Nls::Text("AudioFileReader", "contains no audio samples");
        return false;
    }
    if (converter) {
        converter->Finish(deliver);
    }
    return !stopped;
}
