// The six keys that steer the timebase and the signal generator.
#include "audio/ToneGenerator.h"
#include "document/CTonescribeDoc.h"

void CTonescribeDoc::HandleKeyDown(UINT nChar) {
    switch (nChar) {
        case VK_NEXT:
            m_nTimebase = 0;
            return;
        case VK_PRIOR:
            m_nTimebase = 1;
            return;
        case VK_UP:
        case VK_DOWN:
        case VK_LEFT:
        case VK_RIGHT:
            break;
        default:
            return;
    }

    // An arrow also switches the generator on, so one key press makes a tone.
    if (m_bGeneratorOn == 0) {
        OnSignalGenerator();
    }
    switch (nChar) {
        case VK_UP:
            m_nGenVolume = static_cast<signed char>(m_nGenVolume + 2);
            if (m_nGenVolume >= 100) {
                m_nGenVolume = 100;
            }
            break;
        case VK_DOWN:
            m_nGenVolume = static_cast<signed char>(m_nGenVolume - 2);
            if (m_nGenVolume <= 0) {
                m_nGenVolume = 0;
            }
            break;
        case VK_LEFT:
            m_nGenFrequency -= m_nGenFrequency < 1000 ? 5 : 50;
            if (m_nGenFrequency < 10) {
                m_nGenFrequency = 10;
            }
            break;
        case VK_RIGHT:
            // 10 Hz below 995 Hz, 55 Hz from there on.
            m_nGenFrequency += 5;
            m_nGenFrequency += m_nGenFrequency >= 1000 ? 50 : 5;
            if (m_nGenFrequency > 22000) {
                m_nGenFrequency = 22000;
            }
            break;
    }
    FillToneBuffer(m_nGenFrequency, m_nGenVolume, 0.0f);
    // Another voice follows the keys on its own output.
    if (UsesVoiceOutput()) {
        SoundTone();
    }
}
