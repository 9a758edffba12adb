// The sound services against the scripted virtual sound card: the contract
// the capture, the tone generator and the source selection rely on.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

#include "platform/base/MessageQueue.h"
#include "platform/winmm/AudioSystem.h"
#include "platform/winmm/FaultInjector.h"
#include "platform/winmm/MMSystem.h"
#include "platform/winmm/PcmFormat.h"
#include "platform/winmm/virtual/VirtualSoundCard.h"

namespace {

// Drives the winmm-style wave and mixer calls against a virtual sound card and checks return
// codes, header flags, posted messages and the recorded samples. The fixture installs a card whose
// manual clock moves only through Advance, so a test can say exactly which sample lands in which
// buffer; two tests swap in a real-time clock to exercise the device's own thread. Played sound is
// checked by selecting the playback mix as the recording source and reading it back through a
// capture device. The card, the message queue and the fault injector are shared by the whole
// process, so they are reset around each fixture test. The last test leaves the fixture aside and
// lets AudioSystem choose a backend from the environment.
const HWND kWindow = reinterpret_cast<HWND>(0x5150);
// The header size the wave calls are given; the bad-argument test passes one byte less and expects
// a refusal.
constexpr UINT kHdr = sizeof(WAVEHDR);

// A capture buffer with its header.
struct Buffer {
    // The header points into the vector's own storage, and the device is given the header's
    // address. A Buffer must therefore stay where it is, with its vector not resized, until the
    // device has returned it; a copy's header would still point at the first one's bytes.
    explicit Buffer(DWORD bytes) : data(bytes) {
        header.lpData = data.data();
        header.dwBufferLength = bytes;
    }
    const short* Samples() const { return reinterpret_cast<const short*>(data.data()); }
    std::vector<char> data;
    // Zeroed, so it starts with no flags set and no bytes recorded; the capture calls fill in the
    // rest.
    WAVEHDR header{};
};

// Empties the process-wide queue and returns what was in it, oldest first. The tests rely on both
// halves: a second call sees just what was posted since the first, and the fixture calls it merely
// to discard leftovers.
std::vector<MSG> TakeMessages() {
    std::vector<MSG> messages;
    MSG msg;
    while (MessageQueue::Instance().TryPop(msg)) {
        messages.push_back(msg);
    }
    return messages;
}

class SoundServices : public ::testing::Test {
  protected:
    void SetUp() override { Install(VirtualSoundCard::Clock::Manual); }
    // Puts a fresh manual card in place, so neither a scripted mixer nor a real-time clock carries
    // over to the next test. The queue is drained last, to catch messages posted up to the
    // exchange of cards.
    void TearDown() override {
        FaultInjector::Instance().Clear();
        AudioSystem::Instance().Use(
            std::make_unique<VirtualSoundCard>(VirtualSoundCard::Clock::Manual));
        TakeMessages();
    }
    void Install(VirtualSoundCard::Clock clock) {
        auto card = std::make_unique<VirtualSoundCard>(clock);
        // The raw pointer is taken before the move hands ownership to AudioSystem. The local
        // variable hides the member of the same name, hence the this->.
        this->card = card.get();
        AudioSystem::Instance().Use(std::move(card));
        FaultInjector::Instance().Clear();
        TakeMessages();
    }

    // Opens the capture device with two prepared, queued buffers.
    HWAVEIN OpenCapture(Buffer& a, Buffer& b) {
        // The buffers are queued a first, then b, and the tests count on a filling first. The
        // checks here are EXPECTs, so after a failed open the caller still gets a handle, a null
        // one.
        HWAVEIN in = nullptr;
        const WAVEFORMATEX f = PcmFormat(16);
        EXPECT_EQ(waveInOpen(&in, WAVE_MAPPER, &f, reinterpret_cast<DWORD_PTR>(kWindow), 0,
                             CALLBACK_WINDOW),
                  MMSYSERR_NOERROR);
        EXPECT_EQ(waveInPrepareHeader(in, &a.header, kHdr), MMSYSERR_NOERROR);
        EXPECT_EQ(waveInPrepareHeader(in, &b.header, kHdr), MMSYSERR_NOERROR);
        EXPECT_EQ(waveInAddBuffer(in, &a.header, kHdr), MMSYSERR_NOERROR);
        EXPECT_EQ(waveInAddBuffer(in, &b.header, kHdr), MMSYSERR_NOERROR);
        return in;
    }

    // The order matters: a queued buffer can be neither unprepared nor left behind by a close, as
    // both calls answer WAVERR_STILLPLAYING. The reset hands all buffers back first, and only then
    // may the caller free them.
    void CloseCapture(HWAVEIN in, Buffer& a, Buffer& b) {
        EXPECT_EQ(waveInReset(in), MMSYSERR_NOERROR);
        EXPECT_EQ(waveInUnprepareHeader(in, &a.header, kHdr), MMSYSERR_NOERROR);
        EXPECT_EQ(waveInUnprepareHeader(in, &b.header, kHdr), MMSYSERR_NOERROR);
        EXPECT_EQ(waveInClose(in), MMSYSERR_NOERROR);
    }

