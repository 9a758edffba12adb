// Recording source selection and the capture's start and stop.
#include <gtest/gtest.h>

#include "ScriptedDocument.h"
#include "audio/SelectRecordingSource.h"

namespace {

using Capture = ScriptedDocument;

constexpr DWORD kMic = MIXERLINE_COMPONENTTYPE_SRC_MICROPHONE;
constexpr DWORD kAnalog = MIXERLINE_COMPONENTTYPE_SRC_ANALOG;
constexpr DWORD kWaveOut = MIXERLINE_COMPONENTTYPE_SRC_WAVEOUT;
// A mux lets one source be selected at a time, a mixer several at once. The expected values below
// rest on that difference.
constexpr DWORD kMux = MIXERCONTROL_CONTROLTYPE_MUX;
constexpr DWORD kMixer = MIXERCONTROL_CONTROLTYPE_MIXER;

// A mixer whose sources have these types (line ids 1, 2, ...) and one or
// more controls over all of them.
MixerModel Topology(std::vector<DWORD> types,
                    std::vector<std::pair<DWORD, std::vector<LONG>>> controls) {
    MixerModel model;
    std::vector<DWORD> lines;
    for (size_t i = 0; i < types.size(); ++i) {
        const DWORD line = static_cast<DWORD>(i + 1);
        model.sources.push_back({line, types[i], true, "source"});
        lines.push_back(line);
    }
    DWORD id = 1;
    for (auto& [type, values] : controls) {
        // A control without values gets no lines either, so it has no items at all; the "no_items"
        // row depends on this.
        model.controls.push_back(
            {id++, type, values.empty() ? std::vector<DWORD>{} : lines, values});
    }
    return model;
}

// The index is not checked here; a caller must know that the control exists.
std::vector<LONG> Values(const MixerModel& m, size_t control) {
    return m.controls[control].values;
}

TEST_F(Capture, SelectRecordingSourceOverMixerTopologies) {
    Create();
    // Three models that Topology can't build by itself: each is a working one with a single
    // property switched off, so that property alone explains the result 0.
    MixerModel none = Topology({kMic, kWaveOut}, {{kMux, {1, 0}}});
    none.present = false;
    MixerModel noLine = Topology({kMic, kWaveOut}, {{kMux, {1, 0}}});
    noLine.hasWaveInLine = false;
    MixerModel unreadable = Topology({kWaveOut, kAnalog}, {{kMux, {1, 0}}});
    unreadable.sources[0].readable = false;

    struct Row {
        const char* name;
        MixerModel model;
        DWORD wanted;
        int result;
        size_t control;            // the control whose values are checked
        std::vector<LONG> values;  // after the call
        bool refuseWrites = false;
    };
    const Row rows[] = {
        {"mux_playback_mix",
         Topology({kMic, kAnalog, kWaveOut}, {{kMux, {1, 0, 0}}}),
         kWaveOut,
         1,
         0,
         {0, 0, 1}},
        {"mux_microphone_back",
         Topology({kMic, kAnalog, kWaveOut}, {{kMux, {0, 0, 1}}}),
         kMic,
         1,
         0,
         {1, 0, 0}},
        {"mixer_keeps_the_others",
         Topology({kMic, kAnalog, kWaveOut}, {{kMixer, {1, 0, 0}}}),
         kWaveOut,
         1,
         0,
         {1, 0, 1}},
        {"mixer_adds_microphone",
         Topology({kMic, kAnalog, kWaveOut}, {{kMixer, {0, 0, 1}}}),
         kMic,
         1,
         0,
         {1, 0, 1}},
        {"mixer_wins_over_mux",
         Topology({kMic, kWaveOut}, {{kMux, {1, 0}}, {kMixer, {1, 0}}}),
         kWaveOut,
         1,
         1,
         {1, 1}},
        {"mux_left_alone_then",
         Topology({kMic, kWaveOut}, {{kMux, {1, 0}}, {kMixer, {1, 0}}}),
         kWaveOut,
         1,
         0,
         {1, 0}},
        {"last_match_wins",
         Topology({kWaveOut, kMic, kWaveOut}, {{kMux, {0, 1, 0}}}),
         kWaveOut,
         1,
         0,
         {0, 0, 1}},
        {"type_missing", Topology({kMic, kAnalog}, {{kMux, {1, 0}}}), kWaveOut, 0, 0, {1, 0}},
        {"unreadable_line_skipped", unreadable, kWaveOut, 0, 0, {1, 0}},
        {"write_refused",
         Topology({kMic, kWaveOut}, {{kMux, {1, 0}}}),
         kWaveOut,
         0,
         0,
         {1, 0},
         true},
        {"no_items", Topology({kMic}, {{kMux, {}}}), kMic, 0, 0, {}},
        {"no_mixer", none, kWaveOut, 0, 0, {1, 0}},
        {"no_wave_input_line", noLine, kWaveOut, 0, 0, {1, 0}},
        {"no_selection_control", Topology({kMic, kWaveOut}, {}), kWaveOut, 0, 0, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        card->SetMixer(row.model, row.refuseWrites);
        EXPECT_EQ(SelectRecordingSource(row.wanted), row.result) << row.name;
        MixerModel after;
        card->GetMixer(after);
        // Guards the index for "no_selection_control", whose model has no controls to compare.
        if (row.control < after.controls.size()) {
            EXPECT_EQ(Values(after, row.control), row.values) << row.name;
        }
        EXPECT_EQ(OpenBesidesTone(), 0) << row.name << ": the mixer was left open";
    }
}

TEST_F(Capture, UnreadableValuesCountAsFoundAndWriteNothing) {
    Create();
    card->SetMixer(Topology({kMic, kWaveOut}, {{kMux, {1, 0}}}));
    // Only the second call fails; the first one still succeeds, so the function gets as far as
    // reading the values.
    FaultInjector::Instance().Inject("mixerGetControlDetailsA", 2, MMSYSERR_ERROR);  // the values
    FaultInjector::Instance().StartTrace();
    EXPECT_EQ(SelectRecordingSource(kWaveOut), 1);
    const auto trace = FaultInjector::Instance().TakeTrace();
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "mixerSetControlDetails"), 0);
    // The mixer must be closed on the failing path too, and as the last call.
    EXPECT_EQ(trace.back(), "mixerClose");
}

