/*
 * Fills the menu of recording sources and translates a picked command back into a choice. The two
 * halves share the list of inputs: Build stores it and numbers the entries by position, and
 * ChoiceOf looks the position up again. Build must therefore run first, and a command must be
 * resolved before the next Build replaces the list.
 */
#include "view/RecordFromMenu.h"

#include <algorithm>

#include "platform/framework/CMenu.h"
#include "platform/winmm/AudioSystem.h"
#include "res/Resource.h"

void RecordFromMenu::Build(CMenu& menu) {
    AudioSystem& sound = AudioSystem::Instance();
    menu.AppendMenu(MF_STRING | MF_GRAYED, 0, Nls::Text("RecordFromMenu", kTitle).c_str());
    menu.AppendMenu(MF_SEPARATOR);
    // Positions from an earlier menu must not stay behind and match a command.
    m_inputs.clear();
    if (!sound.ListInputs(m_inputs)) {
        menu.AppendMenu(MF_STRING | MF_GRAYED, 0, Nls::Text("RecordFromMenu", kNoServer).c_str());
        return;
    }
    // Keeps the command ids within the block of kRecordFromInputs starting at
    // ID_RECORD_FROM_INPUT; inputs beyond it are not listed.
    if (m_inputs.size() > kRecordFromInputs) {
        m_inputs.resize(kRecordFromInputs);
    }
    const InputChoice& current = sound.GetInputChoice();
    const auto checked = [&current](const InputChoice& item) {
        return current == item ? MF_CHECKED : 0u;
    };
    menu.AppendMenu(MF_STRING | checked(InputChoice::Playback()), ID_RECORD_FROM_PLAYBACK,
                    Nls::Text("RecordFromMenu", kPlayback).c_str());
    menu.AppendMenu(MF_STRING | checked(InputChoice::Microphone()), ID_RECORD_FROM_MICROPHONE,
                    Nls::Text("RecordFromMenu", kMicrophone).c_str());
    if (!m_inputs.empty()) {
        menu.AppendMenu(MF_SEPARATOR);
    }
    for (unsigned i = 0; i < m_inputs.size(); ++i) {
        menu.AppendMenu(MF_STRING | checked(InputChoice::Named(m_inputs[i].name)),
                        ID_RECORD_FROM_INPUT + i, m_inputs[i].description.c_str());
    }
    // The chosen input has gone (unplugged): it stays the choice, shown
    // greyed with the fall-back that records meanwhile, and comes back by
    // itself when it is plugged in again.
    if (current.kind == InputChoice::Kind::Named &&
        std::none_of(m_inputs.begin(), m_inputs.end(),
                     [&current](const InputDevice& input) { return input.name == current.name; })) {
        menu.AppendMenu(MF_SEPARATOR);
        menu.AppendMenu(MF_STRING | MF_GRAYED | MF_CHECKED, 0,
                        (current.name + Nls::Text("RecordFromMenu", kUnavailable)).c_str());
    }
}

// Leaves the caller's choice untouched when it returns false.
bool RecordFromMenu::ChoiceOf(unsigned id, InputChoice& choice) const {
    if (id == ID_RECORD_FROM_PLAYBACK) {
        choice = InputChoice::Playback();
        return true;
    }
    if (id == ID_RECORD_FROM_MICROPHONE) {
        choice = InputChoice::Microphone();
        return true;
    }
    // The lower bound is tested first because the unsigned subtraction would wrap round for a
    // smaller id. With two inputs listed, offsets 0 and 1 are accepted and 2 is refused.
    if (id >= ID_RECORD_FROM_INPUT && id - ID_RECORD_FROM_INPUT < m_inputs.size()) {
        choice = InputChoice::Named(m_inputs[id - ID_RECORD_FROM_INPUT].name);
        return true;
    }
    return false;
}
