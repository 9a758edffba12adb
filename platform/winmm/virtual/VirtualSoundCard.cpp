/*
 * Runs a software sound card step by step: each step mixes what the active playback streams
 * supply, then hands the active captures the sum of the switched-on lines. Streams join the card's
 * list when constructed and leave it when destroyed; the list holds plain pointers back and forth,
 * so streams must be gone before the card. Starting and stopping only flips a flag that Tick
 * reads. Tick runs under the card's lock, called by the ticker or by Advance.
 */
#include "platform/winmm/virtual/VirtualSoundCard.h"

#include <algorithm>
#include <chrono>

// Serves both directions: a capture has a null source, a playback a null sink, and Tick tells them
// apart by that.
class VirtualSoundCard::Stream : public AudioStream {
  public:
    Stream(VirtualSoundCard* card, const WAVEFORMATEX& format, CaptureSink* sink,
           PlaybackSource* source)
        : m_card(card), m_format(format), m_sink(sink), m_source(source) {
        m_card->Register(this);
    }
    ~Stream() override { m_card->Unregister(this); }

    MMRESULT Start() override {
        m_card->SetActive(this, true);
        return MMSYSERR_NOERROR;
    }
    MMRESULT Stop() override {
        // Taking the lock waits out a running tick, so no Read or Deliver follows once this
        // returns, until the next Start. A sink or source must not call it from inside those
        // calls: the tick already holds the lock.
        m_card->SetActive(this, false);
        return MMSYSERR_NOERROR;
    }

    VirtualSoundCard* m_card;
    const WAVEFORMATEX m_format;
    CaptureSink* const m_sink;
    PlaybackSource* const m_source;
    bool m_active = false;  // guarded by the card's lock
};

namespace {

bool Supported(const WAVEFORMATEX& f) {
    return f.nSamplesPerSec == static_cast<DWORD>(VirtualSoundCard::kRate);
}

// Saturates instead of wrapping: 40000 becomes 32767, where a bare cast would give -25536.
short Clip(int v) {
    return static_cast<short>(std::clamp(v, -32768, 32767));
}

}  // namespace

VirtualSoundCard::VirtualSoundCard(Clock clock)
    : m_clock(clock), m_mixer(StandardMixer()), m_ticker([this] {
          std::lock_guard<std::mutex> lock(m_mutex);
          // 44100 / 50 = 882 frames, well within the kMaxTick frames the work areas hold.
          Tick(kRate / 50);  // a 20 ms step
      }) {}

VirtualSoundCard::~VirtualSoundCard() {
    m_ticker.Stop();
}

MixerModel VirtualSoundCard::StandardMixer() {
    MixerModel model;
    model.sources = {{kMicrophoneLine, MIXERLINE_COMPONENTTYPE_SRC_MICROPHONE, true, "Microphone"},
                     {kAnalogLine, MIXERLINE_COMPONENTTYPE_SRC_ANALOG, true, "Line In"},
                     {kPlaybackMixLine, MIXERLINE_COMPONENTTYPE_SRC_WAVEOUT, true, "Playback Mix"}};
    // The values run parallel to the item lines: {1, 0, 0} is the microphone alone, {0, 0, 1}
    // would be the playback mix alone.
    model.controls = {{kMuxControl,
                       MIXERCONTROL_CONTROLTYPE_MUX,
                       {kMicrophoneLine, kAnalogLine, kPlaybackMixLine},
                       {1, 0, 0}}};
    return model;
}

MMRESULT VirtualSoundCard::OpenCapture(const WAVEFORMATEX& format, CaptureSink* sink,
                                       std::unique_ptr<AudioStream>& stream) {
    if (!Supported(format)) {
        return WAVERR_BADFORMAT;
    }
    // The constructor registers the stream, but it stays inactive and receives nothing until
    // Start.
    stream = std::make_unique<Stream>(this, format, sink, nullptr);
    return MMSYSERR_NOERROR;
}

MMRESULT VirtualSoundCard::OpenPlayback(const WAVEFORMATEX& format, PlaybackSource* source,
                                        std::unique_ptr<AudioStream>& stream) {
    if (!Supported(format)) {
        return WAVERR_BADFORMAT;
    }
    stream = std::make_unique<Stream>(this, format, nullptr, source);
    return MMSYSERR_NOERROR;
}

MMRESULT VirtualSoundCard::GetMixer(MixerModel& model) {
    std::lock_guard<std::mutex> lock(m_mutex);
    model = m_mixer;
    return MMSYSERR_NOERROR;
}

MMRESULT VirtualSoundCard::SetMixerValues(DWORD controlId, const std::vector<LONG>& values) {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Tested before the lookup, so even an unknown control gets this answer.
    if (m_refuseMixerWrites) {
        return MIXERR_INVALVALUE;
    }
    for (auto& control : m_mixer.controls) {
        // A known control given the wrong number of values is left unchanged and ends in
        // MIXERR_INVALCONTROL too.
        if (control.controlId == controlId && control.values.size() == values.size()) {
            control.values = values;
            return MMSYSERR_NOERROR;
        }
    }
    return MIXERR_INVALCONTROL;
}

void VirtualSoundCard::SetMixer(const MixerModel& model, bool refuseWrites) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_mixer = model;
    m_refuseMixerWrites = refuseWrites;
}

void VirtualSoundCard::SetInput(DWORD lineId, std::vector<short> samples) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_inputs[lineId] = std::move(samples);
    // New samples start from their first one, wherever the line's old ones had got to.
    m_inputPositions[lineId] = 0;
}

int VirtualSoundCard::StreamCount() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return static_cast<int>(m_streams.size());
}

void VirtualSoundCard::Register(Stream* stream) {
    bool first = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        first = m_streams.empty();
        m_streams.push_back(stream);
    }
    if (first && m_clock == Clock::RealTime) {
        m_ticker.Start();
    }
}