    // Switches the recording selection to the playback mix.
    void SelectPlaybackMix() {
        MixerModel model = VirtualSoundCard::StandardMixer();
        // One value per source, in the order the mixer lists them: microphone, analogue input,
        // playback mix. Exactly one is 1.
        model.controls[0].values = {0, 0, 1};
        card->SetMixer(model);
    }

    // Borrowed: AudioSystem owns the card. Install points this at the new card each time it
    // exchanges them.
    VirtualSoundCard* card = nullptr;
};

// Each sample is 7 more than the last, wrapping at 16 bits: index 9999 gives 60993, stored as
// -4543. As 7 is odd, no value comes back within 65536 samples, so a lost, repeated or shifted
// sample shows up in a comparison.
std::vector<short> Ramp(int count) {
    std::vector<short> v(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        v[static_cast<size_t>(i)] = static_cast<short>(i * 7 - 9000);
    return v;
}

// Follows two buffers through filling, completion and requeueing, with sample counts chosen to
// stop in the middle of a buffer.
TEST_F(SoundServices, BuffersFillInQueueOrderAndAreReported) {
    const auto ramp = Ramp(10000);
    card->SetInput(VirtualSoundCard::kMicrophoneLine, ramp);  // the selected line
    Buffer a(8192), b(8192);
    const HWAVEIN in = OpenCapture(a, b);
    ASSERT_EQ(waveInStart(in), MMSYSERR_NOERROR);

    // A sample is 2 bytes, so 4096 samples fill the 8192 bytes of a and the other 100 put 200
    // bytes into b.
    card->Advance(4096 + 100);
    EXPECT_EQ(a.header.dwBytesRecorded, 8192u);
    // Completion sets WHDR_DONE and clears WHDR_INQUEUE together; a buffer that is only partly
    // filled, as b is now, gets neither change.
    EXPECT_TRUE(a.header.dwFlags & WHDR_DONE);
    EXPECT_FALSE(a.header.dwFlags & WHDR_INQUEUE);
    EXPECT_EQ(std::memcmp(a.Samples(), ramp.data(), 8192), 0);
    EXPECT_EQ(b.header.dwBytesRecorded, 200u);
    EXPECT_FALSE(b.header.dwFlags & WHDR_DONE);

    // Only the full buffer is reported. The message carries the device handle in wParam and the
    // header's address in lParam, which is how a receiver learns which buffer to read.
    auto messages = TakeMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].hwnd, kWindow);
    EXPECT_EQ(messages[0].message, MM_WIM_DATA);
    EXPECT_EQ(messages[0].wParam, reinterpret_cast<WPARAM>(in));
    EXPECT_EQ(messages[0].lParam, reinterpret_cast<LPARAM>(&a.header));

    // b lacks 3996 samples, so it is filled with 4 samples to spare, at a moment when no other
    // buffer is queued.
    card->Advance(4000);
    EXPECT_EQ(b.header.dwBytesRecorded, 8192u);
    // The first sample of b is the one straight after the last of a: nothing is dropped where one
    // buffer ends and the next begins.
    EXPECT_EQ(b.Samples()[0], ramp[4096]);
    ASSERT_EQ(TakeMessages().size(), 1u);

    // Requeued, the first buffer follows the second.
    ASSERT_EQ(waveInAddBuffer(in, &a.header, kHdr), MMSYSERR_NOERROR);
    card->Advance(4096);
    EXPECT_EQ(a.header.dwBytesRecorded, 8192u);
    CloseCapture(in, a, b);
}

// Once waveInReset returns, the caller may unprepare and free its buffers, so each must already be
// marked done and reported, the untouched one included.
TEST_F(SoundServices, ResetReturnsEveryQueuedBufferBeforeItReturns) {
    Buffer a(8192), b(8192);
    const HWAVEIN in = OpenCapture(a, b);
    ASSERT_EQ(waveInStart(in), MMSYSERR_NOERROR);
    card->Advance(1000);
    // The refused close leaves the device open and recording state intact: the reset below works
    // on the same handle.
    EXPECT_EQ(waveInClose(in), WAVERR_STILLPLAYING);  // buffers still queued

    ASSERT_EQ(waveInReset(in), MMSYSERR_NOERROR);
    // 1000 samples of 2 bytes had arrived; the count tells the reader how much of the buffer is
    // valid.
    EXPECT_EQ(a.header.dwBytesRecorded, 2000u);  // cut short
    EXPECT_EQ(b.header.dwBytesRecorded, 0u);
    EXPECT_TRUE(a.header.dwFlags & WHDR_DONE);
    EXPECT_TRUE(b.header.dwFlags & WHDR_DONE);
    const auto messages = TakeMessages();
    // Both come back in queue order, b with nothing recorded. A receiver must therefore expect a
    // message whose buffer holds 0 bytes.
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].lParam, reinterpret_cast<LPARAM>(&a.header));
    EXPECT_EQ(messages[1].lParam, reinterpret_cast<LPARAM>(&b.header));

    card->Advance(5000);  // a reset device records nothing more
    EXPECT_EQ(a.header.dwBytesRecorded, 2000u);
    EXPECT_TRUE(TakeMessages().empty());

    EXPECT_EQ(waveInUnprepareHeader(in, &a.header, kHdr), MMSYSERR_NOERROR);
    EXPECT_EQ(waveInUnprepareHeader(in, &b.header, kHdr), MMSYSERR_NOERROR);
    EXPECT_EQ(waveInClose(in), MMSYSERR_NOERROR);
    EXPECT_EQ(waveInStart(in), MMSYSERR_INVALHANDLE);  // gone
    EXPECT_EQ(card->StreamCount(), 0);
}

