// CTonescribeDoc — the one record that holds Tonescribe's whole running state.
//
// The user's settings, the capture device and its two buffers, every array of
// the spectrum analysis, the peak table, and the pens, fonts and back buffer
// with which every frame is drawn. The framework's document template creates
// it once (by its run-time class) and deletes it when the application closes;
// a new-document or open command only changes its title. Every method is
// defined in document/, one file per concern:
//   CTonescribeDoc.cpp          life cycle and the display commands
//   CTonescribeDocAnalysis.cpp  ComputeSpectrum -> SmoothSpectrum -> FindPeaks,
//                               each a call into analysis/Analysis.h
//   CTonescribeDocCapture.cpp   OnPlayPause, StopRecording, ReleaseCaptureBlock (the
//                               device itself: DocumentCapture)
//   CTonescribeDocTone.cpp      OnSignalGenerator (the tone: audio/ToneGenerator.h)
//   CTonescribeDocKeys.cpp      HandleKeyDown
//   CTonescribeDocFrames.cpp    RenderBuffer, DrawOscilloscope, DrawFourier; the
//                               frames themselves are display/FrameDrawing.h
//   CTonescribeDocRepaint.cpp   RepaintView (the intro: display/IntroScreen.h)
//   CTonescribeDocSave.cpp      OnSaveShown (what is written: SavedFile.h)
//   CTonescribeDocRecording.cpp a sound file opened and played through the
//                               window as if recorded
//   CTonescribeDocLevel.cpp     the level display's weightings and each
//                               input's calibration
//   CTonescribeDocDisplays.cpp  every display through its interface
//                               (display/DisplayRegistry.h): choosing one,
//                               redrawing it while paused, the measures and
//                               the description of the buffer shown
//
// Units and scaling
//   Samples are signed 16-bit at 44100 per second. A transform of n samples
//   gives m_nBins = n / 2 bins of m_binWidth = 44100 / n Hz each. Power is the
//   squared magnitude times 1e-8, not divided by n (a full-scale sine on a bin
//   of a 4096-sample buffer reaches about 4.5e7). Peak frequencies are in Hz,
//   strengths in the same power units as m_smoothed.
//
// Capacity
//   Every array holds kMaxSamples (4096) entries, the largest buffer the
//   capture delivers. Counts above that are analysed as their first 4096
//   samples, negative counts as 0; nothing is ever read or written beyond the
//   arrays, and no analysis or drawing call allocates.
//
// Threads
//   User-interface thread only; device notifications arrive as messages. The
//   object is large (240 KiB of arrays): the framework creates it on the heap.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analysis/Analysis.h"
#include "analysis/BufferSteps.h"
#include "analysis/FrameMeasures.h"
#include "analysis/PitchEstimator.h"
#include "audio/Voice.h"
#include "audio/VoiceOutput.h"
#include "display/Display.h"
#include "document/DocumentCapture.h"
#include "document/RecentSound.h"
#include "platform/base/AfxTypes.h"
#include "platform/base/CRect.h"
#include "platform/framework/CDocument.h"
#include "platform/gdi/CBitmap.h"
#include "platform/gdi/CFont.h"
#include "platform/gdi/CPen.h"
#include "platform/winmm/MMSystem.h"

class CCmdUI;
class CDC;
class RecordingBackend;
namespace display {
class LevelDisplay;
}
struct FrameInputs;

class CTonescribeDoc : public CDocument {
    DECLARE_DYNCREATE(CTonescribeDoc)

  public:
    static constexpr int kMaxSamples = analysis::kMaxSamples;  // capacity of every array
    static constexpr int kMaxPeaks = analysis::kMaxPeaks;      // rows the peak search may fill

    // Creates the drawing resources and opens the tone generator, which is
    // ready but silent (see the construction order in the source).
    CTonescribeDoc();
    // Stops a running capture, releases the capture block, deletes the
    // drawing resources and closes the tone generator, in that order.
    ~CTonescribeDoc() override;
    void Serialize(CArchive& archive) override;
    BOOL OnNewDocument() override;

