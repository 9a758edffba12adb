// The sound services against a real server started for each test: PulseAudio,
// and PipeWire through its PulseAudio front.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "SoundServer.h"
#include "platform/base/MessageQueue.h"
#include "platform/winmm/AudioSystem.h"
#include "platform/winmm/MMSystem.h"
#include "platform/winmm/PcmFormat.h"
#include "platform/winmm/pulse/PulseBackend.h"
#include "platform/winmm/virtual/VirtualSoundCard.h"

namespace {

// No window is created for this handle. Capture names it as the callback target, and the tests
// read the resulting messages straight from the MessageQueue.
const HWND kWindow = reinterpret_cast<HWND>(0x6060);
constexpr UINT kHdr = sizeof(WAVEHDR);

// Empties the process-wide queue between uses. A leftover MM_WIM_DATA would be taken by the next
// Capture::Next, and its lParam could point at a WAVEHDR of a Capture that has since been
// destroyed.
void Drain() {
    MSG msg;
    while (MessageQueue::Instance().TryPop(msg)) {
    }
}

// The descriptor the directory listing itself holds open is counted too. It is there in each call,
// so two counts can be compared.
int OpenFileCount() {
    int n = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd"))
        ++n;
    return n;
}

// Switches the recording selection to the line of `componentType`; the same
// walk the application's source selection makes.
bool Select(DWORD componentType) {
    HMIXER mixer = nullptr;
    if (mixerOpen(&mixer, 0, 0, 0, 0) != MMSYSERR_NOERROR)
        return false;
    const auto obj = reinterpret_cast<HMIXEROBJ>(mixer);
    const DWORD h = MIXER_OBJECTF_HMIXER;
    MIXERLINEA line{};
    line.cbStruct = sizeof line;
    line.dwComponentType = MIXERLINE_COMPONENTTYPE_DST_WAVEIN;
    MIXERCONTROLA control{};
    // Asks for a single control, found by its type rather than its id. The line id is still 0 here
    // and is filled in once the line query below has answered.
    MIXERLINECONTROLSA controls{sizeof controls, 0,       MIXERCONTROL_CONTROLTYPE_MUX, 1,
                                sizeof control,  &control};
    bool ok = mixerGetLineInfoA(obj, &line, h | MIXER_GETLINEINFOF_COMPONENTTYPE) == 0;
    controls.dwLineID = line.dwLineID;
    ok = ok && mixerGetLineControlsA(obj, &controls, h | MIXER_GETLINECONTROLSF_ONEBYTYPE) == 0;
    // The control starts zeroed, so n stays 0 when the control query was skipped. The lists below
    // are then empty and the n > 0 test stops the calls on them.
    const DWORD n = control.cMultipleItems;
    std::vector<MIXERCONTROLDETAILS_LISTTEXTA> items(n);
    MIXERCONTROLDETAILS details{sizeof details,  control.dwControlID, 1, n,
                                sizeof items[0], items.data()};
    ok = ok && n > 0 &&
         mixerGetControlDetailsA(obj, &details, h | MIXER_GETCONTROLDETAILSF_LISTTEXT) == 0;
    int found = -1;
    // For a multiplexer, dwParam1 of an item is the id of the source line it stands for. Looking
    // that line up gives its component type, so the choice doesn't depend on item names or their
    // order.
    for (DWORD i = 0; ok && i < n; ++i) {
        MIXERLINEA source{};
        source.cbStruct = sizeof source;
        source.dwLineID = items[i].dwParam1;
        if (mixerGetLineInfoA(obj, &source, h | MIXER_GETLINEINFOF_LINEID) == 0 &&
            source.dwComponentType == componentType) {
            found = static_cast<int>(i);
        }
    }
    // The control is set as a whole, one flag for each item in the order of the list: with three
    // items and found at 1, the values are 0, 1, 0.
    std::vector<MIXERCONTROLDETAILS_BOOLEAN> values(n);
    if (found >= 0)
        values[static_cast<size_t>(found)].fValue = 1;
    // The same request is used again for setting: control id, channel and item count still hold,
    // and only the element type changes from text to flag.
    details.cbDetails = sizeof values[0];
    details.paDetails = values.data();
    ok = ok && found >= 0 &&
         mixerSetControlDetails(obj, &details, h | MIXER_SETCONTROLDETAILSF_VALUE) == 0;
    // Failures are gathered in ok instead of returning early, so that an opened mixer is closed on
    // each path.
    mixerClose(mixer);
    return ok;
}

// A looping one-second cosine of `frequency` on the wave output, 8-bit.
class Tone {
  public:
    // The buffer holds 44100 one-byte samples, one second. A whole number of hertz makes a whole
    // number of cycles in it, so the loop's end joins its start without a jump that would disturb
    // the measured frequency.
    explicit Tone(int frequency) : m_buffer(44100) {
        for (int i = 0; i < 44100; ++i) {
            m_buffer[static_cast<size_t>(i)] =
                static_cast<char>(127 + 100 * std::cos(2 * M_PI * frequency * i / 44100.0));
        }
        m_header.lpData = m_buffer.data();
        m_header.dwBufferLength = 44100;
        m_header.dwFlags = WHDR_BEGINLOOP;
        const WAVEFORMATEX f = PcmFormat(8);
        EXPECT_EQ(waveOutOpen(&m_out, WAVE_MAPPER, &f, 0, 0, CALLBACK_NULL), MMSYSERR_NOERROR);
        EXPECT_EQ(waveOutPrepareHeader(m_out, &m_header, kHdr), MMSYSERR_NOERROR);
        // Added with |= because preparing has set a flag of its own in dwFlags, which the write
        // needs. With both loop flags on one header, that single buffer is the loop.
        m_header.dwFlags |= WHDR_ENDLOOP;
        // The largest count there is: at a second a pass, the tone outlasts any test and ends only
        // at the reset in the destructor.
        m_header.dwLoops = 0xFFFFFFFF;
        EXPECT_EQ(waveOutWrite(m_out, &m_header, kHdr), MMSYSERR_NOERROR);
    }
    // The order matters: the reset hands back the looping buffer, and only a buffer that is no
    // longer queued can be unprepared and its device closed.
    ~Tone() {
        waveOutReset(m_out);
        waveOutUnprepareHeader(m_out, &m_header, kHdr);
        waveOutClose(m_out);
    }