// Each call is made while the table is being built, top to bottom, and the loop afterwards only
// compares results. The rows depend on the state set up before them: a and b are prepared and
// queued, while loose is never successfully prepared.
TEST_F(SoundServices, RefusesBadArgumentsWithTheirCodes) {
    Buffer a(64), b(64);
    const HWAVEIN in = OpenCapture(a, b);
    Buffer loose(64), empty(64);
    empty.header.dwBufferLength = 0;
    HWAVEIN out = nullptr;
    const WAVEFORMATEX good = PcmFormat(16);
    // The first three copies each get one field spoiled below, so the refusal can be traced to it.
    // The fourth is a well-formed format at 48000 Hz, refused for its rate.
    WAVEFORMATEX badTag = good, badAlign = good, badBits = good, badRate = PcmFormat(16, 1, 48000);
    badTag.wFormatTag = 3;
    // One 16-bit mono sample takes 2 bytes, so 4 contradicts the other fields.
    badAlign.nBlockAlign = 4;
    badBits.wBitsPerSample = 24;
    const auto window = reinterpret_cast<DWORD_PTR>(kWindow);
    // Made up rather than returned by an open. The stale rows must be answered with a code and not
    // by following the value as a pointer.
    const HWAVEIN stale = reinterpret_cast<HWAVEIN>(0xdead);

    struct Row {
        const char* name;
        MMRESULT got;
        MMRESULT want;
    };
    // The last two rows pass the live capture handle to an output and a mixer call: a handle is
    // valid only for its own kind of device.
    const Row rows[] = {
        {"open_null_handle", waveInOpen(nullptr, WAVE_MAPPER, &good, window, 0, CALLBACK_WINDOW),
         MMSYSERR_INVALPARAM},
        {"open_null_format", waveInOpen(&out, WAVE_MAPPER, nullptr, window, 0, CALLBACK_WINDOW),
         MMSYSERR_INVALPARAM},
        {"open_bad_device", waveInOpen(&out, 7, &good, window, 0, CALLBACK_WINDOW),
         MMSYSERR_BADDEVICEID},
        {"open_bad_flag", waveInOpen(&out, WAVE_MAPPER, &good, window, 0, 0x30000),
         MMSYSERR_INVALFLAG},
        {"open_not_pcm", waveInOpen(&out, WAVE_MAPPER, &badTag, window, 0, CALLBACK_WINDOW),
         WAVERR_BADFORMAT},
        {"open_bad_alignment", waveInOpen(&out, WAVE_MAPPER, &badAlign, window, 0, CALLBACK_WINDOW),
         WAVERR_BADFORMAT},
        {"open_24_bits", waveInOpen(&out, WAVE_MAPPER, &badBits, window, 0, CALLBACK_WINDOW),
         WAVERR_BADFORMAT},
        {"open_rate_the_card_lacks",
         waveInOpen(&out, WAVE_MAPPER, &badRate, window, 0, CALLBACK_WINDOW), WAVERR_BADFORMAT},
        {"prepare_null", waveInPrepareHeader(in, nullptr, kHdr), MMSYSERR_INVALPARAM},
        {"prepare_wrong_size", waveInPrepareHeader(in, &loose.header, kHdr - 1),
         MMSYSERR_INVALPARAM},
        {"prepare_no_length", waveInPrepareHeader(in, &empty.header, kHdr), MMSYSERR_INVALPARAM},
        {"add_unprepared", waveInAddBuffer(in, &loose.header, kHdr), WAVERR_UNPREPARED},
        {"add_already_queued", waveInAddBuffer(in, &a.header, kHdr), WAVERR_STILLPLAYING},
        {"unprepare_queued", waveInUnprepareHeader(in, &a.header, kHdr), WAVERR_STILLPLAYING},
        {"close_with_queued", waveInClose(in), WAVERR_STILLPLAYING},
        {"stale_prepare", waveInPrepareHeader(stale, &loose.header, kHdr), MMSYSERR_INVALHANDLE},
        {"stale_add", waveInAddBuffer(stale, &loose.header, kHdr), MMSYSERR_INVALHANDLE},
        {"stale_start", waveInStart(stale), MMSYSERR_INVALHANDLE},
        {"stale_reset", waveInReset(stale), MMSYSERR_INVALHANDLE},
        {"stale_close", waveInClose(stale), MMSYSERR_INVALHANDLE},
        {"output_as_input", waveOutReset(reinterpret_cast<HWAVEOUT>(in)), MMSYSERR_INVALHANDLE},
        {"mixer_as_input", mixerClose(reinterpret_cast<HMIXER>(in)), MMSYSERR_INVALHANDLE},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.got, row.want) << row.name;
    }
    // That the usual close still succeeds shows the refused calls left the device and its two
    // buffers as they were.
    CloseCapture(in, a, b);
}

