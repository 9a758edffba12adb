/*
 * Maps a choice to its stored text and back; the two keywords are tested before the fallback, so a
 * source called "microphone" reads back as Microphone.
 */
#include "platform/winmm/InputChoice.h"

InputChoice InputChoice::FromText(const std::string& text) {
    if (text.empty() || text == "playback") {
        return Playback();
    }
    if (text == "microphone") {
        return Microphone();
    }
    return Named(text);
}

std::string InputChoice::ToText() const {
    switch (kind) {
        case Kind::Microphone:
            return "microphone";
        case Kind::Named:
            return name;
        case Kind::Playback:
            break;
    }
    return "playback";
}