  private:
    std::vector<char> m_buffer;
    WAVEHDR m_header{};
    HWAVEOUT m_out = nullptr;
};

// Double-buffered capture, as the application runs it.
class Capture {
  public:
    // The device keeps pointers to m_headers and the two buffers, so a Capture must stay where it
    // was built until Close. The result of opening is kept in `opened` for the test to assert on,
    // and nothing is queued or started when it failed.
    explicit Capture(DWORD bytes) : m_a(bytes), m_b(bytes) {
        m_headers[0].lpData = m_a.data();
        m_headers[1].lpData = m_b.data();
        const WAVEFORMATEX f = PcmFormat(16);
        opened = waveInOpen(&m_in, WAVE_MAPPER, &f, reinterpret_cast<DWORD_PTR>(kWindow), 0,
                            CALLBACK_WINDOW);
        for (WAVEHDR& h : m_headers) {
            h.dwBufferLength = bytes;
            if (opened == 0) {
                EXPECT_EQ(waveInPrepareHeader(m_in, &h, kHdr), MMSYSERR_NOERROR);
                EXPECT_EQ(waveInAddBuffer(m_in, &h, kHdr), MMSYSERR_NOERROR);
            }
        }
        // Started only after both buffers are queued, so that one can be filled while the other is
        // being read.
        if (opened == 0) {
            EXPECT_EQ(waveInStart(m_in), MMSYSERR_NOERROR);
        }
    }
    ~Capture() { Close(); }

    // The next returned buffer (requeued after copying), or false on time-out.
    bool Next(std::vector<short>& samples, int timeoutMs) {
        MSG msg;
        // A message of another kind is also taken off the queue and reported as false, just like a
        // time-out.
        if (!MessageQueue::Instance().WaitPop(msg, timeoutMs) || msg.message != MM_WIM_DATA) {
            return false;
        }
        auto* h = reinterpret_cast<WAVEHDR*>(msg.lParam);
        const auto* s = reinterpret_cast<const short*>(h->lpData);
        // Appends, so that calls in a row build up one recording. The length comes from the bytes
        // recorded, as a buffer may come back partly filled. The copy has to precede the requeue,
        // after which the device may overwrite the data.
        samples.insert(samples.end(), s, s + h->dwBytesRecorded / 2);
        lastAdd = waveInAddBuffer(m_in, h, kHdr);
        return true;
    }

    // May be called more than once: m_in is cleared, so the destructor does nothing after an
    // explicit Close. The reset returns the queued buffers, which must happen before unpreparing
    // and closing; the messages it leaves point into m_headers and are drained last.
    MMRESULT Close() {
        if (m_in == nullptr)
            return MMSYSERR_NOERROR;
        resetResult = waveInReset(m_in);
        for (WAVEHDR& h : m_headers)
            waveInUnprepareHeader(m_in, &h, kHdr);
        const MMRESULT closed = waveInClose(m_in);
        m_in = nullptr;
        Drain();
        return closed;
    }

