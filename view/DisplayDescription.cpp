/*
 * Turns what the display shows into words and limits how often they go out: Describe composes a
 * text, Due decides whether it passes.
 */
#include "view/DisplayDescription.h"

#include "display/DisplayRegistry.h"
#include "document/CTonescribeDoc.h"
#include "platform/nls/Nls.h"

std::string DisplayDescription::NameOf(int displayMode) {
    return Nls::Text("DisplayDescription", display::DisplayRegistry::NamesOf(displayMode).spoken);
}

std::string DisplayDescription::Describe(CTonescribeDoc& doc) {
    std::string said = doc.DescribeShown();
    if (doc.RecordingOpen()) {
        const CTonescribeDoc::RecordingPlace place = doc.RecordingPosition();
        said = Nls::Fill(Nls::Text("DisplayDescription", "%1; %2 at %3 of %4"),
                         {said, doc.RecordingName(), CTonescribeDoc::Clock(place.seconds),
                          CTonescribeDoc::Clock(place.length)});
    }
    return said;
}

bool DisplayDescription::Due(const std::string& text, std::int64_t nowMs) {
    // m_given lets the first text through whatever the clock reads. A refused text changes no
    // member, so after one given at 5000 ms a different one passes from 6000 ms on.
    if (m_given && (text == m_last || nowMs - m_lastMs < kIntervalMs)) {
        return false;
    }
    m_last = text;
    m_lastMs = nowMs;
    m_given = true;
    return true;
}