    // ---- A recording played through the window ----
    // Opening a document opens it as a recording (after the framework's own
    // checks: a folder, a pipe or a device is refused with its words): read
    // whole, it plays at once through every display and to the default
    // output, as if recorded; a file that cannot be read as a recording is
    // said in a box and the window stays as it was (FALSE).
    BOOL OnOpenDocument(const char* path) override;
    void OpenRecording(const std::string& path, std::vector<short> samples);
    bool RecordingOpen() const;
    // Back to recording what the computer hears (playing on if it played).
    void CloseRecording();
    // To the recording's start, playing on if it played.
    void RewindRecording();
    // Whether the recording starts again after its end, for recordings
    // opened from now on as well.
    void SetRecordingLoop(bool loop);
    bool RecordingLoop() const { return m_bRecordingLoop; }
    // Its last whole buffer has been played (and no Loop).
    bool RecordingEnded() const;
    struct RecordingPlace {
        double seconds = 0;  // played
        double length = 0;   // its whole buffers
    };
    RecordingPlace RecordingPosition() const;
    // "1:05": whole minutes and seconds, as the place is shown and said.
    static std::string Clock(double seconds);
    const std::string& RecordingName() const { return m_recordingName; }
    // The caption is "<file> - <display>" while a recording is open; the
    // display's own title otherwise.
    void SetTitle(const char* title) override;
    void SetPathName(const char* path, BOOL addToRecentList = TRUE) override;

    // ---- Spectrum analysis (analysis/Analysis.h over these fields) ----

    // Analyses `count` samples read in place from `samples` (which may be null
    // only when count <= 0): rebuilds the bit-reversal table when the count
    // changed, transforms, fills m_power, m_binWidth and m_nBins, then runs
    // SmoothSpectrum() and FindPeaks(). A count that is not a power of two is
    // processed without error but does not give a spectrum of the samples:
    // the last butterflies reach the entries up to the next power of two,
    // which still hold what the previous transform left there.
    void ComputeSpectrum(const short* samples, int count);
    // Fills entries 0..n-1 of m_bitReverse and sets m_nBitReverseSize to n.
    // For n a power of two, entry i is i with its log2(n) low bits reversed.
    void BuildBitReverseTable(int n);
    // m_smoothed and m_slope from m_power over m_nBins bins.
    void SmoothSpectrum();
    // What ComputeSpectrum's steps (analysis/BufferSteps.h) read and write.
    int BitReverseSize() const { return m_nBitReverseSize; }
    analysis::TransformArrays Arrays();
    // Rebuilds the peak table (m_nPeaks, m_peakFreq, m_peakAmp) from m_slope,
    // m_smoothed, m_binWidth and m_nBins.
    void FindPeaks();

    // ---- Capture ----

    // Play / Pause: stops a running capture, or starts one (source selection,
    // device, two buffers of m_nBufferBlocks * 4096 bytes). Each failing step
    // is reported in a message box and leaves no device open.
    void OnPlayPause();
    void OnUpdatePlayPause(CCmdUI* cmdUI);
    // Stops a running capture (reset, unprepare, close, microphone selected);
    // nothing while stopped. The capture block stays held.
    void StopRecording();
    // Releases the capture block, if any.
    void ReleaseCaptureBlock();

    // ---- Signal generator and keys ----

    void OnSignalGenerator();
    void OnUpdateSignalGenerator(CCmdUI* cmdUI);
    // Page Up/Down choose the timebase; the arrows switch the generator on and
    // change its volume (Up/Down) and pitch (Left/Right). Other keys: nothing.
    void HandleKeyDown(UINT nChar);

    // ---- The tone's other voices (audio/Voice.h) ----
    // The voice chosen: set at start (the settings, --waveform, --beats),
    // chosen from the context menu (ChooseVoice, which keeps it: Tone/Voice
    // "square", Tone/Beats "2"). Anything but the sine without beats at a
    // whole number of hertz plays through m_voiceOutput, and the specified
    // generator is silent meanwhile; its buffer still follows the keys.
    static constexpr const char* kToneSection = "Tone";
    static constexpr const char* kVoiceEntry = "Voice";
    static constexpr const char* kBeatsEntry = "Beats";
    static void SetVoice(const audio::Voice& voice);
    static audio::Voice Voice();
    static void KeepVoice(const audio::Voice& voice);
    static audio::Voice KeptVoice();
    void ChooseVoice(const audio::Voice& voice);
    // The tone's frequency to a tenth of a hertz: m_nGenFrequency, which the
    // keys step as they always have, plus the tenths a typed frequency had.
    double ToneHz() const;
    // A typed frequency (10 to 22000 Hz, to a tenth): the tone plays it, on
    // if it was off; the keys step on from it.
    void SetToneHz(double hz);
    // Whether the voice output plays the tone rather than the specified one.
    bool UsesVoiceOutput() const;