// Checks that a fault hits one chosen call and spares those before and after it, so a test can aim
// at a single step of a sequence.
TEST_F(SoundServices, InjectedFaultFiresOnTheNamedCall) {
    Buffer a(64), b(64), c(64);
    // The second waveInAddBuffer is to return 11: a is queued, b is refused, c is queued again
    // normally. Install clears all faults, so a fault has to be injected after SetUp.
    FaultInjector::Instance().Inject("waveInAddBuffer", 2, 11);
    HWAVEIN in = nullptr;
    const WAVEFORMATEX f = PcmFormat(16);
    ASSERT_EQ(waveInOpen(&in, WAVE_MAPPER, &f, 0, 0, CALLBACK_NULL), MMSYSERR_NOERROR);
    for (Buffer* buffer : {&a, &b, &c}) {
        ASSERT_EQ(waveInPrepareHeader(in, &buffer->header, kHdr), MMSYSERR_NOERROR);
    }
    EXPECT_EQ(waveInAddBuffer(in, &a.header, kHdr), MMSYSERR_NOERROR);
    EXPECT_EQ(waveInAddBuffer(in, &b.header, kHdr), 11u);
    // An injected failure must look like a real one: the buffer was not taken, so its flags must
    // not claim that it was.
    EXPECT_FALSE(b.header.dwFlags & WHDR_INQUEUE);
    EXPECT_EQ(waveInAddBuffer(in, &c.header, kHdr), MMSYSERR_NOERROR);
    EXPECT_EQ(waveInReset(in), MMSYSERR_NOERROR);
    EXPECT_EQ(waveInClose(in), MMSYSERR_NOERROR);
}

// A looping 8-bit tone, recorded back from the playback mix.
class SoundServicesLoopingTone : public SoundServices {
  protected:
    // Leaves the tone prepared but not yet written, and the capture already started. Since no time
    // passes before the test calls waveOutWrite, recorded sample 0 is tone[0].
    void SetUp() override {
        SoundServices::SetUp();
        SelectPlaybackMix();
        // 8-bit sound is unsigned with silence at 128, so the bytes alternate between 78 and 178.
        // The odd length puts two low bytes next to each other at the seam, the last and the
        // first, so a wrongly placed loop point can be heard.
        tone.assign(441, 0);
        for (size_t i = 0; i < tone.size(); ++i)
            tone[i] = static_cast<char>(128 + (i % 2 ? 50 : -50));
        header.lpData = tone.data();
        header.dwBufferLength = static_cast<DWORD>(tone.size());
        header.dwFlags = WHDR_BEGINLOOP;
        header.dwLoops = 1;
        const WAVEFORMATEX f = PcmFormat(8);
        ASSERT_EQ(waveOutOpen(&out, WAVE_MAPPER, &f, 0, 0, CALLBACK_NULL), MMSYSERR_NOERROR);
        ASSERT_EQ(waveOutPrepareHeader(out, &header, kHdr), MMSYSERR_NOERROR);
        // The end flag and the loop count are set after the prepare, so the device has to take
        // them from the header when it is written, not when it is prepared.
        header.dwFlags |= WHDR_ENDLOOP;
        header.dwLoops = 0xFFFFFFFF;
        in = OpenCapture(a, b);
        ASSERT_EQ(waveInStart(in), MMSYSERR_NOERROR);
    }
    // The devices are closed before the base class replaces the card they were opened on.
    void TearDown() override {
        CloseCapture(in, a, b);
        EXPECT_EQ(waveOutReset(out), MMSYSERR_NOERROR);
        EXPECT_EQ(waveOutUnprepareHeader(out, &header, kHdr), MMSYSERR_NOERROR);
        EXPECT_EQ(waveOutClose(out), MMSYSERR_NOERROR);
        SoundServices::TearDown();
    }

    std::vector<char> tone;
    WAVEHDR header{};
    HWAVEOUT out = nullptr;
    Buffer a{8192}, b{8192};
    HWAVEIN in = nullptr;
};

// The device reads the caller's memory while it plays instead of a copy made at waveOutWrite; that
// is what lets a tone be changed without restarting it.
TEST_F(SoundServicesLoopingTone, PlaysTheBufferAsItIsRewritten) {
    ASSERT_EQ(waveOutWrite(out, &header, kHdr), MMSYSERR_NOERROR);
    EXPECT_EQ(waveOutWrite(out, &header, kHdr), WAVERR_STILLPLAYING);
    card->Advance(4096);
    ASSERT_EQ(a.header.dwBytesRecorded, 8192u);
    for (int i = 0; i < 4096; ++i) {
        // A byte becomes 16 bits as (byte - 128) * 256, so 178 gives 12800 and 78 gives -12800.
        // The index is folded by 441 before the odd/even test: sample 441 is tone[0] again and
        // low, although 441 is odd.
        ASSERT_EQ(a.Samples()[i], (i % 441) % 2 ? 50 * 256 : -50 * 256) << i;
    }
    // Rewritten in place: heard from the next byte the device reads.
    std::memset(tone.data(), 128 + 10, tone.size());
    // These 441 samples are the first in b, at 0 to 440, as a was filled exactly by the 4096
    // before.
    card->Advance(441);
    EXPECT_EQ(b.Samples()[440], 10 * 256);

    ASSERT_EQ(waveOutReset(out), MMSYSERR_NOERROR);
    EXPECT_TRUE(header.dwFlags & WHDR_DONE);
    EXPECT_FALSE(header.dwFlags & WHDR_INQUEUE);
    // Capture goes on while the output is silent, which fills samples 441 to 881 of b; the sample
    // after the restart is then number 882.
    card->Advance(441);
    EXPECT_EQ(b.Samples()[441 + 100], 0);                           // silence once reset
    EXPECT_EQ(waveOutWrite(out, &header, kHdr), MMSYSERR_NOERROR);  // plays again from the start
    card->Advance(1);
    EXPECT_EQ(b.Samples()[882], 10 * 256);
}