TEST_F(Capture, StartRecordsThroughThePlaybackMix) {
    Create();
    doc->OnPlayPause();
    ASSERT_EQ(doc->m_bRecording, 1);
    EXPECT_TRUE(boxes.empty());
    // 88200 bytes a second in blocks of 2 bytes are 44100 blocks a second. A buffer of 8192 bytes
    // thus holds 4096 blocks.
    EXPECT_EQ(doc->m_waveFormat.nAvgBytesPerSec, 88200u);
    EXPECT_EQ(doc->m_waveFormat.nBlockAlign, 2);
    EXPECT_EQ(doc->m_waveHdr1.dwBufferLength, 8192u);
    // Both buffers lie in one allocation, the second right behind the first, so they are held and
    // released together.
    EXPECT_EQ(doc->m_waveHdr2.lpData, doc->m_waveHdr1.lpData + 8192);
    MixerModel mixer;
    card->GetMixer(mixer);
    EXPECT_EQ(mixer.controls[0].values, (std::vector<LONG>{0, 0, 1}));

    // 4096 blocks of 2 bytes fill the first buffer exactly, hence one message; the second buffer
    // is still queued when the stop comes.
    card->Advance(4096);
    const auto messages = Drain();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].message, MM_WIM_DATA);
    EXPECT_EQ(messages[0].lParam, reinterpret_cast<LPARAM>(&doc->m_waveHdr1));

    doc->OnPlayPause();  // stop
    EXPECT_EQ(doc->m_bRecording, 0);
    card->GetMixer(mixer);
    EXPECT_EQ(mixer.controls[0].values, (std::vector<LONG>{1, 0, 0}));  // microphone again
    EXPECT_NE(doc->m_waveHdr1.lpData, nullptr);  // the block stays held for late buffers
    EXPECT_EQ(Drain().size(), 1u);               // the second buffer, returned by the stop
    EXPECT_EQ(OpenBesidesTone(), 0);
}

