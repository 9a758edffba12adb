// RecordFromMenu — the view's right-click menu "Record from": what the
// computer plays, the microphone, and every input the sound server offers by
// its description, with the current choice checked; a chosen input that is
// not there now is shown greyed, with the default input that records in its
// place. On the virtual sound card it says that no sound server was found.
//
// Build fills a pop-up menu from the sound services as they are now and
// remembers the inputs it listed, so that ChoiceOf can tell which input a
// command stands for when the user picks it later. User-interface thread.
#pragma once

#include <string>
#include <vector>

#include "platform/nls/Nls.h"
#include "platform/winmm/InputChoice.h"

class CMenu;

class RecordFromMenu {
  public:
    static constexpr const char* kTitle = QT_TRANSLATE_NOOP("RecordFromMenu", "Record from");
    static constexpr const char* kPlayback =
        QT_TRANSLATE_NOOP("RecordFromMenu", "What the computer plays");
    static constexpr const char* kMicrophone = QT_TRANSLATE_NOOP("RecordFromMenu", "Microphone");
    // After the name of a chosen input that is not there now.
    static constexpr const char* kUnavailable = QT_TRANSLATE_NOOP(
        "RecordFromMenu", " (not connected: recording the default input until it is back)");
    static constexpr const char* kNoServer = QT_TRANSLATE_NOOP(
        "RecordFromMenu",
        "No sound server was found: the built-in virtual sound card plays the tone");

    void Build(CMenu& menu);
    // The choice command `id` stands for; false when it is none of the menu's.
    bool ChoiceOf(unsigned id, InputChoice& choice) const;

  private:
    std::vector<InputDevice> m_inputs;
};
