// tonescribe-analyse FILE — prints the peak table Tonescribe computes for each
// 4096-sample buffer of a recording, using the application's own document.
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "display/OscilloscopeReadout.h"
#include "doc/CTonescribeDoc.h"
#include "platform/winmm/AudioSystem.h"
#include "platform/winmm/virtual/VirtualSoundCard.h"
#include "tools/analyse/AudioFileReader.h"

namespace {

constexpr const char* kUsage = "usage: tonescribe-analyse [--help] FILE\n";

constexpr const char* kHelp =
    "usage: tonescribe-analyse [--help] FILE\n"
    "\n"
    "Analyses an audio file exactly as Tonescribe analyses what it records and\n"
    "prints the peak table of every buffer.\n"
    "\n"
    "FILE may be anything libsndfile reads (WAV, FLAC, Ogg, AIFF, ...). Its channels\n"
    "are averaged to mono, a sample rate other than 44100 Hz is converted, samples\n"
    "become signed 16-bit, and the stream is cut into buffers of 4096 samples (the\n"
    "last may be shorter), analysed one after another. For each buffer:\n"
    "\n"
    "  frame <index from 0> samples <count> bins <bins> binwidth <Hz per bin>\n"
    "  peak <frequency in Hz> <strength>      (one line per peak, rising)\n"
    "  readout <Hz or -> Hz level <dB> dB     (what the oscilloscope shows)\n"
    "\n"
    "Exit status: 0 on success, 1 for wrong usage, 2 when the file cannot be\n"
    "analysed (missing, unreadable, empty, not audio). The file is never written.\n";

// Collects samples into capture-sized buffers and prints each buffer's analysis.
class FramePrinter {
  public:
    FramePrinter() : m_doc(std::make_unique<CTonescribeDoc>()) {}

    void Add(const short* samples, int count) {
        while (count > 0) {
            const int take = std::min(count, CTonescribeDoc::kMaxSamples - m_fill);
            std::memcpy(m_buffer + m_fill, samples, sizeof(short) * static_cast<size_t>(take));
            m_fill += take;
            samples += take;
            count -= take;
            if (m_fill == CTonescribeDoc::kMaxSamples) {
                Flush();
            }
        }
    }

    void Flush() {
        if (m_fill == 0) {
            return;
        }
        CTonescribeDoc& doc = *m_doc;
        doc.ComputeSpectrum(m_buffer, m_fill);
        std::printf("frame %d samples %d bins %d binwidth %.17g\n", m_frame, m_fill, doc.m_nBins,
                    doc.m_binWidth);
        for (int r = 0; r < doc.m_nPeaks; ++r) {
            std::printf("peak %.17g %.17g\n", doc.m_peakFreq[r], doc.m_peakAmp[r]);
        }
        // What the oscilloscope would show after this buffer, labels on. Like
        // the capture buffer, m_buffer holds 4096 samples: after a short last
        // buffer its tail still holds the previous buffer's samples.
        const FrequencyReadout frequency = UpdateFrequencyReadout(doc);
        const int level = UpdateLevelReadout(m_buffer);
        if (frequency.kind == FrequencyReadout::None) {
            std::printf("readout - Hz level %d dB\n", level);
        } else {
            std::printf("readout %d Hz level %d dB\n", frequency.hz, level);
        }
        ++m_frame;
        m_fill = 0;
    }

  private:
    std::unique_ptr<CTonescribeDoc> m_doc;
    short m_buffer[CTonescribeDoc::kMaxSamples] = {};
    int m_fill = 0;
    int m_frame = 0;
};

}  // namespace

int main(int argc, char** argv) {
    const char* path = nullptr;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        if (!optionsEnded && std::strcmp(arg, "--") == 0) {
            optionsEnded = true;
        } else if (!optionsEnded &&
                   (std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0)) {
            std::fputs(kHelp, stdout);
            return 0;
        } else if (!optionsEnded && arg[0] == '-' && arg[1] != '\0') {
            std::fprintf(stderr, "tonescribe-analyse: unknown option '%s'\n%s", arg, kUsage);
            return 1;
        } else if (path == nullptr) {
            path = arg;
        } else {
            std::fprintf(stderr, "tonescribe-analyse: only one FILE may be given\n%s", kUsage);
            return 1;
        }
    }
    if (path == nullptr) {
        std::fputs(kUsage, stderr);
        return 1;
    }

    // The document opens the tone generator; here it goes to a virtual card
    // with a manual clock: no sound server, no thread, nothing heard.
    AudioSystem::Instance().Use(
        std::make_unique<VirtualSoundCard>(VirtualSoundCard::Clock::Manual));
    auto printer = std::make_unique<FramePrinter>();
    std::string error;
    const bool ok = AudioFileReader::Read(
        path, [&](const short* samples, int count) { printer->Add(samples, count); }, error);
    if (!ok) {
        std::fflush(stdout);
        std::fprintf(stderr, "tonescribe-analyse: %s: %s\n", path, error.c_str());
        return 2;
    }
    printer->Flush();
    return std::fflush(stdout) == 0 ? 0 : 2;
}
