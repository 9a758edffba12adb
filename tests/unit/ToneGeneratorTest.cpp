// The looping tone: its samples, and how it behaves without a device or
// after a failed write.
#include <gtest/gtest.h>

#include <algorithm>

#include "ScriptedDocument.h"
#include "audio/ToneGenerator.h"

namespace {

using ToneGenerator = ScriptedDocument;

// The elements become ints, so they compare directly with a row's expected list. `count` must not
// exceed kToneBufferBytes.
std::vector<int> First(int count) {
    return {g_toneBuffer, g_toneBuffer + count};
}

TEST_F(ToneGenerator, SamplesOfKnownTones) {
    Create();
    struct Row {
        const char* name;
        int frequency;
        int volume;
        std::vector<int> first;
        int lowest, highest;
    };
    // Samples swing around 127 by the volume: 20 gives 107 to 147, 100 gives 27 to 227, and 0 a
    // flat 127. Each row starts at its highest value.
    const Row rows[] = {
        {"default", 220, 20, {147, 146, 146, 146, 146, 146, 146, 146}, 107, 147},
        {"loud_1000", 1000, 100, {227, 225, 222, 218, 211, 202, 192, 181}, 27, 227},
        {"near_nyquist", 22000, 100, {227, 27, 226, 27}, 27, 227},
        {"silent", 440, 0, {127, 127, 127}, 127, 127},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        FillToneBuffer(row.frequency, static_cast<signed char>(row.volume), 0.0f);
        EXPECT_EQ(First(static_cast<int>(row.first.size())), row.first) << row.name;
        // The whole buffer is scanned, because the few leading samples of a row need not reach its
        // lowest value.
        const auto [lo, hi] = std::minmax_element(g_toneBuffer, g_toneBuffer + kToneBufferBytes);
        EXPECT_EQ(*lo, row.lowest) << row.name;
        EXPECT_EQ(*hi, row.highest) << row.name;
    }
}

TEST_F(ToneGenerator, PlaysThroughThePlaybackMix) {
    Create();
    doc->OnSignalGenerator();
    ASSERT_EQ(g_waveOutResult, MMSYSERR_NOERROR);
    doc->OnPlayPause();  // records the playback mix
    card->Advance(4096);
    const auto* recorded = reinterpret_cast<const short*>(doc->m_waveHdr1.lpData);
    for (int i = 0; i < 4096; ++i) {
        // An unsigned byte centred on 128 becomes a signed 16-bit sample: 147 gives 19 * 256 =
        // 4864, and 128 gives 0.
        ASSERT_EQ(recorded[i], (g_toneBuffer[i] - 128) * 256) << i;
    }
    doc->OnSignalGenerator();  // off: silence from the next tick
    card->Advance(10);
    // A tone at volume 0 holds 127 and would give -256 here, so 0 means that no tone is mixed in
    // at all.
    EXPECT_EQ(reinterpret_cast<const short*>(doc->m_waveHdr2.lpData)[5], 0);
}

TEST_F(ToneGenerator, WithoutAnOutputDeviceOnlyTheCheckMarkToggles) {
    // Set before Create, because the device is opened there.
    FaultInjector::Instance().Inject("waveOutOpen", 1, MMSYSERR_BADDEVICEID);
    Create();
    EXPECT_EQ(g_waveOutResult, MMSYSERR_BADDEVICEID);
    EXPECT_FALSE(ToneGeneratorReady());
    EXPECT_EQ(g_toneBuffer, nullptr);
    // Started after Create, so an empty trace means that neither the two switches nor the arrow
    // key made a traced call.
    FaultInjector::Instance().StartTrace();
    doc->OnSignalGenerator();
    EXPECT_EQ(doc->m_bGeneratorOn, 1);
    doc->HandleKeyDown(VK_RIGHT);
    EXPECT_EQ(doc->m_nGenFrequency, 230);
    doc->OnSignalGenerator();
    EXPECT_EQ(doc->m_bGeneratorOn, 0);
    EXPECT_TRUE(FaultInjector::Instance().TakeTrace().empty());
    EXPECT_TRUE(boxes.empty());
    doc.reset();  // the teardown of a closed generator does nothing
    EXPECT_EQ(AudioSystem::Instance().OpenDeviceCount(), 0);
}

TEST_F(ToneGenerator, AFailedWriteStaysSilentUntilSwitchedOffAndOn) {
    Create();
    // Injected after Create, so that the device opens normally and the tone's own write is the one
    // that fails.
    FaultInjector::Instance().Inject("waveOutWrite", 1, MMSYSERR_NOMEM);
    doc->OnSignalGenerator();
    EXPECT_EQ(g_waveOutResult, MMSYSERR_NOMEM);
    EXPECT_FALSE(g_toneHeader.dwFlags & WHDR_INQUEUE);
    EXPECT_TRUE(boxes.empty());

    doc->OnSignalGenerator();  // off: a successful reset clears the failure
    EXPECT_EQ(g_waveOutResult, MMSYSERR_NOERROR);
    doc->OnSignalGenerator();  // on again: plays
    EXPECT_TRUE(g_toneHeader.dwFlags & WHDR_INQUEUE);
}

// Preparing a header needs an open device, so a count of 0 shows that Create closed it again after
// the failure.
TEST_F(ToneGenerator, FailedPrepareClosesTheGenerator) {
    FaultInjector::Instance().Inject("waveOutPrepareHeader", 1, MMSYSERR_NOMEM);
    Create();
    EXPECT_FALSE(ToneGeneratorReady());
    EXPECT_EQ(AudioSystem::Instance().OpenDeviceCount(), 0);
}

}  // namespace
