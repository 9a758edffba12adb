// The document's defaults, life cycle, display commands and keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <random>
#include <string>

#include "ScriptedDocument.h"
#include "analysis/BufferAnalysis.h"
#include "audio/ToneGenerator.h"
#include "platform/framework/CCmdUI.h"
#include "res/Resource.h"

namespace {

using Document = ScriptedDocument;

// The result is signed so that an absent name gives -1, below every real position; only the first
// occurrence counts when a call appears more than once.
long IndexOf(const std::vector<std::string>& trace, const std::string& name) {
    const auto it = std::find(trace.begin(), trace.end(), name);
    return it == trace.end() ? -1 : static_cast<long>(it - trace.begin());
}

TEST_F(Document, FreshDocumentDefaults) {
    // Tracing starts before Create, so the wave calls made while the document is set up are
    // caught. The whole list is compared, so an extra call fails as surely as a missing one.
    FaultInjector::Instance().StartTrace();
    Create();
    EXPECT_EQ(FaultInjector::Instance().TakeTrace(),
              (std::vector<std::string>{"waveOutOpen", "waveOutPrepareHeader"}));
    ASSERT_TRUE(doc->OnNewDocument());
    EXPECT_EQ(doc->GetTitle(), "Oscilloscope");
    EXPECT_EQ(doc->m_nDisplayMode, 0);
    EXPECT_EQ(doc->m_bShowLabels, 1);
    EXPECT_EQ(doc->m_bGeneratorOn, 0);
    EXPECT_EQ(doc->m_nGenFrequency, 220);
    EXPECT_EQ(doc->m_nGenVolume, 20);
    EXPECT_EQ(doc->m_nTimebase, 0);
    EXPECT_EQ(doc->m_bRecording, 0);
    EXPECT_EQ(doc->m_nBufferBlocks, 2);
    EXPECT_EQ(doc->m_nFilterWidth, 3);
    EXPECT_EQ(doc->m_nBitReverseSize, 0);
    EXPECT_EQ(doc->m_rectLast, CRect(0, 0, 0, 0));
    EXPECT_FALSE(doc->m_bmpBack.IsCreated());
    EXPECT_EQ(doc->m_penTrace.Color(), 0xB4FFB4u);
    EXPECT_EQ(doc->m_penSpectrum.Color(), 0xB4B4FFu);
    EXPECT_EQ(doc->m_penGrid.Color(), 0x646464u);
    EXPECT_EQ(doc->m_penGrid.Width(), 2);
    EXPECT_EQ(doc->m_fontSmall.CellHeight(), 20);
    EXPECT_EQ(doc->m_fontLarge.CellHeight(), 50);
    // The tone is ready but silent, filled at 220 Hz and volume 20.
    EXPECT_TRUE(ToneGeneratorReady());
    // 127 is the level the tone swings about and the first sample lies one full volume above it:
    // 127 + 20 = 147.
    EXPECT_EQ(g_toneBuffer[0], 147);
    // A prepared header without WHDR_INQUEUE has not been handed to the output device, which is
    // what keeps the tone silent.
    EXPECT_FALSE(g_toneHeader.dwFlags & WHDR_INQUEUE);
}

// The document's four analysis methods are calls into the analysis library
// over its own fields: every array and count equals the library's, buffer
// after buffer, including counts that reach into what the last one left.
TEST_F(Document, AnalysisFieldsEqualTheLibraryBitForBit) {
    Create();
    auto spectrum = std::make_unique<analysis::BufferAnalysis>();
    std::mt19937 gen(3);
    std::uniform_int_distribution<int> dist(-20000, 20000);
    std::vector<short> x(4096);
    // Both objects live through the whole loop, so each count starts from what the last one left.
    // The repeated 4096 meets an unchanged count, 1000 and 3 are not powers of two, and the last
    // 4096 follows a tiny buffer.
    for (const int n : {4096, 4096, 1000, 2048, 3, 4096}) {
        SCOPED_TRACE("count " + std::to_string(n));
        for (std::size_t t = 0; t < x.size(); ++t) {
            // The sine reaches 10000 and the noise 20000, so a sample stays within 30000 either
            // way and the cast to short cannot wrap.
            x[t] = static_cast<short>(10000 * std::sin(0.05 * static_cast<double>(t)) + dist(gen));
        }
        doc->ComputeSpectrum(x.data(), n);
        spectrum->Compute(x.data(), n);
        EXPECT_EQ(doc->m_nBitReverseSize, spectrum->bitReverseSize);
        EXPECT_EQ(doc->m_nBins, spectrum->bins);
        EXPECT_EQ(doc->m_binWidth, spectrum->binWidth);
        // The table, m_real and m_imag are compared over their full size, so entries beyond the
        // current count must agree too. memcmp is stricter than == for doubles: it tells 0.0 from
        // -0.0.
        EXPECT_EQ(std::memcmp(doc->m_bitReverse, spectrum->bitReverse, sizeof spectrum->bitReverse),
                  0);
        EXPECT_EQ(std::memcmp(doc->m_real, spectrum->re, sizeof spectrum->re), 0);
        EXPECT_EQ(std::memcmp(doc->m_imag, spectrum->im, sizeof spectrum->im), 0);
        // These three arrays are compared only over the bins of this count; at 4096 samples that
        // is 2048 doubles.
        const std::size_t bins = sizeof(double) * static_cast<std::size_t>(spectrum->bins);
        EXPECT_EQ(std::memcmp(doc->m_power, spectrum->power, bins), 0);
        EXPECT_EQ(std::memcmp(doc->m_smoothed, spectrum->smoothed, bins), 0);
        EXPECT_EQ(std::memcmp(doc->m_slope, spectrum->slope, bins), 0);
        // The peak count sets how many rows are compared below, so a mismatch ends the test here.
        ASSERT_EQ(doc->m_nPeaks, spectrum->peaks);
        const std::size_t rows = sizeof(double) * static_cast<std::size_t>(spectrum->peaks);
        EXPECT_EQ(std::memcmp(doc->m_peakFreq, spectrum->peakFreq, rows), 0);
        EXPECT_EQ(std::memcmp(doc->m_peakAmp, spectrum->peakAmp, rows), 0);
    }
}

TEST_F(Document, ClosingWhileRecordingStopsCaptureThenClosesTheTone) {
    Create();
    doc->OnPlayPause();
    ASSERT_EQ(doc->m_bRecording, 1);
    // The trace begins once recording runs, so it holds only the calls made by destroying the
    // document.
    FaultInjector::Instance().StartTrace();
    doc.reset();
    const auto trace = FaultInjector::Instance().TakeTrace();
    const long reset = IndexOf(trace, "waveInReset");
    const long close = IndexOf(trace, "waveInClose");
    const long toneReset = IndexOf(trace, "waveOutReset");
    const long toneClose = IndexOf(trace, "waveOutClose");
    // A missing waveInReset would be -1 and slip through the first comparison. Once it is known to
    // be present, the chain of strict comparisons forces the other three to be present as well.
    ASSERT_GE(reset, 0);
    EXPECT_LT(reset, close);
    EXPECT_LT(close, toneReset);
    EXPECT_LT(toneReset, toneClose);
    // Besides the order of calls, nothing may stay behind: no open device, no stream on the card,
    // and both tone globals back to null.
    EXPECT_EQ(AudioSystem::Instance().OpenDeviceCount(), 0);
    EXPECT_EQ(card->StreamCount(), 0);
    EXPECT_EQ(g_hWaveOut, nullptr);
    EXPECT_EQ(g_toneBuffer, nullptr);
}

TEST_F(Document, NewDocumentChangesOnlyTheTitle) {
    Create();
    doc->OnNewDocument();
    doc->OnFourierTransform();
    EXPECT_EQ(doc->GetTitle(), "Fourier Transform");
    doc->OnShowLabels();
    // One arrow key changes two fields, since it raises the frequency from 220 to 230 and also
    // switches the generator on.
    doc->HandleKeyDown(VK_RIGHT);
    ASSERT_TRUE(doc->OnNewDocument());
    EXPECT_EQ(doc->GetTitle(), "Oscilloscope");
    EXPECT_EQ(doc->m_nDisplayMode, 1);
    EXPECT_EQ(doc->m_bShowLabels, 0);
    EXPECT_EQ(doc->m_bGeneratorOn, 1);
    EXPECT_EQ(doc->m_nGenFrequency, 230);
}

// The rows run on one document and build on each other, so a row's marks depend on all commands
// before it. Moving or inserting a row changes what the later ones must expect.
TEST_F(Document, CommandsAndTheirCheckMarks) {
    Create();
    struct Row {
        const char* name;
        UINT command;       // 0: none, just read the marks
        const char* title;  // after the command, or null for unchanged
        int oscilloscope, fourier, labels, generator, play;
    };
    // The two display commands select a mode, so repeating Fourier leaves it checked. Labels,
    // generator and play are toggles: the same command sent twice brings the mark back.
    const Row rows[] = {
        {"fresh", 0, nullptr, 1, 0, 1, 0, 0},
        {"fourier", ID_FOURIER_TRANSFORM, "Fourier Transform", 0, 1, 1, 0, 0},
        {"fourier_again", ID_FOURIER_TRANSFORM, "Fourier Transform", 0, 1, 1, 0, 0},
        {"labels_off", ID_SHOW_LABELS, nullptr, 0, 1, 0, 0, 0},
        {"labels_on", ID_SHOW_LABELS, nullptr, 0, 1, 1, 0, 0},
        {"oscilloscope", ID_OSCILLOSCOPE, "Oscilloscope", 1, 0, 1, 0, 0},
        {"generator_on", ID_SIGNAL_GENERATOR, nullptr, 1, 0, 1, 1, 0},
        {"play", ID_PLAY_PAUSE, nullptr, 1, 0, 1, 1, 1},
        {"pause", ID_PLAY_PAUSE, nullptr, 1, 0, 1, 1, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The title is saved before the command, so a row with a null title can demand that it did
        // not change.
        const CString before = doc->GetTitle();
        if (row.command != 0) {
            ASSERT_TRUE(doc->OnCmdMsg(row.command, CN_COMMAND, nullptr)) << row.name;
        }
        EXPECT_EQ(doc->GetTitle(), row.title ? CString(row.title) : before) << row.name;
        const std::pair<UINT, int> marks[] = {{ID_OSCILLOSCOPE, row.oscilloscope},
                                              {ID_FOURIER_TRANSFORM, row.fourier},
                                              {ID_SHOW_LABELS, row.labels},
                                              {ID_SIGNAL_GENERATOR, row.generator},
                                              {ID_PLAY_PAUSE, row.play}};
        for (const auto& [id, checked] : marks) {
            CCmdUI ui(id);
            ui.DoUpdate(doc.get());
            // The handler must have set the mark during this update; otherwise an expected 0 could
            // be met by a command that has no update handler.
            EXPECT_TRUE(ui.m_bCheckChanged) << row.name << " " << id;
            EXPECT_EQ(ui.m_nCheck, checked) << row.name << " " << id;
        }
    }
}

TEST_F(Document, KeyTable) {
    Create();
    struct Row {
        const char* name;
        int frequency;
        int volume;
        BYTE generatorOn;
        UINT key;
        int wantFrequency;
        int wantVolume;
        int wantTimebase;
        BYTE wantOn;
    };
    // Right adds 10 at 990 but 55 at 995 and 1000; Left takes 50 from 1005 but 5 from 955. So Left
    // does not undo Right: 1000 goes up to 1055, then down to 1005. Results are held to 10 and
    // 22000, as when 21990 + 55 = 22045 becomes 22000. Volume moves by 2 within 0 to 100.
    const Row rows[] = {
        {"right_low", 220, 20, 1, VK_RIGHT, 230, 20, 0, 1},
        {"right_to_1000", 990, 20, 1, VK_RIGHT, 1000, 20, 0, 1},
        {"right_from_1000", 1000, 20, 1, VK_RIGHT, 1055, 20, 0, 1},
        {"right_from_995", 995, 20, 1, VK_RIGHT, 1050, 20, 0, 1},
        {"right_capped", 21990, 20, 1, VK_RIGHT, 22000, 20, 0, 1},
        {"right_at_top", 22000, 20, 1, VK_RIGHT, 22000, 20, 0, 1},
        {"left_high", 1055, 20, 1, VK_LEFT, 1005, 20, 0, 1},
        {"left_at_1000", 1005, 20, 1, VK_LEFT, 955, 20, 0, 1},
        {"left_low", 955, 20, 1, VK_LEFT, 950, 20, 0, 1},
        {"left_floor", 15, 20, 1, VK_LEFT, 10, 20, 0, 1},
        {"left_at_bottom", 10, 20, 1, VK_LEFT, 10, 20, 0, 1},
        {"up", 220, 98, 1, VK_UP, 220, 100, 0, 1},
        {"up_at_top", 220, 100, 1, VK_UP, 220, 100, 0, 1},
        {"down", 220, 2, 1, VK_DOWN, 220, 0, 0, 1},
        {"down_at_bottom", 220, 0, 1, VK_DOWN, 220, 0, 0, 1},
        {"arrow_switches_on", 22000, 100, 0, VK_RIGHT, 22000, 100, 0, 1},
        {"page_up", 220, 20, 0, VK_PRIOR, 220, 20, 1, 0},
        {"page_down", 220, 20, 0, VK_NEXT, 220, 20, 0, 0},
        {"home_ignored", 220, 20, 0, VK_HOME, 220, 20, 0, 0},
        {"letter_ignored", 220, 20, 0, 'A', 220, 20, 0, 0},
    };
    // Each row sets its own starting state, so unlike the command table these rows do not depend
    // on their order.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        doc->m_nGenFrequency = row.frequency;
        doc->m_nGenVolume = static_cast<signed char>(row.volume);
        // Page Down starts from 1 so that its wanted 0 is a visible change; the other keys start
        // from 0.
        doc->m_nTimebase = row.key == VK_NEXT ? 1 : 0;
        // The handler is a toggle, so it runs only when the state differs from the row's; calling
        // it every time would turn a correct state into the wrong one.
        if (doc->m_bGeneratorOn != row.generatorOn)
            doc->OnSignalGenerator();
        doc->HandleKeyDown(row.key);
        EXPECT_EQ(doc->m_nGenFrequency, row.wantFrequency) << row.name;
        EXPECT_EQ(doc->m_nGenVolume, row.wantVolume) << row.name;
        EXPECT_EQ(doc->m_nTimebase, row.wantTimebase) << row.name;
        EXPECT_EQ(doc->m_bGeneratorOn, row.wantOn) << row.name;
    }
}

TEST_F(Document, ArrowRefillsTheToneAndPlaysIt) {
    Create();
    doc->HandleKeyDown(VK_UP);  // generator off: switches on, 22 volume
    EXPECT_EQ(doc->m_bGeneratorOn, 1);
    // The key must queue the buffer on the output device as well as set the flag.
    EXPECT_TRUE(g_toneHeader.dwFlags & WHDR_INQUEUE);
    EXPECT_EQ(g_toneBuffer[0], 127 + 22);
    doc->HandleKeyDown(VK_PRIOR);  // the Page keys never touch the generator
    // The generator was on before this key; the page_up row of the key table covers the case where
    // it was off.
    EXPECT_EQ(doc->m_bGeneratorOn, 1);
}

}  // namespace
