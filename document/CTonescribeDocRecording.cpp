// A recording played through the window: a sound file opened as the
// document (the command line's FILE, Ctrl+O, the context menu, a file
// dropped on the window) is read whole (audio/RecordingFile, the analyser's
// reader) and put in front of the sound backend (RecordingBackend), so that
// the capture records the file at its pace while the class hears it, and
// every display, the measures, Save and the description work on it as on
// anything recorded. The caption names the file before the display.
// User-interface thread only.
#include <cstdio>
#include <string>

#include "audio/RecordingFile.h"
#include "display/DisplayRegistry.h"
#include "document/CTonescribeDoc.h"
#include "platform/framework/AfxMessageBox.h"
#include "platform/nls/Nls.h"
#include "platform/winmm/AudioSystem.h"
#include "platform/winmm/recording/RecordingBackend.h"

BOOL CTonescribeDoc::OnOpenDocument(const char* path) {
    // A folder, a pipe or a device is refused by the framework with its words.
    if (!CDocument::OnOpenDocument(path)) {
        return FALSE;
    }
    std::vector<short> samples;
    std::string error;
    const audio::RecordingFile::Outcome read = audio::RecordingFile::Read(path, samples, error);
    if (read == audio::RecordingFile::Outcome::kFailed) {
        AfxMessageBox(
            Nls::Fill(Nls::Text("CTonescribeDoc", "Cannot open \"%1\" as a recording:\n%2."),
                      {path, error})
                .c_str());
        return FALSE;
    }
    OpenRecording(path, std::move(samples));
    // Damaged part way: what came before plays, and stops where it failed.
    if (read == audio::RecordingFile::Outcome::kCut) {
        AfxMessageBox(Nls::Fill(Nls::Text("CTonescribeDoc",
                                          "Only the first %1 of \"%2\" can be played: it %3."),
                                {Clock(RecordingPosition().length), path, error})
                          .c_str());
    }
    return TRUE;
}

RecordingBackend* CTonescribeDoc::Recording() const {
    return RecordingOpen() ? dynamic_cast<RecordingBackend*>(&AudioSystem::Instance().Backend())
                           : nullptr;
}

void CTonescribeDoc::LeaveRecording() {
    if (RecordingOpen()) {
        AudioSystem::Instance().Unwrap([](AudioBackend& backend) {
            return static_cast<RecordingBackend&>(backend).TakeInner();
        });
    }
}

void CTonescribeDoc::StartSoundAfresh() {
    m_recentSound.Clear();
    for (const auto& display : m_displays) {
        display->Pause();  // what was played before is not what follows
    }
}

void CTonescribeDoc::OpenRecording(const std::string& path, std::vector<short> samples) {
    if (m_bRecording) {
        StopRecording();
    }
    LeaveRecording();
    AudioSystem::Instance().Wrap([&samples](std::unique_ptr<AudioBackend> system) {
        return std::make_unique<RecordingBackend>(std::move(system), std::move(samples),
                                                  RecordingBackend::Clock::RealTime);
    });
    m_recordingName = FileNameOf(path);
    Recording()->SetLoop(m_bRecordingLoop);
    StartSoundAfresh();
    if (m_displayTitle.empty()) {
        m_displayTitle =
            Nls::Text("CTonescribeDoc", display::DisplayRegistry::NamesOf(m_nDisplayMode).caption);
    }
    SetTitle(m_displayTitle.c_str());
    OnPlayPause();  // it plays at once, as a player does
    // Where nobody can hear it (the virtual sound card, no output), it plays
    // through the displays alone: said once a run, where the card's own
    // line is said.
    static bool said = false;
    const RecordingBackend* recording = Recording();
    if (!said && recording != nullptr &&
        (!recording->Heard() || recording->ServerName() == "virtual sound card")) {
        said = true;
        std::fprintf(stderr, "Tonescribe: %s\n",
                     Nls::Text("CTonescribeDoc",
                               "no sound output: the recording plays through the displays, "
                               "silently")
                         .c_str());
    }
}

bool CTonescribeDoc::RecordingOpen() const {
    return !m_recordingName.empty();
}

void CTonescribeDoc::CloseRecording() {
    if (!RecordingOpen()) {
        return;
    }
    const bool wasRecording = m_bRecording != 0;
    if (m_bRecording) {
        StopRecording();
    }
    LeaveRecording();
    m_recordingName.clear();
    StartSoundAfresh();
    SetTitle(m_displayTitle.c_str());
    if (wasRecording) {
        OnPlayPause();  // back to recording what the computer hears
    }
}

void CTonescribeDoc::RewindRecording() {
    if (RecordingBackend* recording = Recording()) {
        const bool wasRecording = m_bRecording != 0;
        if (wasRecording) {
            StopRecording();
        }
        recording->Rewind();
        StartSoundAfresh();
        if (wasRecording) {
            OnPlayPause();
        }
    }
}

void CTonescribeDoc::SetRecordingLoop(bool loop) {
    m_bRecordingLoop = loop;
    if (RecordingBackend* recording = Recording()) {
        recording->SetLoop(loop);
    }
}

bool CTonescribeDoc::RecordingEnded() const {
    const RecordingBackend* recording = Recording();
    return recording != nullptr && recording->AtEnd();
}

CTonescribeDoc::RecordingPlace CTonescribeDoc::RecordingPosition() const {
    const RecordingBackend* recording = Recording();
    if (recording == nullptr) {
        return {};
    }
    const double rate = RecordingBackend::kRate;
    return {static_cast<double>(recording->Position()) / rate,
            static_cast<double>(recording->PlayedLength()) / rate};
}

std::string CTonescribeDoc::Clock(double seconds) {
    const long whole = static_cast<long>(seconds);
    const std::string s = std::to_string(whole % 60);
    return std::to_string(whole / 60) + ":" + (s.size() < 2 ? "0" + s : s);
}

void CTonescribeDoc::SetTitle(const char* title) {
    m_displayTitle = title != nullptr ? title : "";
    CDocument::SetTitle(RecordingOpen() ? (m_recordingName + " - " + m_displayTitle).c_str()
                                        : m_displayTitle.c_str());
}

void CTonescribeDoc::SetPathName(const char* path, BOOL addToRecentList) {
    // The framework names the document after the file; the caption keeps
    // naming the display after it.
    const std::string shown = m_displayTitle;
    CDocument::SetPathName(path, addToRecentList);
    SetTitle(shown.c_str());
}
