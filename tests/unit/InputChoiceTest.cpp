// The input choice as the settings keep it: its text and back.
#include <gtest/gtest.h>

#include "platform/winmm/InputChoice.h"

namespace {

TEST(InputChoice, TextRoundTrips) {
    EXPECT_EQ(InputChoice::FromText(""), InputChoice::Playback());
    EXPECT_EQ(InputChoice::FromText("playback"), InputChoice::Playback());
    EXPECT_EQ(InputChoice::FromText("microphone"), InputChoice::Microphone());
    EXPECT_EQ(InputChoice::FromText("alsa_input.usb"), InputChoice::Named("alsa_input.usb"));
    for (const InputChoice& c : {InputChoice::Playback(), InputChoice::Microphone(),
                                 InputChoice::Named("alsa_input.usb")}) {
        EXPECT_EQ(InputChoice::FromText(c.ToText()), c);
    }
}

}  // namespace
