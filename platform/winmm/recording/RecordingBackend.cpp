/*
 * Feeds a recording to captures as if it were live input, while an inner backend, if there is one,
 * makes it audible and answers for playback and mixer. Each Step, run by the ticker or by Advance,
 * delivers the next samples to the active captures; with an output it also moves the clock, fills
 * the ring that ReadOutput empties, and delivers only what should have been heard by then. m_mutex
 * is taken before m_ringMutex, and ReadOutput takes only the second, so it does not wait while a
 * sink is served. The output is opened, started and stopped outside both locks.
 */
#include "platform/winmm/recording/RecordingBackend.h"

#include <algorithm>
#include <cstring>

#include "platform/winmm/PcmFormat.h"

// Registered from construction to destruction, so the backend must outlive it. It starts inactive,
// and Step passes it by until Start.
class RecordingBackend::Capture : public AudioStream {
  public:
    Capture(RecordingBackend* backend, CaptureSink* sink) : m_backend(backend), m_sink(sink) {
        m_backend->Register(this);
    }
    ~Capture() override { m_backend->Unregister(this); }

    MMRESULT Start() override {
        // Start succeeds even if no output could be opened: the capture then runs on the clock
        // alone.
        m_backend->SetActive(this, true);
        return MMSYSERR_NOERROR;
    }
    MMRESULT Stop() override {
        m_backend->SetActive(this, false);
        return MMSYSERR_NOERROR;
    }

    RecordingBackend* const m_backend;
    CaptureSink* const m_sink;
    bool m_active = false;  // guarded by the backend's lock
};

class RecordingBackend::Output : public PlaybackSource {
  public:
    explicit Output(RecordingBackend* backend) : m_backend(backend) {}
    void Read(char* bytes, std::size_t count) override { m_backend->ReadOutput(bytes, count); }
    const char* StreamName() const override { return "Tonescribe recording"; }

  private:
    RecordingBackend* const m_backend;
};

// m_end keeps whole buffers only: if kBufferSamples were 4096, 10000 samples would end at 8192. It
// is computed from m_samples, which therefore has to be declared before it.
RecordingBackend::RecordingBackend(std::unique_ptr<AudioBackend> inner, std::vector<short> samples,
                                   Clock clock)
    : m_inner(std::move(inner)),
      m_samples(std::move(samples)),
      m_end(static_cast<long long>(m_samples.size()) / kBufferSamples * kBufferSamples),
      m_clock(clock),
      m_outputSource(std::make_unique<Output>(this)),
      m_ticker([this] {
          std::lock_guard<std::mutex> lock(m_mutex);
          Step(kRate / 50);  // a 20 ms step
      }) {
    m_atEnd = m_end == 0;
}

// Stop, then release: the clock has stopped before what it reads goes.
RecordingBackend::~RecordingBackend() {
    m_ticker.Stop();
    if (m_output) {
        m_output->Stop();
        m_output.reset();
    }
}

std::string RecordingBackend::ServerName() const {
    return m_inner ? m_inner->ServerName() : std::string(Name());
}

MMRESULT RecordingBackend::OpenCapture(const WAVEFORMATEX& format, CaptureSink* sink,
                                       std::unique_ptr<AudioStream>& stream) {
    // The samples are delivered as they are, with no conversion, so only their own format is
    // accepted.
    if (format.nSamplesPerSec != static_cast<DWORD>(kRate) || format.nChannels != 1 ||
        format.wBitsPerSample != 16) {
        return WAVERR_BADFORMAT;
    }
    stream = std::make_unique<Capture>(this, sink);
    return MMSYSERR_NOERROR;
}

MMRESULT RecordingBackend::OpenPlayback(const WAVEFORMATEX& format, PlaybackSource* source,
                                        std::unique_ptr<AudioStream>& stream) {
    return m_inner ? m_inner->OpenPlayback(format, source, stream) : MMSYSERR_NODRIVER;
}

MMRESULT RecordingBackend::GetMixer(MixerModel& model) {
    if (m_inner) {
        return m_inner->GetMixer(model);
    }
    // Having no inner backend is a success with a mixer marked absent, not an error.
    model = MixerModel{};
    model.present = false;
    return MMSYSERR_NOERROR;
}

MMRESULT RecordingBackend::SetMixerValues(DWORD controlId, const std::vector<LONG>& values) {
    return m_inner ? m_inner->SetMixerValues(controlId, values) : MMSYSERR_NODRIVER;
}

void RecordingBackend::SetInputChoice(const InputChoice& choice) {
    if (m_inner) {
        m_inner->SetInputChoice(choice);
    }
}