    // ---- Display ----

    // Draws one frame of the returned buffer `header` for the current display
    // mode into the back buffer (made anew when `client` differs from
    // m_rectLast), copies it to `clientDC` in one block, and hands the buffer
    // back to the input device while recording. A buffer of fewer than
    // kMaxSamples samples (empty, or cut short by a stop) draws nothing.
    void RenderBuffer(CDC* clientDC, CRect client, WAVEHDR* header);
    // Oscilloscope frame. `samples` must hold kMaxSamples samples (a capture
    // buffer): the level reads samples 0..2047 and the trace up to 2701,
    // whatever `count`; `count` is what the spectrum analysis uses.
    void DrawOscilloscope(CDC* dc, CRect client, const short* samples, int count);
    // Fourier frame: the smoothed spectrum on a log axis, 10 Hz to 100 kHz.
    void DrawFourier(CDC* dc, CRect client, const short* samples, int count);
    // What both frames are drawn from (display/FrameDrawing.h): these fields,
    // borrowed for one frame.
    FrameInputs DrawingInputs();
    // A repaint: the back buffer copied to `paintDC` (stretched when the size
    // changed since it was drawn); before the first frame, the intro screen.
    void RepaintView(CDC* paintDC, CRect client);

    // ---- Keeping what was shown ----

    // Ctrl+S: asks where to save (the desktop's dialog) and writes the
    // picture on the display as PNG or the last 30 seconds recorded as a
    // 16-bit 44100 Hz mono WAV, as the name's extension or the filter
    // chosen says; never onto a file without the dialog's own question. A
    // failed write says so in a box naming the file and leaves nothing
    // under the name. The folder is remembered (Save/Folder).
    void OnSaveShown();

    // ---- Display commands ----

    void OnOscilloscope();
    void OnUpdateOscilloscope(CCmdUI* cmdUI);
    void OnFourierTransform();
    void OnUpdateFourierTransform(CCmdUI* cmdUI);
    void OnShowLabels();
    void OnUpdateShowLabels(CCmdUI* cmdUI);

    // ---- Every display: display/DisplayRegistry.h, by mode ----
    // Modes 0 and 1 are the two above; the others are reached from the
    // view's context menu and --display, never from the menu bar, toolbar or
    // accelerators, whose Oscilloscope and Fourier Transform switch back as
    // they switch between each other.

    static constexpr int kOscilloscope = 0;
    static constexpr int kFourier = 1;
    // Routes the added displays' commands (their numbers are in the
    // registry) before the message map: choosing one, its check mark.
    BOOL OnCmdMsg(UINT nID, int nCode, CCmdUI* pCmdUI) override;
    // Switches to `mode` as its command does; false for a mode the registry
    // does not have. Paused, the picture is drawn anew at once, so that it
    // always shows the display the caption names.
    bool ChooseDisplay(int mode);
    // The display of `mode` (0 to DisplayRegistry::Count() - 1), and the one
    // on the screen.
    display::Display& DisplayAt(int mode) { return *m_displays.at(static_cast<std::size_t>(mode)); }
    display::Display& ShownDisplay() { return DisplayAt(m_nDisplayMode); }
    // What the display on the screen shows, in words for a screen reader.
    std::string DescribeShown();
    // The seconds the spectrogram keeps (2 to 60; 10 by default), for
    // documents made after the call (the command line's --history).
    static void SetHistorySeconds(double seconds);
    static double HistorySeconds();
    // How the window writes a note (the tuner, the spectrogram, the screen
    // reader's description): chosen at start from the language or the
    // command line. The analyser's own note names never change.
    static void SetNoteNaming(analysis::NoteNaming naming);
    static analysis::NoteNaming NoteNaming();
    // The A4 the window names notes by and the player's transposition: set
    // at start (the settings, the command line's --a4 and --transpose) and
    // by the context menu's Tuning through Retune, which measures the
    // buffer on the screen again, paused draws it anew, and keeps the
    // choice in the settings for the next start.
    static void SetTuning(const analysis::Tuning& tuning);
    static analysis::Tuning Tuning();
    void Retune(const analysis::Tuning& tuning);
    // Where the tuning is kept: Display/A4 ("442") and Display/Transpose
    // ("2"); nothing kept is concert pitch.
    static constexpr const char* kTuningSection = "Display";
    static constexpr const char* kA4Entry = "A4";
    static constexpr const char* kTransposeEntry = "Transpose";
    static void KeepTuning(const analysis::Tuning& tuning);
    static analysis::Tuning KeptTuning();
    // The measures (analysis::FrameMeasures) of the last buffer drawn: what
    // tonescribe-analyse prints for it. Worked out once a buffer, when first
    // asked (by the tuner's frame, or the description once a second).
    const analysis::FrameMeasures& MeasureShown();
    // Whether a buffer has been drawn (its measures mean something).
    bool HasShownBuffer() const { return m_nBuffersShown > 0; }

