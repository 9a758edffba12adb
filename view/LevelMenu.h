// LevelMenu — the view's right-click submenu "Level meter": the frequency
// weighting (dB(A), dB(C), dB(Z)) and the time weighting (Fast, Slow) of the
// level display, the current ones checked; "Calibrate to a known level…"
// for the input recorded, and forgetting that input's calibration (greyed
// where it has none). User-interface thread.
#pragma once

#include "display/LevelChoice.h"
#include "platform/nls/Nls.h"

class CMenu;

class LevelMenu {
  public:
    static constexpr const char* kTitle = QT_TRANSLATE_NOOP("LevelMenu", "Level meter");
    static constexpr const char* kA = QT_TRANSLATE_NOOP("LevelMenu", "A-weighted, dB(A)");
    static constexpr const char* kC = QT_TRANSLATE_NOOP("LevelMenu", "C-weighted, dB(C)");
    static constexpr const char* kZ = QT_TRANSLATE_NOOP("LevelMenu", "Unweighted, dB(Z)");
    static constexpr const char* kFast = QT_TRANSLATE_NOOP("LevelMenu", "Fast (125 ms)");
    static constexpr const char* kSlow = QT_TRANSLATE_NOOP("LevelMenu", "Slow (1 s)");
    static constexpr const char* kCalibrate =
        QT_TRANSLATE_NOOP("LevelMenu", "Calibrate to a known level…");
    static constexpr const char* kForget =
        QT_TRANSLATE_NOOP("LevelMenu", "Forget the calibration of this input");

    // Appends the submenu to `menu`.
    static void Build(CMenu& menu, const display::LevelChoice& current);
    // The weightings command `id` chooses, from `current`; false when it
    // chooses none (the calibration's two commands included).
    static bool ChoiceOf(unsigned id, const display::LevelChoice& current,
                         display::LevelChoice& chosen);
};
