// The signal generator's command: switches the looping tone on and off. The
// tone itself (device, buffer, process-wide state) is audio/ToneGenerator;
// the other voices, beats and a typed frequency play through the document's
// audio/VoiceOutput instead, the specified output silent meanwhile.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "audio/ToneGenerator.h"
#include "document/CTonescribeDoc.h"
#include "platform/framework/CCmdUI.h"
#include "platform/framework/CWinApp.h"

namespace {

audio::Voice g_voice;

}  // namespace

void CTonescribeDoc::OnSignalGenerator() {
    m_bGeneratorOn = m_bGeneratorOn == 0 ? 1 : 0;
    if (m_bGeneratorOn) {
        SoundTone();
    } else {
        StopTone();
        m_voiceOutput.Stop();
    }
}

void CTonescribeDoc::OnUpdateSignalGenerator(CCmdUI* cmdUI) {
    cmdUI->SetCheck(m_bGeneratorOn);
}

bool CTonescribeDoc::UsesVoiceOutput() const {
    return g_voice.waveform != audio::Waveform::kSine || g_voice.Beats() || m_toneTenths != 0.0;
}

double CTonescribeDoc::ToneHz() const {
    return std::min(audio::ToTenths(m_nGenFrequency + m_toneTenths), audio::kHighestToneHz);
}

void CTonescribeDoc::SoundTone() {
    if (!m_bGeneratorOn) {
        return;
    }
    if (UsesVoiceOutput()) {
        StopTone();
        m_voiceOutput.Write(g_voice, ToneHz(), m_nGenVolume);
        if (!m_voiceOutput.Playing()) {
            m_voiceOutput.Play();
        }
    } else {
        m_voiceOutput.Stop();
        PlayTone();
    }
}

void CTonescribeDoc::ChooseVoice(const audio::Voice& voice) {
    SetVoice(voice);
    KeepVoice(g_voice);
    SoundTone();
}

void CTonescribeDoc::SetToneHz(double hz) {
    hz = std::clamp(audio::ToTenths(hz), audio::kLowestToneHz, audio::kHighestToneHz);
    m_nGenFrequency = static_cast<int>(std::floor(hz));
    m_toneTenths = audio::ToTenths(hz - m_nGenFrequency);
    FillToneBuffer(m_nGenFrequency, m_nGenVolume, 0.0f);
    if (m_bGeneratorOn == 0) {
        OnSignalGenerator();
    } else {
        SoundTone();
    }
}

void CTonescribeDoc::SetVoice(const audio::Voice& voice) {
    g_voice.waveform = voice.waveform;
    g_voice.beatsHz = std::clamp(audio::ToTenths(voice.beatsHz), 0.0, audio::kMostBeatsHz);
}

audio::Voice CTonescribeDoc::Voice() {
    return g_voice;
}

void CTonescribeDoc::KeepVoice(const audio::Voice& voice) {
    CWinApp* app = AfxGetApp();
    if (app == nullptr) {
        return;
    }
    app->WriteProfileString(kToneSection, kVoiceEntry, audio::WaveformKey(voice.waveform));
    char beats[32] = {};
    if (voice.beatsHz > 0.0) {
        std::to_chars(beats, beats + sizeof beats - 1, voice.beatsHz);  // the same in every locale
    }
    app->WriteProfileString(kToneSection, kBeatsEntry, beats);
}

audio::Voice CTonescribeDoc::KeptVoice() {
    audio::Voice kept;
    CWinApp* app = AfxGetApp();
    if (app == nullptr) {
        return kept;
    }
    // What is not a voice (edited by hand, damaged) is the sine, no beats.
    kept.waveform = audio::WaveformOfKey(app->GetProfileString(kToneSection, kVoiceEntry).str())
                        .value_or(audio::Waveform::kSine);
    kept.beatsHz =
        audio::BeatsHzOfText(app->GetProfileString(kToneSection, kBeatsEntry).str()).value_or(0.0);
    return kept;
}