    // ---- The level display's choices (display/LevelChoice.h) ----
    // The frequency and time weighting: read from the settings at start
    // (LoadLevelWeighting), chosen from the context menu (ChooseLevel, which
    // keeps them: Level/Weighting "A", "C" or "Z", Level/Time "fast" or
    // "slow") and drawn at once when paused.
    static constexpr const char* kLevelSection = "Level";
    static constexpr const char* kWeightingEntry = "Weighting";
    static constexpr const char* kTimeEntry = "Time";
    // Each input's calibration, under its name (InputChoice::ToText, or
    // "recording:" and the file's name while a recording plays, with what
    // is not a letter, digit, '.', '_' or '-' written %XX): the offset in dB
    // ("114.2") and the input's name as the user read it then.
    static constexpr const char* kCalibrationSection = "LevelCalibration";
    static constexpr const char* kCalibrationNameSection = "LevelCalibrationName";
    static void SetLevelWeighting(analysis::Weighting weighting, bool slow);
    static void LoadLevelWeighting();
    static void KeepLevelWeighting();
    void ChooseLevel(analysis::Weighting weighting, bool slow);
    // The weightings with the calibration of the input recorded now (read
    // from the settings when the input changed since the last call).
    display::LevelChoice LevelChoice();
    // What a calibration is measured against: the level of the last second
    // in the weighting chosen, in dBFS; none before a sound.
    std::optional<double> LevelReading();
    // The input recorded now read `readingDbfs` (LevelReading) while the
    // sound it took was `knownDb` dB SPL: the offset is kept for that input.
    void CalibrateLevel(double knownDb, double readingDbfs);
    // The input recorded now is relative to full scale again.
    void ForgetLevelCalibration();
    // What the level's calibration is kept under now, and the name shown.
    std::string LevelInputKey() const;
    std::string LevelInputName() const;
    // The level display of the registry.
    display::LevelDisplay* Level();