void VirtualSoundCard::Unregister(Stream* stream) {
    // Carried out of the locked block because stopping waits for the clock thread, whose step
    // takes m_mutex: waiting with the lock held could deadlock.
    bool last = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_streams.erase(std::remove(m_streams.begin(), m_streams.end(), stream), m_streams.end());
        last = m_streams.empty();
    }
    // Stop, join, then the caller releases what the stream used.
    if (last) {
        m_ticker.Stop();
    }
}

void VirtualSoundCard::SetActive(Stream* stream, bool active) {
    std::lock_guard<std::mutex> lock(m_mutex);
    stream->m_active = active;
}

void VirtualSoundCard::SetCaptureStalled(bool stalled) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_captureStalled = stalled;
}

void VirtualSoundCard::Advance(int frames) {
    std::lock_guard<std::mutex> lock(m_mutex);
    while (frames > 0) {
        // The work areas hold kMaxTick frames, so 10000 frames run as 4410, 4410 and 1180.
        const int chunk = std::min(frames, kMaxTick);
        Tick(chunk);
        frames -= chunk;
    }
}

void VirtualSoundCard::Tick(int frames) {
    // The playback mix.
    std::fill(m_mix.begin(), m_mix.begin() + frames, 0);
    for (Stream* s : m_streams) {
        if (!s->m_active || s->m_source == nullptr) {
            continue;
        }
        const WAVEFORMATEX& f = s->m_format;
        const std::size_t bytes = static_cast<std::size_t>(frames) * f.nBlockAlign;
        s->m_source->Read(m_bytes.data(), bytes);
        for (int i = 0; i < frames; ++i) {
            int sum = 0;
            for (int c = 0; c < f.nChannels; ++c) {
                const std::size_t at = static_cast<std::size_t>(i * f.nChannels + c);
                if (f.wBitsPerSample == 8) {
                    // Maps 0 to -32768, 128 to 0 and 255 to 32512.
                    sum += (static_cast<int>(static_cast<unsigned char>(m_bytes[at])) - 128) * 256;
                } else {
                    // Low byte first; going through unsigned char keeps its top bit from spreading
                    // into the high byte. Bytes 0x34, 0x12 give 4660.
                    const auto lo = static_cast<unsigned char>(m_bytes[2 * at]);
                    const auto hi = static_cast<unsigned char>(m_bytes[2 * at + 1]);
                    sum += static_cast<short>(lo | (hi << 8));
                }
            }
            // Channels are averaged, streams are added: stereo 1000 and 3000 adds 2000. The sum
            // stays an int and is clipped only on delivery.
            m_mix[static_cast<std::size_t>(i)] += sum / f.nChannels;
        }
    }

    // What the selection records: the lines switched on in the first MIXER
    // control, else in the first MUX control.
    const MixerModel::Control* selection = nullptr;
    for (const auto& c : m_mixer.controls) {
        if (c.controlType == MIXERCONTROL_CONTROLTYPE_MIXER) {
            selection = &c;
            break;
        }
        // The first MUX is kept, but the search goes on, since a later MIXER control still
        // replaces it.
        if (selection == nullptr && c.controlType == MIXERCONTROL_CONTROLTYPE_MUX) {
            selection = &c;
        }
    }
    auto& recorded = m_recorded;
    std::fill(recorded.begin(), recorded.begin() + frames, 0);
    if (selection != nullptr) {
        for (std::size_t item = 0; item < selection->itemLineIds.size(); ++item) {
            const DWORD line = selection->itemLineIds[item];
            // An item without a value counts as switched off.
            if (item >= selection->values.size() || selection->values[item] == 0) {
                continue;
            }
            if (line == kPlaybackMixLine) {
                for (int i = 0; i < frames; ++i)
                    recorded[i] += m_mix[i];
            }
            const auto input = m_inputs.find(line);
            if (input != m_inputs.end() && !input->second.empty()) {
                const std::vector<short>& samples = input->second;
                const std::size_t pos = m_inputPositions[line];
                for (int i = 0; i < frames; ++i) {
                    // Wraps within the samples: from position 5 of 8 it reads 5, 6, 7, 0, 1.
                    recorded[i] += samples[(pos + static_cast<std::size_t>(i)) % samples.size()];
                }
            }
        }
    }
    // Every line runs on, selected or not.
    for (auto& [line, samples] : m_inputs) {
        // The test also keeps the modulo from dividing by zero. With 1000 samples, position 300
        // plus 882 frames becomes 182.
        if (!samples.empty()) {
            m_inputPositions[line] = (m_inputPositions[line] + frames) % samples.size();
        }
    }

    for (Stream* s : m_streams) {
        // Lines have already moved on by now, so what passes during a stall is lost to the
        // capture, not delayed.
        if (!s->m_active || s->m_sink == nullptr || m_captureStalled) {
            continue;
        }
        const WAVEFORMATEX& f = s->m_format;
        std::size_t at = 0;
        for (int i = 0; i < frames; ++i) {
            const short v = Clip(recorded[i]);
            for (int c = 0; c < f.nChannels; ++c) {
                if (f.wBitsPerSample == 8) {
                    // The reverse of the playback conversion: -32768 gives 0, 0 gives 128, 32767
                    // gives 255.
                    m_bytes[at++] = static_cast<char>((v >> 8) + 128);
                } else {
                    m_bytes[at++] = static_cast<char>(v & 0xFF);
                    m_bytes[at++] = static_cast<char>((v >> 8) & 0xFF);
                }
            }
        }
        // The next stream overwrites m_bytes, so the sink must use the bytes before it returns.
        s->m_sink->Deliver(m_bytes.data(), at);
    }
}