TEST_F(Capture, StopWhileStoppedChangesNothing) {
    Create();
    FaultInjector::Instance().StartTrace();
    // Called directly, because OnPlayPause would start a recording when none is running.
    doc->StopRecording();
    EXPECT_TRUE(FaultInjector::Instance().TakeTrace().empty());
    EXPECT_EQ(doc->m_bRecording, 0);
}

TEST_F(Capture, EveryFailingStepIsReportedAndLeavesNoDevice) {
    // call says which call of function fails, counted from 1, so the two headers get separate rows
    // for the same function.
    struct Row {
        const char* name;
        const char* function;
        int call;
        const char* message;
    };
    // The injected error 11 appears in the messages as eight hexadecimal digits, 0000000B; the
    // message for a failed open carries no number.
    const Row rows[] = {
        {"open", "waveInOpen", 1, "Can't open WAVE In Device!"},
        {"prepare_1", "waveInPrepareHeader", 1, "Error preparing WAVEHDR 1! -- 0000000B\n"},
        {"prepare_2", "waveInPrepareHeader", 2, "Error preparing WAVEHDR 2! -- 0000000B\n"},
        {"queue_1", "waveInAddBuffer", 1, "Error queueing WAVEHDR 1! -- 0000000B\n"},
        {"queue_2", "waveInAddBuffer", 2, "Error queueing WAVEHDR 2! -- 0000000B\n"},
        {"start", "waveInStart", 1, "Error starting record! -- 0000000B\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Create();
        boxes.clear();
        FaultInjector::Instance().Inject(row.function, row.call, 11);
        doc->OnPlayPause();
        EXPECT_EQ(doc->m_bRecording, 0) << row.name;
        EXPECT_EQ(boxes, std::vector<std::string>{row.message}) << row.name;
        EXPECT_EQ(OpenBesidesTone(), 0) << row.name;
        // The fault must be gone before the second start, which has to succeed with the same
        // document.
        FaultInjector::Instance().Clear();

        // The next start opens the device again.
        boxes.clear();
        doc->OnPlayPause();
        EXPECT_EQ(doc->m_bRecording, 1) << row.name;
        EXPECT_TRUE(boxes.empty()) << row.name;
        // Stops before the document goes, since the buffer headers are its members. Drain then
        // empties the queue, so no message about this row's buffers reaches the next row.
        doc->OnPlayPause();
        doc.reset();
        Drain();
    }
}

TEST_F(Capture, NoPlaybackMixNorAnalogueInputTriesThreeTimes) {
    Create();
    // With a microphone alone, neither the playback mix nor the analogue input can be found.
    card->SetMixer(Topology({kMic}, {{kMux, {1}}}));
    FaultInjector::Instance().StartTrace();
    doc->OnPlayPause();
    const auto trace = FaultInjector::Instance().TakeTrace();
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "mixerOpen"), 3);
    // The source is chosen before the device is opened, so a failed choice never reaches
    // waveInOpen. The user sees one box, not one for each try.
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "waveInOpen"), 0);
    EXPECT_EQ(boxes, std::vector<std::string>{"Error unable to set recording WAVEOUT device"});
    EXPECT_EQ(doc->m_bRecording, 0);
}

TEST_F(Capture, AnalogueInputIsTheSecondChoice) {
    Create();
    // Without a playback mix the selection moves from the microphone to the analogue input, {1, 0}
    // to {0, 1}, and recording starts as usual.
    card->SetMixer(Topology({kMic, kAnalog}, {{kMux, {1, 0}}}));
    doc->OnPlayPause();
    EXPECT_EQ(doc->m_bRecording, 1);
    MixerModel mixer;
    card->GetMixer(mixer);
    EXPECT_EQ(mixer.controls[0].values, (std::vector<LONG>{0, 1}));
}

}  // namespace