// dwLoops counts the passes in total, not the repeats after the first: 2 passes of 441 bytes sound
// for samples 0 to 881, and the third stretch of 441 is silence.
TEST_F(SoundServicesLoopingTone, AFiniteLoopCountEndsDone) {
    header.dwLoops = 2;
    ASSERT_EQ(waveOutWrite(out, &header, kHdr), MMSYSERR_NOERROR);
    card->Advance(441 * 3);
    EXPECT_EQ(a.Samples()[880], 50 * 256);   // tone[439]
    EXPECT_EQ(a.Samples()[881], -50 * 256);  // tone[440], the last byte of the second pass
    EXPECT_EQ(a.Samples()[882], 0);
    EXPECT_TRUE(header.dwFlags & WHDR_DONE);
    EXPECT_FALSE(header.dwFlags & WHDR_INQUEUE);
}

// A 16-bit loop rewritten while it plays, each sample by one atomic 16-bit
// store (as the tone's voices are), is heard a whole sample at a time: every
// sample recorded is the old one or the new one, never the low byte of one
// with the high byte of the other.
TEST_F(SoundServices, ASixteenBitLoopRewrittenWhilePlayingIsNeverTorn) {
    SelectPlaybackMix();
    // Chosen so that mixed bytes are recognisable: a torn sample would be 0x0000 or 0xFFFF, and
    // neither is one of the two values. Silence is 0x0000 as well and would count as torn, so the
    // loop must be playing before the first Advance.
    constexpr std::int16_t kOne = 0x00FF, kOther = static_cast<std::int16_t>(0xFF00);
    std::vector<std::int16_t> loop(4410, kOne);
    WAVEHDR header{};
    header.lpData = reinterpret_cast<char*>(loop.data());
    // The length is in bytes, two for each sample.
    header.dwBufferLength = static_cast<DWORD>(loop.size() * 2);
    header.dwFlags = WHDR_BEGINLOOP;
    const WAVEFORMATEX f = PcmFormat(16);
    HWAVEOUT out = nullptr;
    ASSERT_EQ(waveOutOpen(&out, WAVE_MAPPER, &f, 0, 0, CALLBACK_NULL), MMSYSERR_NOERROR);
    ASSERT_EQ(waveOutPrepareHeader(out, &header, kHdr), MMSYSERR_NOERROR);
    header.dwFlags |= WHDR_ENDLOOP;
    header.dwLoops = 0xFFFFFFFF;
    Buffer a{8192}, b{8192};
    HWAVEIN in = OpenCapture(a, b);
    ASSERT_EQ(waveInStart(in), MMSYSERR_NOERROR);
    ASSERT_EQ(waveOutWrite(out, &header, kHdr), MMSYSERR_NOERROR);

    std::atomic<bool> stop{false};
    std::thread writer([&] {
        for (int pass = 0; !stop.load(); ++pass) {
            for (std::int16_t& sample : loop) {
                // Relaxed order is enough, because only the wholeness of each sample is at stake;
                // old and new samples may stand side by side in a recording.
                std::atomic_ref<std::int16_t>(sample).store(pass % 2 ? kOne : kOther,
                                                            std::memory_order_relaxed);
            }
        }
    });
    int torn = 0;
    long heard = 0;
    for (int i = 0; i < 2000; ++i) {
        card->Advance(4096);
        for (Buffer* buffer : {&a, &b}) {
            // Each Advance fills exactly one buffer. The test relies on requeueing to set
            // dwBytesRecorded back to 0; otherwise the buffer still in the queue would look full
            // and adding it again would be refused.
            if (buffer->header.dwBytesRecorded == 8192) {
                for (int k = 0; k < 4096; ++k) {
                    const short v = buffer->Samples()[k];
                    torn += v != kOne && v != kOther;
                }
                heard += 4096;
                ASSERT_EQ(waveInAddBuffer(in, &buffer->header, kHdr), MMSYSERR_NOERROR);
            }
        }
    }
    // The writer is stopped and joined before the loop's memory goes out of scope.
    stop = true;
    writer.join();
    // Guards against passing on nothing: 2000 rounds of 4096 samples should be heard, and at least
    // half of that is demanded.
    EXPECT_GT(heard, 1000 * 4096);
    EXPECT_EQ(torn, 0);
    CloseCapture(in, a, b);
    EXPECT_EQ(waveOutReset(out), MMSYSERR_NOERROR);
    EXPECT_EQ(waveOutUnprepareHeader(out, &header, kHdr), MMSYSERR_NOERROR);
    EXPECT_EQ(waveOutClose(out), MMSYSERR_NOERROR);
}

// ---- The mixer ----

