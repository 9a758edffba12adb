/*
 * Builds the level submenu from a LevelChoice and turns a picked command back into a changed
 * LevelChoice. Nothing is kept between the two steps: the command id carries the pick, and the
 * caller supplies the current choice each time.
 */
#include "view/LevelMenu.h"

#include "platform/framework/CMenu.h"
#include "res/Resource.h"

void LevelMenu::Build(CMenu& menu, const display::LevelChoice& current) {
    using analysis::Weighting;
    CMenu level;
    level.CreatePopupMenu();
    // Takes the untranslated text and looks it up itself, so callers pass the header's constants
    // as they are.
    const auto item = [&level](bool checked, unsigned id, const char* text) {
        level.AppendMenu(MF_STRING | MFT_RADIOCHECK | (checked ? MF_CHECKED : 0u), id,
                         Nls::Text("LevelMenu", text).c_str());
    };
    item(current.weighting == Weighting::A, ID_LEVEL_WEIGHTING_A, kA);
    item(current.weighting == Weighting::C, ID_LEVEL_WEIGHTING_C, kC);
    item(current.weighting == Weighting::Z, ID_LEVEL_WEIGHTING_Z, kZ);
    level.AppendMenu(MF_SEPARATOR);
    // The two time weightings test the same flag in opposite senses, so exactly one of them is
    // checked.
    item(!current.slow, ID_LEVEL_FAST, kFast);
    item(current.slow, ID_LEVEL_SLOW, kSlow);
    level.AppendMenu(MF_SEPARATOR);
    level.AppendMenu(MF_STRING, ID_LEVEL_CALIBRATE, Nls::Text("LevelMenu", kCalibrate).c_str());
    level.AppendMenu(MF_STRING | (current.offsetDb ? 0u : MF_GRAYED), ID_LEVEL_FORGET,
                     Nls::Text("LevelMenu", kForget).c_str());
    menu.AppendPopup(level, Nls::Text("LevelMenu", kTitle).c_str());
}

bool LevelMenu::ChoiceOf(unsigned id, const display::LevelChoice& current,
                         display::LevelChoice& chosen) {
    using analysis::Weighting;
    // Copying first keeps the half that the command does not touch: from C and slow, ID_LEVEL_FAST
    // gives C and fast. When the result is false, chosen equals current.
    chosen = current;
    switch (id) {
        case ID_LEVEL_WEIGHTING_A:
            chosen.weighting = Weighting::A;
            return true;
        case ID_LEVEL_WEIGHTING_C:
            chosen.weighting = Weighting::C;
            return true;
        case ID_LEVEL_WEIGHTING_Z:
            chosen.weighting = Weighting::Z;
            return true;
        case ID_LEVEL_FAST:
            chosen.slow = false;
            return true;
        case ID_LEVEL_SLOW:
            chosen.slow = true;
            return true;
        default:
            return false;
    }
}
