// The signal generator: a one-second buffer of 8-bit samples (centred on 127,
// 44100 per second) that the default wave output repeats without end. A new
// pitch or volume rewrites the buffer in place while it plays; the output is
// never restarted for it. The generator never shows a message: it records the
// result of its output calls in g_waveOutResult and stays silent while a
// failure is recorded.
//
// State: closed (no device), or ready (device open, buffer allocated, header
// prepared) and then silent or playing. The document opens it in its
// constructor and closes it in its destructor. User-interface thread only;
// the device reads the buffer on its own thread.
#pragma once

#include "platform/base/AfxTypes.h"
#include "platform/winmm/MMSystem.h"

inline constexpr int kToneBufferBytes = 44100;

extern HWAVEOUT g_hWaveOut;       // the open output device; null while closed
extern BYTE* g_toneBuffer;        // 44100 bytes, owned by the generator
extern WAVEHDR g_toneHeader;      // describes g_toneBuffer
extern MMRESULT g_waveOutResult;  // last recorded result; 0 at start

// Opens the output (8-bit mono 44100 Hz), allocates and prepares the looping
// buffer. On any failure the generator stays closed; nothing is shown.
void OpenToneGenerator();
// Rewrites the whole buffer with 127 + volume * cos(i * step + phase),
// step = 2 * frequency * 3.1416 / 44100, in the single-precision steps the
// tone has always had. Nothing unless ready.
void FillToneBuffer(int frequency, signed char volume, float phase);
// Starts (or restarts from the beginning) the looping output; skipped while a
// failed write is recorded. Nothing unless ready.
void PlayTone();
// Stops the output; a successful reset clears a recorded failure.
void StopTone();
// Stops and closes the output and releases the buffer. Nothing while closed.
void CloseToneGenerator();
// True when the device is open and the buffer prepared.
bool ToneGeneratorReady();
