// TuningMenu — the view's right-click menu "Tuning": the A4 the window names
// notes by (the orchestra's 442 and 443, baroque 415, concert 440, and the
// one chosen on the command line where it is another) and the player's
// transposition (concert pitch, B♭, E♭ and F instruments, and the one chosen
// where it is another), the current ones checked.
//
// Build fills a pop-up menu from the document's tuning as it is now;
// TuningOf says which tuning a command of it stands for, the other half of
// the current one kept. User-interface thread.
#pragma once

#include "analysis/NoteNames.h"
#include "platform/nls/Nls.h"

class CMenu;

class TuningMenu {
  public:
    static constexpr const char* kTitle = QT_TRANSLATE_NOOP("TuningMenu", "Tuning");
    static constexpr const char* kA4 = QT_TRANSLATE_NOOP("TuningMenu", "%1 = %2 Hz");
    static constexpr const char* kConcertA4 =
        QT_TRANSLATE_NOOP("TuningMenu", "%1 = 440 Hz (concert pitch)");
    static constexpr const char* kBaroqueA4 =
        QT_TRANSLATE_NOOP("TuningMenu", "%1 = 415 Hz (baroque)");
    static constexpr const char* kConcert =
        QT_TRANSLATE_NOOP("TuningMenu", "Notes as they sound (C instrument)");
    static constexpr const char* kBFlat = QT_TRANSLATE_NOOP("TuningMenu", "B♭ instrument");
    static constexpr const char* kEFlat = QT_TRANSLATE_NOOP("TuningMenu", "E♭ instrument");
    static constexpr const char* kF = QT_TRANSLATE_NOOP("TuningMenu", "F instrument");
    static constexpr const char* kWrittenUp =
        QT_TRANSLATE_NOOP("TuningMenu", "Written %1 semitones up");
    static constexpr const char* kWrittenDown =
        QT_TRANSLATE_NOOP("TuningMenu", "Written %1 semitones down");

    // A4 named as `naming` writes it (La3 in solfège).
    void Build(CMenu& menu, const analysis::Tuning& current, analysis::NoteNaming naming);
    // The tuning command `id` stands for, from `current`; false when it is
    // none of the menu's.
    bool TuningOf(unsigned id, const analysis::Tuning& current, analysis::Tuning& chosen) const;

  private:
    // What the menu's items stand for, as built.
    double m_a4s[6] = {};
    int m_a4Count = 0;
    int m_transposes[5] = {};
    int m_transposeCount = 0;
};