bool RecordingBackend::ListInputs(std::vector<InputDevice>& inputs) {
    return m_inner ? m_inner->ListInputs(inputs) : AudioBackend::ListInputs(inputs);
}

void RecordingBackend::Register(Capture* capture) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_captures.push_back(capture);
    if (m_clock == Clock::RealTime) {
        m_ticker.Start();
    }
}

void RecordingBackend::Unregister(Capture* capture) {
    bool last = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_captures.erase(std::remove(m_captures.begin(), m_captures.end(), capture),
                         m_captures.end());
        last = m_captures.empty();
    }
    // Stopped outside the lock, because the ticker's callback takes m_mutex: a Stop that waits for
    // a running callback would deadlock under it.
    if (last) {
        m_ticker.Stop();
    }
}

void RecordingBackend::OpenOutput() {
    if (m_output || !m_inner) {
        m_heard = m_output != nullptr;
        return;
    }
    {
        // The pre-roll is in the ring before the stream can ask for sound.
        std::lock_guard<std::mutex> lock(m_mutex);
        RestartOutputLocked();
    }
    // Kept only once it has started. Otherwise m_output stays null and the captures go on unheard.
    std::unique_ptr<AudioStream> output;
    if (m_inner->OpenPlayback(PcmFormat(16, 1, kRate), m_outputSource.get(), output) ==
            MMSYSERR_NOERROR &&
        output && output->Start() == MMSYSERR_NOERROR) {
        m_output = std::move(output);
    }
    m_heard = m_output != nullptr;
}

void RecordingBackend::SetActive(Capture* capture, bool active) {
    // Before the lock below, since OpenOutput takes m_mutex itself. m_feedOutput is set only
    // afterwards, so Step does not touch m_output while it is being opened.
    if (active) {
        OpenOutput();
    }
    bool anyActive = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        capture->m_active = active;
        anyActive = AnyActive();
        m_feedOutput = anyActive && m_output != nullptr;
        if (!anyActive) {
            // The buffer being filled is played again from its start.
            m_position = m_position - m_position % kBufferSamples;
        }
    }
    // The clock no longer feeds the output: it is stopped, then released.
    if (!anyActive && m_output) {
        m_output->Stop();
        m_output.reset();
    }
}

// The output's queued sound is dropped (Stop) before it is fed from the
// start again, so that what is heard next is the start.
void RecordingBackend::Rewind() {
    if (m_output) {
        m_output->Stop();
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_position = 0;
        m_atEnd = m_end == 0;
        if (m_output) {
            RestartOutputLocked();
        }
    }
    if (m_output) {
        m_output->Start();
    }
}

void RecordingBackend::SetLoop(bool loop) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_loop = loop;
}

// The caller becomes the owner. With m_inner null, the other methods take their branches for
// having no backend.
std::unique_ptr<AudioBackend> RecordingBackend::TakeInner() {
    return std::move(m_inner);
}

void RecordingBackend::Advance(int frames) {
    std::lock_guard<std::mutex> lock(m_mutex);
    while (frames > 0) {
        const int step = std::min(frames, kMaxStep);
        Step(step);
        frames -= step;
    }
}

bool RecordingBackend::AnyActive() const {
    return std::any_of(m_captures.begin(), m_captures.end(),
                       [](const Capture* c) { return c->m_active; });
}

// Hands out up to `frames` samples in contiguous pieces and moves position along. With m_end 8192,
// position 8000 and 500 frames, Loop gives pieces of 192 and 308 and leaves position at 308;
// without Loop it gives 192 and returns that, which tells the caller the end was met.
template <typename Take>
int RecordingBackend::Walk(long long& position, int frames, Take&& take) const {
    int walked = 0;
    while (walked < frames) {
        if (position >= m_end) {
            // An empty recording must stop here even with Loop, or the pieces would be of length 0
            // for ever.
            if (!m_loop || m_end == 0) {
                break;
            }
            position = 0;
        }
        const int n = static_cast<int>(std::min<long long>(frames - walked, m_end - position));
        take(m_samples.data() + position, n);
        walked += n;
        position += n;
    }
    return walked;
}

