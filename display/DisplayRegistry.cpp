/*
 * Keeps one table row per display class, pairing the address of the class's static names with a
 * function that constructs it, and answers lookups by scanning those rows. A mode is simply a
 * row's index, so reordering the rows renumbers the displays. MakeAll walks the same rows, which
 * keeps its vector indexed by mode too.
 */
#include "display/DisplayRegistry.h"

#include "display/fourier/FourierDisplay.h"
#include "display/level/LevelDisplay.h"
#include "display/oscilloscope/OscilloscopeDisplay.h"
#include "display/spectrogram/SpectrogramDisplay.h"
#include "display/tuner/TunerDisplay.h"

namespace display {

namespace {

template <class D>
DisplayRegistry::Entry EntryOf() {
    // D needs a static kNames and a constructor taking DisplaySettings. The lambda captures
    // nothing, which lets it convert to the plain function pointer in Entry.
    return {&D::kNames, [](const DisplaySettings& s) -> std::unique_ptr<Display> {
                return std::make_unique<D>(s);
            }};
}

}  // namespace

const std::vector<DisplayRegistry::Entry>& DisplayRegistry::Entries() {
    static const std::vector<Entry> entries = {
        EntryOf<OscilloscopeDisplay>(), EntryOf<FourierDisplay>(), EntryOf<SpectrogramDisplay>(),
        EntryOf<TunerDisplay>(),        EntryOf<LevelDisplay>(),
    };
    return entries;
}

int DisplayRegistry::ModeOf(std::string_view key) {
    for (int mode = 0; mode < Count(); ++mode) {
        if (key == Entries()[static_cast<std::size_t>(mode)].names->key) {
            return mode;
        }
    }
    return -1;
}

int DisplayRegistry::ModeOfCommand(unsigned command) {
    for (int mode = 0; mode < Count(); ++mode) {
        if (command == Entries()[static_cast<std::size_t>(mode)].names->command) {
            return mode;
        }
    }
    return -1;
}

unsigned DisplayRegistry::CommandOf(std::string_view key) {
    const int mode = ModeOf(key);
    // 0 stands for no display here, so no row may use 0 as its command.
    return mode < 0 ? 0u : NamesOf(mode).command;
}

const DisplayNames& DisplayRegistry::NamesOf(int mode) {
    // at() throws for a mode out of range, including the -1 of a failed lookup, which becomes a
    // huge index.
    return *Entries().at(static_cast<std::size_t>(mode)).names;
}

std::vector<std::unique_ptr<Display>> DisplayRegistry::MakeAll(const DisplaySettings& settings) {
    std::vector<std::unique_ptr<Display>> displays;
    for (const Entry& e : Entries()) {
        displays.push_back(e.make(settings));
    }
    return displays;
}

}  // namespace display
