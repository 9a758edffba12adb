// DisplayRegistry — every display Tonescribe has, in the order of their modes
// (the document's m_nDisplayMode): the oscilloscope (0) and the Fourier
// display (1) the window is built around, then those added beside them. The
// document makes one of each, the view's context menu lists them, the
// command line's --display and the analyser's --render name them by key, and
// the README's pictures are drawn of each: all of them iterate this list, so
// a display is added by one line in DisplayRegistry.cpp.
//
// Plain data made once; any thread may read it.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "display/Display.h"

namespace display {

class DisplayRegistry {
  public:
    struct Entry {
        const DisplayNames* names;
        std::unique_ptr<Display> (*make)(const DisplaySettings&);
    };

    static const std::vector<Entry>& Entries();
    static int Count() { return static_cast<int>(Entries().size()); }
    // The mode of the display with this key or command; -1 for none.
    static int ModeOf(std::string_view key);
    static int ModeOfCommand(unsigned command);
    // The command of the display with this key; 0 for none.
    static unsigned CommandOf(std::string_view key);
    // The names of display `mode` (0 to Count() - 1).
    static const DisplayNames& NamesOf(int mode);
    // One of every display, by mode.
    static std::vector<std::unique_ptr<Display>> MakeAll(const DisplaySettings& settings);
};

}  // namespace display
