/*
 * Sets up and tears down the document and answers the commands that choose what is shown. A
 * command handler changes one field, sets the window title if the display changed, and asks for a
 * redraw; the matching update handler reads the same field to place the check mark. The
 * constructor gives the settings their starting values and opens the tone generator, and the
 * destructor releases what the document holds.
 */
#include "document/CTonescribeDoc.h"

#include "audio/ToneGenerator.h"
#include "display/DisplayRegistry.h"
#include "display/FrameDrawing.h"
#include "display/fourier/FourierDisplay.h"
#include "display/oscilloscope/OscilloscopeDisplay.h"
#include "document/DocumentDisplaySource.h"
#include "platform/framework/CCmdUI.h"
#include "platform/nls/Nls.h"
#include "res/Resource.h"

// Lets the framework create the document from its class information, which needs the constructor
// without arguments.
IMPLEMENT_DYNCREATE(CTonescribeDoc, CDocument)

// The menu bar's two displays are the registry's first two, under the
// commands the menu bar, toolbar and accelerators send.
static_assert(display::OscilloscopeDisplay::kNames.command == ID_OSCILLOSCOPE);
static_assert(display::FourierDisplay::kNames.command == ID_FOURIER_TRANSFORM);

namespace {

// The registry holds the untranslated caption; it is looked up in the "CTonescribeDoc" context on
// each call, the same context its names are marked with for translation.
std::string CaptionOf(int mode) {
    return Nls::Text("CTonescribeDoc", display::DisplayRegistry::NamesOf(mode).caption);
}

}  // namespace

// Commands reach this map before the base class's, so ID_FILE_SAVE runs OnSaveShown and not the
// framework's own document saving.
BEGIN_MESSAGE_MAP(CTonescribeDoc, CDocument)
ON_COMMAND(ID_PLAY_PAUSE, OnPlayPause)
ON_UPDATE_COMMAND_UI(ID_PLAY_PAUSE, OnUpdatePlayPause)
ON_COMMAND(ID_OSCILLOSCOPE, OnOscilloscope)
ON_UPDATE_COMMAND_UI(ID_OSCILLOSCOPE, OnUpdateOscilloscope)
ON_COMMAND(ID_FOURIER_TRANSFORM, OnFourierTransform)
ON_UPDATE_COMMAND_UI(ID_FOURIER_TRANSFORM, OnUpdateFourierTransform)
ON_COMMAND(ID_SHOW_LABELS, OnShowLabels)
ON_UPDATE_COMMAND_UI(ID_SHOW_LABELS, OnUpdateShowLabels)
ON_COMMAND(ID_SIGNAL_GENERATOR, OnSignalGenerator)
ON_UPDATE_COMMAND_UI(ID_SIGNAL_GENERATOR, OnUpdateSignalGenerator)
ON_COMMAND(ID_FILE_SAVE, OnSaveShown)
END_MESSAGE_MAP()

// Fields the construction steps leave unset start at zero; nothing reads them
// before the code that owns them (analysis, capture, display) writes them.
CTonescribeDoc::CTonescribeDoc()
    : m_nPeaks(0),
      m_nBufferBlocks(0),
      m_nTimebase(0),
      m_bShowLabels(0),
      m_bGeneratorOn(0),
      m_nGenFrequency(0),
      m_nGenVolume(0),
      m_peakFreq{},
      m_peakAmp{},
      m_smoothed{},
      m_slope{},
      m_nFilterWidth(0),
      m_bRecording(0),
      m_bitReverse{},
      m_binWidth(0.0),
      m_power{},
      m_imag{},
      m_real{},
      m_hWaveIn(nullptr),
      m_waveHdr1{},
      m_waveHdr2{},
      m_waveFormat{},
      m_nDisplayMode(0),
      m_nBins(0),
      m_nBitReverseSize(0),
      m_displays(display::DisplayRegistry::MakeAll(display::DisplaySettings{HistorySeconds()})),
      m_pSource(std::make_unique<DocumentDisplaySource>(*this)),
      m_lastBuffer{} {
    m_bRecording = 0;
    m_rectLast = CRect(0, 0, 0, 0);
    CreateFramePens(m_penTrace, m_penSpectrum, m_penGrid);
    m_nDisplayMode = 0;
    m_nBitReverseSize = 0;
    CreateFrameFonts(m_fontSmall, m_fontLarge);
    m_nFilterWidth = 3;
    m_bShowLabels = 1;
    OpenToneGenerator();
    m_bGeneratorOn = 0;
    m_nGenFrequency = 220;
    m_nGenVolume = 20;
    m_nBufferBlocks = kCaptureBufferBlocks;
    m_nTimebase = 0;
    // Comes after the frequency and volume are set, since it fills the buffer from them: 220 Hz at
    // volume 20.
    FillToneBuffer(m_nGenFrequency, m_nGenVolume, 0.0f);
}

CTonescribeDoc::~CTonescribeDoc() {
    // Capture must stop before its block is released, because a running wave-in device still
    // writes into the buffers it was given.
    if (m_bRecording) {
        StopRecording();
    }
    ReleaseCaptureBlock();
    // A recording played leaves the sound backend as it found it.
    LeaveRecording();
    m_bmpBack.DeleteObject();
    m_penTrace.DeleteObject();
    m_penSpectrum.DeleteObject();
    m_penGrid.DeleteObject();
    m_fontSmall.DeleteObject();
    m_fontLarge.DeleteObject();
    CloseToneGenerator();
}

BOOL CTonescribeDoc::OnNewDocument() {
    if (!CDocument::OnNewDocument()) {
        return FALSE;
    }
    // Matches display mode 0, which the constructor sets.
    SetTitle(CaptionOf(kOscilloscope).c_str());
    return TRUE;
}

void CTonescribeDoc::Serialize(CArchive& archive) {
    // The document has no content: it asks the direction and then writes or
    // reads nothing, either way.
    static_cast<void>(archive.IsStoring());
}

void CTonescribeDoc::OnOscilloscope() {
    // The mode is set before RedrawShown so that the redraw already finds the new display.
    m_nDisplayMode = 0;
    SetTitle(CaptionOf(kOscilloscope).c_str());
    RedrawShown();
}

void CTonescribeDoc::OnUpdateOscilloscope(CCmdUI* cmdUI) {
    cmdUI->SetCheck(m_nDisplayMode == 0);
}

void CTonescribeDoc::OnFourierTransform() {
    m_nDisplayMode = 1;
    SetTitle(CaptionOf(kFourier).c_str());
    RedrawShown();
}

void CTonescribeDoc::OnUpdateFourierTransform(CCmdUI* cmdUI) {
    cmdUI->SetCheck(m_nDisplayMode == 1);
}

void CTonescribeDoc::OnShowLabels() {
    // Yields exactly 0 or 1, whatever nonzero value was there; OnUpdateShowLabels passes the field
    // straight to SetCheck, where MFC takes 2 as an indeterminate mark.
    m_bShowLabels = m_bShowLabels == 0 ? 1 : 0;
    RedrawShown();
}

void CTonescribeDoc::OnUpdateShowLabels(CCmdUI* cmdUI) {
    cmdUI->SetCheck(m_bShowLabels);
}
