// Which PulseAudio source the recording mixer presents as which line, from
// what a server reports; no server needed.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/winmm/MixerPolicy.h"

namespace {

// Line ids and component types are separate values, so each expected line in the table states
// both: {kMic, kMicType, "mic"} checks the id, its type and the source behind it.
constexpr DWORD kMic = MixerPolicy::kMicrophoneLine;
constexpr DWORD kAnalog = MixerPolicy::kAnalogLine;
constexpr DWORD kMix = MixerPolicy::kPlaybackMixLine;
constexpr DWORD kMicType = MIXERLINE_COMPONENTTYPE_SRC_MICROPHONE;
constexpr DWORD kAnalogType = MIXERLINE_COMPONENTTYPE_SRC_ANALOG;
constexpr DWORD kMixType = MIXERLINE_COMPONENTTYPE_SRC_WAVEOUT;

// The empty second field is what sets an input apart from a monitor, which holds its sink's name
// there. With `lineInput` set, the default choice expects the source on the analogue line.
SourceFacts Input(const std::string& name, bool lineInput = false) {
    return {name, "", lineInput, name};
}

// Monitor("speakers") is the source "speakers.monitor" of the sink "speakers", so a row gives the
// suffixed name as its default source but the bare one as its default sink.
SourceFacts Monitor(const std::string& sink) {
    return {sink + ".monitor", sink, false, "Monitor of " + sink};
}

// The order of `sources` matters: when the default source is a monitor, the first input listed
// takes the microphone line. `choice` stands last with a default, so rows that leave it out test
// the playback choice.
struct Row {
    const char* name;
    std::vector<SourceFacts> sources;
    std::string defaultSource;
    std::string defaultSink;
    std::vector<SourceLine> lines;
    InputChoice choice = InputChoice::Playback();
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Row;
// without it a failure would print the row as raw bytes.
void PrintTo(const Row& row, std::ostream* out) {
    *out << row.name;
}

class MixerPolicyTable : public ::testing::TestWithParam<Row> {};

TEST_P(MixerPolicyTable, PresentsTheLines) {
    const Row& row = GetParam();
    // Vectors compare by length and order as well as by element, so a surplus line or two swapped
    // ones fail too, and an empty list demands no line at all.
    EXPECT_EQ(MixerPolicy::Lines(row.sources, row.defaultSource, row.defaultSink, row.choice),
              row.lines);
}

// The last two rows differ only in what the fallback finds: with "usb-mic" gone, the analogue line
// takes the default source, be it "mic" or "speakers.monitor", but a monitor never fills the
// microphone line.
const Row kRows[] = {
    {"null_sink_only_has_the_playback_mix",
     {Monitor("test_sink")},
     "test_sink.monitor",
     "test_sink",
     {{kMix, kMixType, "test_sink.monitor"}}},
    {"laptop_microphone_and_speakers",
     {Monitor("speakers"), Input("mic")},
     "mic",
     "speakers",
     {{kMic, kMicType, "mic"}, {kMix, kMixType, "speakers.monitor"}}},
    {"default_source_wins_the_microphone_line",
     {Input("webcam"), Input("headset"), Monitor("speakers")},
     "headset",
     "speakers",
     {{kMic, kMicType, "headset"}, {kMix, kMixType, "speakers.monitor"}}},
    {"monitor_as_default_leaves_the_first_input",
     {Input("webcam"), Input("headset"), Monitor("speakers")},
     "speakers.monitor",
     "speakers",
     {{kMic, kMicType, "webcam"}, {kMix, kMixType, "speakers.monitor"}}},
    {"line_input_is_the_analogue_line",
     {Input("mic"), Input("line-in", true), Monitor("speakers")},
     "mic",
     "speakers",
     {{kMic, kMicType, "mic"},
      {kAnalog, kAnalogType, "line-in"},
      {kMix, kMixType, "speakers.monitor"}}},
    {"monitor_of_another_sink_is_no_playback_mix",
     {Input("mic"), Monitor("hdmi")},
     "mic",
     "speakers",
     {{kMic, kMicType, "mic"}}},
    {"no_default_sink_no_playback_mix", {Monitor("speakers")}, "", "", {}},
    {"nothing_at_all", {}, "", "", {}},
    // The user's choice: the chosen source as the analogue line, no playback mix.
    {"microphone_is_the_default_input",
     {Input("webcam"), Input("headset"), Monitor("speakers")},
     "headset",
     "speakers",
     {{kMic, kMicType, "headset"}, {kAnalog, kAnalogType, "headset"}},
     InputChoice::Microphone()},
    {"microphone_replaces_a_line_input",
     {Input("mic"), Input("line-in", true), Monitor("speakers")},
     "mic",
     "speakers",
     {{kMic, kMicType, "mic"}, {kAnalog, kAnalogType, "mic"}},
     InputChoice::Microphone()},
    {"microphone_without_any_input_falls_back_to_the_default_source",
     {Monitor("speakers")},
     "speakers.monitor",
     "speakers",
     {{kAnalog, kAnalogType, "speakers.monitor"}},
     InputChoice::Microphone()},
    {"named_input",
     {Input("mic"), Input("usb-mic"), Monitor("speakers")},
     "mic",
     "speakers",
     {{kMic, kMicType, "mic"}, {kAnalog, kAnalogType, "usb-mic"}},
     InputChoice::Named("usb-mic")},
    {"named_monitor_of_another_sink",
     {Input("mic"), Monitor("hdmi"), Monitor("speakers")},
     "mic",
     "speakers",
     {{kMic, kMicType, "mic"}, {kAnalog, kAnalogType, "hdmi.monitor"}},
     InputChoice::Named("hdmi.monitor")},
    {"unplugged_named_input_falls_back_to_the_default_source",
     {Input("mic"), Monitor("speakers")},
     "mic",
     "speakers",
     {{kMic, kMicType, "mic"}, {kAnalog, kAnalogType, "mic"}},
     InputChoice::Named("usb-mic")},
    {"unplugged_with_a_monitor_as_default_source",
     {Monitor("speakers")},
     "speakers.monitor",
     "speakers",
     {{kAnalog, kAnalogType, "speakers.monitor"}},
     InputChoice::Named("usb-mic")},
};

INSTANTIATE_TEST_SUITE_P(Servers, MixerPolicyTable, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& info) {
                             // The row's name becomes the end of the test's name, so it must be
                             // unique and hold only letters, digits and underscores.
                             return std::string(info.param.name);
                         });

}  // namespace