TEST_F(SoundServices, MixerListsSourcesAndSelectsWhatIsRecorded) {
    // Walks the path a source selection takes: the recording line, its selector control, the items
    // of that control, the line behind each item, and finally the choice itself.
    HMIXER mixer = nullptr;
    ASSERT_EQ(mixerOpen(&mixer, 0, 0, 0, 0), MMSYSERR_NOERROR);
    const auto obj = reinterpret_cast<HMIXEROBJ>(mixer);
    const DWORD h = MIXER_OBJECTF_HMIXER;

    MIXERLINEA line{};
    line.cbStruct = sizeof line;
    line.dwComponentType = MIXERLINE_COMPONENTTYPE_DST_WAVEIN;
    // Looked up by component type, as the line's id is not known yet; the call fills in dwLineID,
    // which the control query needs.
    ASSERT_EQ(mixerGetLineInfoA(obj, &line, h | MIXER_GETLINEINFOF_COMPONENTTYPE),
              MMSYSERR_NOERROR);

    MIXERCONTROLA control{};
    MIXERLINECONTROLSA controls{};
    controls.cbStruct = sizeof controls;
    controls.dwLineID = line.dwLineID;
    controls.cControls = 1;
    controls.cbmxctrl = sizeof control;
    controls.pamxctrl = &control;
    controls.dwControlType = MIXERCONTROL_CONTROLTYPE_MIXER;
    // The recording line has no control of the MIXER type, and this is an answer, not a failure of
    // the device: a caller can go on to ask for a MUX.
    EXPECT_EQ(mixerGetLineControlsA(obj, &controls, h | MIXER_GETLINECONTROLSF_ONEBYTYPE),
              MIXERR_INVALCONTROL);
    controls.dwControlType = MIXERCONTROL_CONTROLTYPE_MUX;
    ASSERT_EQ(mixerGetLineControlsA(obj, &controls, h | MIXER_GETLINECONTROLSF_ONEBYTYPE),
              MMSYSERR_NOERROR);
    ASSERT_EQ(control.cMultipleItems, 3u);

    MIXERCONTROLDETAILS_LISTTEXTA items[3];
    MIXERCONTROLDETAILS details{};
    details.cbStruct = sizeof details;
    details.dwControlID = control.dwControlID;
    details.cChannels = 1;
    details.cMultipleItems = 3;
    // The size of one item, not of the array; the array has to hold cMultipleItems of them for
    // each channel.
    details.cbDetails = sizeof items[0];
    details.paDetails = items;
    ASSERT_EQ(mixerGetControlDetailsA(obj, &details, h | MIXER_GETCONTROLDETAILSF_LISTTEXT),
              MMSYSERR_NOERROR);
    const DWORD types[] = {MIXERLINE_COMPONENTTYPE_SRC_MICROPHONE,
                           MIXERLINE_COMPONENTTYPE_SRC_ANALOG, MIXERLINE_COMPONENTTYPE_SRC_WAVEOUT};
    for (int i = 0; i < 3; ++i) {
        MIXERLINEA source{};
        source.cbStruct = sizeof source;
        // A list item carries the id of its source line in dwParam1, which links a position in the
        // selector to a kind of source.
        source.dwLineID = items[i].dwParam1;
        ASSERT_EQ(mixerGetLineInfoA(obj, &source, h | MIXER_GETLINEINFOF_LINEID), MMSYSERR_NOERROR);
        EXPECT_EQ(source.dwComponentType, types[i]);
    }

    // Select the playback mix; a MUX takes exactly one item.
    MIXERCONTROLDETAILS_BOOLEAN values[3] = {{0}, {0}, {1}};
    // The same request is reused for the values, so the item size has to change along with the
    // pointer.
    details.cbDetails = sizeof values[0];
    details.paDetails = values;
    ASSERT_EQ(mixerSetControlDetails(obj, &details, h | MIXER_SETCONTROLDETAILSF_VALUE),
              MMSYSERR_NOERROR);
    MIXERCONTROLDETAILS_BOOLEAN two[3] = {{1}, {0}, {1}};
    details.paDetails = two;
    EXPECT_EQ(mixerSetControlDetails(obj, &details, h | MIXER_SETCONTROLDETAILSF_VALUE),
              MIXERR_INVALVALUE);
    MIXERCONTROLDETAILS_BOOLEAN read[3] = {};
    details.paDetails = read;
    ASSERT_EQ(mixerGetControlDetailsA(obj, &details, h | MIXER_GETCONTROLDETAILSF_VALUE),
              MMSYSERR_NOERROR);
    // Read back after the refused write, which had items 0 and 2 set: item 0 still being 0 shows
    // that the refusal changed nothing.
    EXPECT_EQ(read[2].fValue, 1);
    EXPECT_EQ(read[0].fValue, 0);
    EXPECT_EQ(mixerClose(mixer), MMSYSERR_NOERROR);
    EXPECT_EQ(mixerClose(mixer), MMSYSERR_INVALHANDLE);

    // What is recorded follows: the analogue input's samples are not heard.
    card->SetInput(VirtualSoundCard::kAnalogLine, std::vector<short>(100, 1234));
    Buffer a(64), b(64);
    const HWAVEIN in = OpenCapture(a, b);
    ASSERT_EQ(waveInStart(in), MMSYSERR_NOERROR);
    card->Advance(32);
    // The analogue input offers 1234 throughout, but the playback mix is selected and nothing is
    // playing, so silence is recorded. The selection outlives the mixer handle that made it.
    EXPECT_EQ(a.Samples()[5], 0);
    CloseCapture(in, a, b);
}