// Needs m_mutex held. Without an output, `frames` samples are delivered; with one, as many as the
// heard position is ahead of m_captured. A target of 5000 with 4100 captured delivers 900, while a
// target that has slipped back to 4000 delivers none until it catches up.
void RecordingBackend::Step(int frames) {
    if (!AnyActive()) {
        return;
    }
    int deliver = frames;
    if (m_feedOutput) {
        // A separate load and store is enough, as the writers hold m_mutex; ReadOutput only reads
        // it. It moves before HeardTarget, which measures against it.
        m_clockFrames = m_clockFrames.load() + frames;
        FeedOutput(frames);
        deliver = static_cast<int>(std::clamp<long long>(HeardTarget() - m_captured, 0, kMaxStep));
    }
    long long position = m_position;
    int filled = 0;
    const auto take = [&](const short* from, int n) {
        std::memcpy(m_bytes.data() + 2 * filled, from, 2 * static_cast<std::size_t>(n));
        filled += n;
    };
    // Falling short means the end was met without Loop. Capture then stays ended until Rewind,
    // even if Loop is set later.
    if (!m_atEnd && Walk(position, deliver, take) < deliver) {
        m_atEnd = true;
    }
    m_position = position;
    m_captured += filled;
    if (filled == 0) {
        return;
    }
    for (Capture* c : m_captures) {
        if (c->m_active) {
            // m_mutex is held here, so a sink must not start, stop or rewind from within Deliver:
            // that would lock it twice.
            c->m_sink->Deliver(m_bytes.data(), 2 * static_cast<std::size_t>(filled));
        }
    }
}

// Estimates how many frames of the recording have been heard since the output was restarted. With
// 5000 taken at the last fill, a delay of 2500 and the clock gone from 3000 to 3400, it is 2900;
// had 300 frames of silence followed the sound, 3200. A delay not yet known (negative) counts as
// 0.
long long RecordingBackend::HeardTarget() {
    const long long clock = m_clockFrames;
    const long long delay = std::max<long long>(m_output->PlaybackDelayFrames(), 0);
    long long heard = 0;
    {
        std::lock_guard<std::mutex> ring(m_ringMutex);
        // The last frame of sound given plays `delay` frames after its fill,
        // less the silence given after it; the clock has run on since.
        heard = m_takenAtFill - (delay - m_silenceSinceSound) + (clock - m_clockAtFill);
    }
    // Whatever delay the output reports, capture neither runs ahead of the clock nor has a target
    // more than kMaxLead behind it.
    return std::clamp(heard, clock - kMaxLead, clock);
}

// Has its own position, m_outPosition, because the output is fed ahead of what the captures get.
// m_fed keeps growing when Loop wraps that position.
void RecordingBackend::FeedOutput(int frames) {
    std::lock_guard<std::mutex> ring(m_ringMutex);
    // Past the end without Loop, the output is given nothing: it hears silence.
    Walk(m_outPosition, frames, [this](const short* from, int n) {
        for (int i = 0; i < n; ++i) {
            if (m_ringCount == kRing) {  // the output fell behind: the oldest goes
                m_ringStart = (m_ringStart + 1) % kRing;
                --m_ringCount;
            }
            m_ring[(m_ringStart + m_ringCount) % kRing] = from[i];
            ++m_ringCount;
        }
        m_fed += n;
    });
}

// Needs m_mutex held and an output that is not yet open or is stopped. All counts return to 0
// together because HeardTarget and Step compare them with each other.
void RecordingBackend::RestartOutputLocked() {
    m_outPosition = m_position;
    m_captured = 0;
    m_clockFrames = 0;
    {
        std::lock_guard<std::mutex> ring(m_ringMutex);
        m_ringStart = m_ringCount = 0;
        m_fed = m_takenAtFill = m_silenceSinceSound = m_clockAtFill = 0;
    }
    // Outside the block above, as FeedOutput locks m_ringMutex itself. The pre-roll is not counted
    // in m_clockFrames, so the ring is fed that far ahead of the clock.
    FeedOutput(kPreroll);
}

// Fills the whole request, with silence where the ring runs short. A request for 2000 bytes with
// 700 samples queued gets 700 of sound and 300 of silence.
void RecordingBackend::ReadOutput(char* bytes, std::size_t count) {
    std::lock_guard<std::mutex> ring(m_ringMutex);
    const std::size_t wanted = count / 2;
    const std::size_t n = std::min(wanted, m_ringCount);
    for (std::size_t i = 0; i < n; ++i) {
        std::memcpy(bytes + 2 * i, &m_ring[(m_ringStart + i) % kRing], 2);
    }
    m_ringStart = (m_ringStart + n) % kRing;
    m_ringCount -= n;
    std::memset(bytes + 2 * n, 0, count - 2 * n);
    // With 9000 fed and 1500 still queued, 7500 have left the ring. Samples dropped by FeedOutput
    // count among them, as they too lie before the next one to be played.
    m_takenAtFill = m_fed - static_cast<long long>(m_ringCount);
    // Silence adds up over requests that find the ring empty: 300, then a further 1000, makes
    // 1300. Any sound starts the count again.
    m_silenceSinceSound = n > 0 ? static_cast<long long>(wanted - n)
                                : m_silenceSinceSound + static_cast<long long>(wanted);
    m_clockAtFill = m_clockFrames;
}
