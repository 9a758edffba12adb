/*
 * Answers a display's questions by forwarding them to the document or its class; nothing is cached
 * here, so an answer reflects the document at the moment of the call.
 */
#include "document/DocumentDisplaySource.h"

#include "document/CTonescribeDoc.h"

bool DocumentDisplaySource::HasBuffer() const {
    return m_doc.HasShownBuffer();
}

const short* DocumentDisplaySource::Samples() {
    return m_doc.m_lastBuffer;
}

FrameInputs DocumentDisplaySource::Frame() {
    // Must precede DrawingInputs, so that the inputs are collected after the shown buffer's
    // analysis.
    m_doc.AnalyseShown();
    return m_doc.DrawingInputs();
}

const analysis::FrameMeasures* DocumentDisplaySource::Measures() {
    // Null stands for no shown buffer; otherwise the pointer is to the object MeasureShown refers
    // to, not a copy.
    return m_doc.HasShownBuffer() ? &m_doc.MeasureShown() : nullptr;
}

std::vector<short> DocumentDisplaySource::KeptSound() {
    return m_doc.m_recentSound.Samples();
}

bool DocumentDisplaySource::Paused() const {
    return m_doc.m_bRecording == 0;
}

bool DocumentDisplaySource::ShowLabels() const {
    return m_doc.m_bShowLabels != 0;
}

bool DocumentDisplaySource::ToneOn() const {
    return m_doc.m_bGeneratorOn != 0;
}

double DocumentDisplaySource::ToneHz() const {
    return m_doc.ToneHz();
}

analysis::NoteNaming DocumentDisplaySource::Naming() const {
    return CTonescribeDoc::NoteNaming();
}

analysis::Tuning DocumentDisplaySource::Tuning() const {
    return CTonescribeDoc::Tuning();
}

display::LevelChoice DocumentDisplaySource::Level() const {
    return m_doc.LevelChoice();
}

std::string DocumentDisplaySource::RecordingPlace() const {
    // With no recording open the caller gets an empty string, not a zero clock.
    if (!m_doc.RecordingOpen()) {
        return {};
    }
    const CTonescribeDoc::RecordingPlace place = m_doc.RecordingPosition();
    return CTonescribeDoc::Clock(place.seconds) + " / " + CTonescribeDoc::Clock(place.length);
}