    MMRESULT opened = MMSYSERR_ERROR;
    MMRESULT lastAdd = MMSYSERR_NOERROR;
    MMRESULT resetResult = MMSYSERR_NOERROR;
    // Public so that a test can look at the flags after Close.
    WAVEHDR m_headers[2]{};

  private:
    std::vector<char> m_a, m_b;
    HWAVEIN m_in = nullptr;
};

// Frequency from the rising zero crossings, interpolated between samples.
double MeasureFrequency(const std::vector<short>& x) {
    double first = -1, last = -1;
    int crossings = 0;
    for (size_t i = 1; i < x.size(); ++i) {
        // Strictly negative to non-negative: one hit a cycle, and the difference divided by below
        // is never zero.
        if (x[i - 1] < 0 && x[i] >= 0) {
            // With x[10] = -100 and x[11] = 300 the line between them crosses zero at 10 + 100 /
            // 400 = 10.25.
            const double t = (i - 1) + static_cast<double>(-x[i - 1]) / (x[i] - x[i - 1]);
            if (first < 0)
                first = t;
            last = t;
            ++crossings;
        }
    }
    // N crossings enclose N - 1 cycles: 441 of them spread over 44100 samples give 440 Hz. Fewer
    // than two enclose none, and the result is 0.
    return crossings > 1 ? (crossings - 1) * 44100.0 / (last - first) : 0.0;
}

class PulseServerTest : public ::testing::TestWithParam<ServerKind> {
  protected:
    void SetUp() override {
        std::string why;
        ASSERT_TRUE(server.Start(why)) << why;
        auto backend = std::make_unique<PulseBackend>();
        ASSERT_TRUE(backend->Connect(2000, why)) << why;
        // A borrowed pointer, taken before ownership moves to AudioSystem. It is for use only
        // until TearDown puts another backend in place.
        pulse = backend.get();
        AudioSystem::Instance().Use(std::move(backend));
        Drain();
    }
    void TearDown() override {
        // The backend is replaced while its server still runs; only then is the server stopped.
        AudioSystem::Instance().Use(
            std::make_unique<VirtualSoundCard>(VirtualSoundCard::Clock::Manual));
        server.Stop();
        Drain();
    }

    // Waits for the first recorded data (an idle null sink's monitor can take
    // up to two seconds to start), then collects `count` samples.
    std::vector<short> Record(Capture& capture, size_t count) {
        std::vector<short> samples;
        EXPECT_TRUE(capture.Next(samples, 5000)) << server.Log();
        // The first buffer only shows that data flows and is dropped. What follows is collected in
        // whole buffers, so the result can exceed `count`: full buffers of 4096 samples give 45056
        // for 44100. After a time-out it is shorter, and the test is marked failed.
        samples.clear();
        while (samples.size() < count) {
            if (!capture.Next(samples, 3000)) {
                ADD_FAILURE() << "no data after " << samples.size() << " samples";
                break;
            }
        }
        return samples;
    }