    // ---- Fields, in declaration order ----
    // Integers are 32-bit signed, flags (m_b*) hold 0 or 1, doubles are IEEE
    // 64-bit. Fields the constructor leaves "unset" start at zero.
    int m_nPeaks;                    // valid rows of the peak table, 0..100
    int m_nBufferBlocks;             // capture buffer length in 4096-byte blocks
    int m_nTimebase;                 // 0: 2.5 ms per division, 1: 250 us
    BYTE m_bShowLabels;              // read-outs and peak labels drawn
    BYTE m_bGeneratorOn;             // signal generator switched on
    int m_nGenFrequency;             // Hz, 10..22000
    signed char m_nGenVolume;        // 0..100
    double m_peakFreq[kMaxSamples];  // Hz, rising
    double m_peakAmp[kMaxSamples];   // smoothed power of the two bins around the peak
    double m_smoothed[kMaxSamples];  // smoothed power per bin
    double m_slope[kMaxSamples];     // central difference of the power per bin
    int m_nFilterWidth;              // smoothing width and margin of the peak scan
    CFont m_fontSmall;               // axis and timebase labels, 20-pixel cells
    CFont m_fontLarge;               // frequency and level read-outs, 50-pixel cells
    BYTE m_bRecording;               // capture running
    int m_bitReverse[kMaxSamples];   // source sample of each transform position
    double m_binWidth;               // Hz per bin of the last transform
    double m_power[kMaxSamples];     // power per bin of the last transform
    double m_imag[kMaxSamples];      // transform work array, imaginary parts
    double m_real[kMaxSamples];      // transform work array, real parts
    HWAVEIN m_hWaveIn;               // open input device, while recording
    WAVEHDR m_waveHdr1;              // first buffer; its lpData is the capture block
    WAVEHDR m_waveHdr2;              // second buffer, in the middle of the block
    WAVEFORMATEX m_waveFormat;       // PCM, mono, 44100 Hz, 16 bits
    CRect m_rectLast;                // client rectangle m_bmpBack was made for
    CBitmap m_bmpBack;               // back buffer of every frame
    RecentSound m_recentSound;       // the last 30 s drawn, for the save command
    CPen m_penGrid;                  // grid lines, grey, 2 px
    CPen m_penSpectrum;              // spectrum and peak arrows, light red, 2 px
    CPen m_penTrace;                 // oscilloscope trace, light green, 2 px
    int m_nDisplayMode;              // 0 oscilloscope, 1 Fourier
    int m_nBins;                     // bins of the last transform
    int m_nBitReverseSize;           // size m_bitReverse was built for; 0: none yet

    // ---- Fields of the displays ----
    std::vector<std::unique_ptr<display::Display>> m_displays;  // one of each, by mode
    std::unique_ptr<display::DisplaySource> m_pSource;          // these fields, for them
    analysis::PitchEstimator m_pitch;                           // the measures' pitch
    analysis::FrameMeasures m_measures;                         // of m_lastBuffer, once measured
    short m_lastBuffer[kMaxSamples];                            // the last buffer drawn
    long long m_nBuffersShown = 0;                              // buffers drawn since the start
    long long m_nBuffersMeasured = 0;  // m_nBuffersShown when m_measures was made
    // m_nBuffersShown when the analysis arrays were last made from
    // m_lastBuffer: a display that reads no spectrum leaves them behind,
    // and they are made when something asks (AnalyseShown).
    long long m_nBuffersAnalysed = 0;
    // Play after the user's Pause starts a fresh saved sound; a restart of
    // the capture (the view's watchdog) does not.
    bool m_bPausedByUser = false;
    // The tenths of a hertz above m_nGenFrequency that a typed frequency had.
    double m_toneTenths = 0.0;
    audio::VoiceOutput m_voiceOutput;  // the voices but the specified cosine
    std::string m_recordingName;       // the file played, by its name; empty: none
    std::string m_displayTitle;        // the display's title, without the file's name
    bool m_bRecordingLoop = false;
    // The calibration of m_levelInput as LevelChoice last read it.
    std::string m_levelInput;
    bool m_bLevelInputRead = false;
    std::optional<double> m_levelOffsetDb;
    std::string m_levelInputName;

    // The analysis arrays made from m_lastBuffer, unless they are of it.
    void AnalyseShown();

  private:
    // The backend playing the open recording; null when none is open.
    RecordingBackend* Recording() const;
    // The system's sound backend back in its place, if a recording held it.
    void LeaveRecording();
    // What follows starts afresh: the sound kept for Save and what the
    // displays carry on from (a new file, a jump in one, back to the input).
    void StartSoundAfresh();
    // Plays the tone through the output the voice needs, the other silent
    // (nothing while the generator is off).
    void SoundTone();
    // Starts and stops the device over m_hWaveIn and the two headers.
    DocumentCapture m_capture{m_hWaveIn, m_waveHdr1, m_waveHdr2, m_waveFormat};

    // After a pause, a change of display or of labels with nothing
    // recording: the back buffer drawn anew by the display on the screen
    // from the last buffer, and the views repainted.
    void RedrawShown();

  public:
    DECLARE_MESSAGE_MAP()
};