// Each row gives the card another mixer and states where a lookup should stop: at the open, or at
// the search for the recording line.
TEST_F(SoundServices, ScriptedMixerTopologies) {
    struct Row {
        const char* name;
        MixerModel model;
        UINT mixerId;
        MMRESULT open;
        MMRESULT line;
    };
    MixerModel none = VirtualSoundCard::StandardMixer();
    none.present = false;
    MixerModel noLine = VirtualSoundCard::StandardMixer();
    noLine.hasWaveInLine = false;
    const Row rows[] = {
        {"standard", VirtualSoundCard::StandardMixer(), 0, MMSYSERR_NOERROR, MMSYSERR_NOERROR},
        {"second_mixer", VirtualSoundCard::StandardMixer(), 1, MMSYSERR_BADDEVICEID, 0},
        {"no_mixer", none, 0, MMSYSERR_BADDEVICEID, 0},
        {"no_wave_input_line", noLine, 0, MMSYSERR_NOERROR, MIXERR_INVALLINE},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        card->SetMixer(row.model);
        HMIXER mixer = nullptr;
        ASSERT_EQ(mixerOpen(&mixer, row.mixerId, 0, 0, 0), row.open) << row.name;
        // Without a handle there is no line to ask for, so the 0 in the last column of those rows
        // is never compared.
        if (row.open != MMSYSERR_NOERROR) {
            continue;
        }
        MIXERLINEA line{};
        line.cbStruct = sizeof line;
        line.dwComponentType = MIXERLINE_COMPONENTTYPE_DST_WAVEIN;
        EXPECT_EQ(mixerGetLineInfoA(reinterpret_cast<HMIXEROBJ>(mixer), &line,
                                    MIXER_OBJECTF_HMIXER | MIXER_GETLINEINFOF_COMPONENTTYPE),
                  row.line)
            << row.name;
        EXPECT_EQ(mixerClose(mixer), MMSYSERR_NOERROR) << row.name;
    }
}

TEST_F(SoundServices, UnreadableLinesAndRefusedWrites) {
    MixerModel model = VirtualSoundCard::StandardMixer();
    // Source 1 is the analogue input, the line asked for below.
    model.sources[1].readable = false;
    card->SetMixer(model, true);
    HMIXER mixer = nullptr;
    ASSERT_EQ(mixerOpen(&mixer, 0, 0, 0, 0), MMSYSERR_NOERROR);
    const auto obj = reinterpret_cast<HMIXEROBJ>(mixer);
    MIXERLINEA line{};
    line.cbStruct = sizeof line;
    line.dwLineID = VirtualSoundCard::kAnalogLine;
    EXPECT_EQ(mixerGetLineInfoA(obj, &line, MIXER_OBJECTF_HMIXER | MIXER_GETLINEINFOF_LINEID),
              MIXERR_INVALLINE);
    MIXERCONTROLDETAILS_BOOLEAN values[3] = {{0}, {0}, {1}};
    // Fields in order: structure size, control id, channels, items, size of one item, pointer to
    // the values.
    MIXERCONTROLDETAILS details{
        sizeof(MIXERCONTROLDETAILS), VirtualSoundCard::kMuxControl, 1, 3, sizeof values[0], values};
    // Selecting only the playback mix is a valid request that the standard mixer accepts; here it
    // is refused because of how the card was set up.
    EXPECT_EQ(mixerSetControlDetails(obj, &details,
                                     MIXER_OBJECTF_HMIXER | MIXER_SETCONTROLDETAILSF_VALUE),
              MIXERR_INVALVALUE);
    EXPECT_EQ(mixerClose(mixer), MMSYSERR_NOERROR);
}

// ---- The real-time clock thread (also run under ThreadSanitizer) ----

TEST_F(SoundServices, RealTimeCaptureStartsAndStopsCleanly) {
    // Replaces the manual card from SetUp, so the mixer has to be scripted afterwards, on the new
    // card.
    Install(VirtualSoundCard::Clock::RealTime);
    SelectPlaybackMix();
    // Opening and closing repeatedly gives the reset many chances to meet the clock thread in the
    // middle of a buffer.
    for (int round = 0; round < 20; ++round) {
        auto a = std::make_unique<Buffer>(882);  // 10 ms each
        auto b = std::make_unique<Buffer>(882);
        const HWAVEIN in = OpenCapture(*a, *b);
        ASSERT_EQ(waveInStart(in), MMSYSERR_NOERROR);
        MSG msg;
        ASSERT_TRUE(MessageQueue::Instance().WaitPop(msg, 2000)) << "round " << round;
        EXPECT_EQ(msg.message, MM_WIM_DATA);
        CloseCapture(in, *a, *b);
        // Released right after the close: no device thread may touch them now.
        a.reset();
        b.reset();
        // Messages left from this round point at headers that no longer exist, and the next
        // round's wait would take one of them for its own.
        TakeMessages();
    }
    EXPECT_EQ(card->StreamCount(), 0);
}

