// The signal generator's command: switches the looping tone on and off. The
// tone itself (device, buffer, process-wide state) is audio/ToneGenerator.
#include "audio/ToneGenerator.h"
#include "document/CTonescribeDoc.h"
#include "platform/framework/CCmdUI.h"

void CTonescribeDoc::OnSignalGenerator() {
    m_bGeneratorOn = m_bGeneratorOn == 0 ? 1 : 0;
    if (m_bGeneratorOn) {
        PlayTone();
    } else {
        StopTone();
    }
}

void CTonescribeDoc::OnUpdateSignalGenerator(CCmdUI* cmdUI) {
    cmdUI->SetCheck(m_bGeneratorOn);
}