    // Has to be declared before `server`, which is bound to it when the members are initialised in
    // order.
    std::unique_ptr<SoundServer> owned = SoundServer::Make(GetParam());
    SoundServer& server = *owned;
    PulseBackend* pulse = nullptr;
};

TEST_P(PulseServerTest, ToneIsRecordedFromThePlaybackMix) {
    ASSERT_TRUE(Select(MIXERLINE_COMPONENTTYPE_SRC_WAVEOUT));
    EXPECT_EQ(pulse->CaptureSource(), server.PlaybackMix());
    Tone tone(440);
    Capture capture(8192);
    ASSERT_EQ(capture.opened, MMSYSERR_NOERROR);
    // Skip a second for the stream to settle, then measure one second.
    Record(capture, 44100);
    const auto samples = Record(capture, 44100);
    EXPECT_NEAR(MeasureFrequency(samples), 440.0, 1.0);
    short peak = 0;
    for (short s : samples)
        peak = std::max<short>(peak, static_cast<short>(std::abs(s)));
    EXPECT_GT(peak, 20000);  // (100 / 128) of full scale, less the sink's mixing
    EXPECT_EQ(capture.Close(), MMSYSERR_NOERROR);
}

TEST_P(PulseServerTest, StartAndStopAHundredTimes) {
    ASSERT_TRUE(Select(MIXERLINE_COMPONENTTYPE_SRC_WAVEOUT));
    Tone tone(1000);
    // The recording and the tone reach the server as two clients.
    const auto clientOf = [](const std::string& listing) {
        std::istringstream row(listing);
        std::string index, device, client;
        row >> index >> device >> client;
        return client;
    };
    {
        // One complete open and close comes before the descriptors are counted, so that whatever
        // the first capture leaves open for good belongs to the baseline.
        Capture warmup(882);
        std::vector<short> s;
        ASSERT_TRUE(warmup.Next(s, 5000));
        const std::string recordingClient =
            clientOf(SoundServer::Shell("pactl list short source-outputs"));
        // Without this, an empty listing would pass the comparison below, since an empty client
        // differs from the tone's.
        EXPECT_FALSE(recordingClient.empty());
        EXPECT_NE(recordingClient, clientOf(SoundServer::Shell("pactl list short sink-inputs")));
    }
    const int files = OpenFileCount();
    // Every start delivers: on PipeWire's front a capture that shared its
    // connection with the playing tone could get no data at all.
    for (int round = 0; round < 100; ++round) {
        Capture capture(882);
        ASSERT_EQ(capture.opened, MMSYSERR_NOERROR) << "round " << round;
        std::vector<short> samples;
        ASSERT_TRUE(capture.Next(samples, 3000)) << "round " << round;
        ASSERT_EQ(capture.Close(), MMSYSERR_NOERROR) << "round " << round;
    }
    // The margin of two is far below what a leak would add: one descriptor a round would make a
    // hundred.
    EXPECT_LE(OpenFileCount(), files + 2);
    EXPECT_EQ(AudioSystem::Instance().OpenDeviceCount(), 1);  // the tone
}

// A server gone mid-capture: for the ride-out bound the calls succeed at
// once, as on a sound card that is briefly silent; after it they fail as with
// no server at all. None of them hangs, and the teardown returns the buffers.
TEST_P(PulseServerTest, ServerGoneMidCaptureIsRiddenOutThenFailsCalls) {
    ASSERT_TRUE(Select(MIXERLINE_COMPONENTTYPE_SRC_WAVEOUT));
    Tone tone(300);
    Capture capture(8192);
    std::vector<short> samples;
    ASSERT_TRUE(capture.Next(samples, 5000));

    server.Stop();
    const auto gone = std::chrono::steady_clock::now();
    const auto deadline = gone + std::chrono::seconds(5);
    // The loss is noticed some time after the stop, so it is polled for, with a limit of five
    // seconds.
    while (pulse->Alive() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_FALSE(pulse->Alive());
    // Buffers delivered before the server went would otherwise be taken for new data by the Next
    // below, which expects none.
    Drain();

    const WAVEFORMATEX f = PcmFormat(16);
    const auto calls = std::chrono::steady_clock::now();
    HMIXER mixer = nullptr;
    EXPECT_EQ(mixerOpen(&mixer, 0, 0, 0, 0), MMSYSERR_NOERROR);
    EXPECT_EQ(mixerClose(mixer), MMSYSERR_NOERROR);
    HWAVEIN in = nullptr;
    EXPECT_EQ(waveInOpen(&in, WAVE_MAPPER, &f, 0, 0, CALLBACK_NULL), MMSYSERR_NOERROR);
    EXPECT_EQ(waveInClose(in), MMSYSERR_NOERROR);
    // The bound covers all four calls together, so none of them can have waited for the server to
    // answer.
    EXPECT_LT(std::chrono::steady_clock::now() - calls, std::chrono::milliseconds(100));
    // The capture stops delivering; its teardown still returns the buffers.
    EXPECT_FALSE(capture.Next(samples, 300));
    EXPECT_EQ(capture.Close(), MMSYSERR_NOERROR);
    EXPECT_EQ(capture.resetResult, MMSYSERR_NOERROR);
    for (const WAVEHDR& h : capture.m_headers) {
        EXPECT_FALSE(h.dwFlags & WHDR_INQUEUE);
    }

    // Counted from the moment of the stop, so the time spent on the steps above is part of the
    // wait.
    std::this_thread::sleep_until(gone + std::chrono::milliseconds(PulseConnection::kRideOutMs));
    EXPECT_EQ(mixerOpen(&mixer, 0, 0, 0, 0), MMSYSERR_NODRIVER);
    EXPECT_EQ(waveInOpen(&in, WAVE_MAPPER, &f, 0, 0, CALLBACK_NULL), MMSYSERR_NODRIVER);
}

// Each test runs once for each kind of server, and the last argument puts the kind's name into the
// test's name in place of a number.
INSTANTIATE_TEST_SUITE_P(Servers, PulseServerTest,
                         ::testing::Values(ServerKind::PulseAudio, ServerKind::PipeWire),
                         [](const auto& info) { return KindName(info.param); });

}  // namespace