// Plays and records at once while the tone's memory is being written, with the device running on
// its own thread.
TEST_F(SoundServices, RealTimeToneWhileCapturing) {
    Install(VirtualSoundCard::Clock::RealTime);
    SelectPlaybackMix();
    std::vector<char> tone(441, static_cast<char>(128 + 40));
    WAVEHDR header{};
    header.lpData = tone.data();
    header.dwBufferLength = 441;
    header.dwFlags = WHDR_BEGINLOOP;
    HWAVEOUT out = nullptr;
    const WAVEFORMATEX f = PcmFormat(8);
    ASSERT_EQ(waveOutOpen(&out, WAVE_MAPPER, &f, 0, 0, CALLBACK_NULL), MMSYSERR_NOERROR);
    ASSERT_EQ(waveOutPrepareHeader(out, &header, kHdr), MMSYSERR_NOERROR);
    header.dwFlags |= WHDR_ENDLOOP;
    header.dwLoops = 0xFFFFFFFF;
    ASSERT_EQ(waveOutWrite(out, &header, kHdr), MMSYSERR_NOERROR);

    Buffer a(4410), b(4410);
    const HWAVEIN in = OpenCapture(a, b);
    ASSERT_EQ(waveInStart(in), MMSYSERR_NOERROR);
    MSG msg;
    bool heard = false;
    // The last sample of each finished buffer is inspected, and up to 20 buffers are allowed for
    // the tone to come through, as its start is not tied to a particular sample.
    for (int i = 0; i < 20 && !heard; ++i) {
        ASSERT_TRUE(MessageQueue::Instance().WaitPop(msg, 2000));
        // The finished buffer is found through the message alone and goes straight back into the
        // queue, so capture does not run dry.
        auto* done = reinterpret_cast<WAVEHDR*>(msg.lParam);
        heard =
            reinterpret_cast<const short*>(done->lpData)[done->dwBytesRecorded / 2 - 1] == 40 * 256;
        ASSERT_EQ(waveInAddBuffer(in, done, kHdr), MMSYSERR_NOERROR);
        // The generator rewrites its buffer while the device plays it.
        for (char& c : tone) {
            // The value written equals the one already there, so the expected sample, 40 * 256 =
            // 10240, holds whatever the timing; what is exercised is the access from two threads.
            std::atomic_ref<char>(c).store(static_cast<char>(128 + 40), std::memory_order_relaxed);
        }
    }
    EXPECT_TRUE(heard);
    CloseCapture(in, a, b);
    // The reset comes before tone and header go out of scope, as the device reads them until then.
    ASSERT_EQ(waveOutReset(out), MMSYSERR_NOERROR);
    ASSERT_EQ(waveOutUnprepareHeader(out, &header, kHdr), MMSYSERR_NOERROR);
    ASSERT_EQ(waveOutClose(out), MMSYSERR_NOERROR);
}

}  // namespace

namespace {

// How the backend is chosen when nothing is installed by a test.
TEST(SoundServicesBackendChoice, FallsBackToTheVirtualCardAndSaysWhy) {
    struct Row {
        const char* name;
        const char* forced;  // TONESCRIBE_AUDIO, or null
        const char* backend;
        bool alive;
        bool saysWhy;  // one line on stderr
    };
    const Row rows[] = {
        {"no_server", nullptr, "virtual sound card", true, true},
        {"forced_virtual", "virtual", "virtual sound card", true, false},
        {"forced_pulse_without_server", "pulse", "PulseAudio", false, false},
    };
    // Points the PulseAudio client at a socket that does not exist, so a server running on the
    // test machine cannot change the outcome.
    setenv("PULSE_SERVER", "unix:/nonexistent/tonescribe-test-socket", 1);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        if (row.forced != nullptr) {
            setenv("TONESCRIBE_AUDIO", row.forced, 1);
        } else {
            unsetenv("TONESCRIBE_AUDIO");
        }
        // Drops the installed backend so that the next Backend call chooses anew. The environment
        // has to be set before that, and stderr captured around it, since the explanation is
        // printed while choosing.
        AudioSystem::Instance().Use(nullptr);
        testing::internal::CaptureStderr();
        AudioBackend& backend = AudioSystem::Instance().Backend();
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_STREQ(backend.Name(), row.backend) << row.name;
        EXPECT_EQ(backend.Alive(), row.alive) << row.name;
        if (row.saysWhy) {
            EXPECT_NE(said.find("virtual sound card"), std::string::npos) << said;
            EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        } else {
            EXPECT_EQ(said, "") << row.name;
        }
        // A backend that was asked for by name is kept even though it is not alive, with no
        // fallback to the virtual card; callers find out through MMSYSERR_NODRIVER.
        if (!row.alive) {
            HMIXER mixer = nullptr;
            EXPECT_EQ(mixerOpen(&mixer, 0, 0, 0, 0), MMSYSERR_NODRIVER) << row.name;
        }
    }
    unsetenv("TONESCRIBE_AUDIO");
    unsetenv("PULSE_SERVER");
    // The last row leaves a dead backend behind, so a working card is installed for whatever test
    // runs next.
    AudioSystem::Instance().Use(
        std::make_unique<VirtualSoundCard>(VirtualSoundCard::Clock::Manual));
}

}  // namespace
