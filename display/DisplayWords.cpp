#include "display/DisplayWords.h"

#include <cmath>
#include <cstdlib>

#include "display/Display.h"
#include "platform/nls/Nls.h"

namespace DisplayWords {

std::string NoteInWords(const std::string& note, double cents) {
    const long c = std::lround(cents);
    if (c == 0) {
        return Nls::Fill(Nls::Text("DisplayDescription", "%1 in tune"), {note});
    }
    const std::string n = std::to_string(std::labs(c));
    if (c > 0) {
        return Nls::Fill(c == 1 ? Nls::Text("DisplayDescription", "%1 plus %2 cent")
                                : Nls::Text("DisplayDescription", "%1 plus %2 cents"),
                         {note, n});
    }
    return Nls::Fill(c == -1 ? Nls::Text("DisplayDescription", "%1 minus %2 cent")
                             : Nls::Text("DisplayDescription", "%1 minus %2 cents"),
                     {note, n});
}

std::string NoteInWords(long midi, double cents, analysis::NoteNaming naming) {
    return NoteInWords(analysis::NoteName(midi, naming), cents);
}

std::string Hz(double hz) {
    return Nls::Number(hz, 1) + " Hz";
}

std::string Seconds(double seconds) {
    return Nls::Fill(Nls::Text("DisplayDescription", "%1 seconds"), {Nls::Number(seconds, 1)});
}

const analysis::FrameMeasures* Pitched(display::DisplaySource& source) {
    if (!source.HasBuffer()) {
        return nullptr;
    }
    const analysis::FrameMeasures* m = source.Measures();
    return m != nullptr && m->pitchHz && m->cents && !m->note.empty() ? m : nullptr;
}

}  // namespace DisplayWords
