// The sound services: wave input, wave output and the recording mixer, with
// their structures, handles, result codes and message.
//
// One API over the backend chosen at the first call (AudioSystem.h):
// PulseAudio (PipeWire serves it too) or the built-in virtual sound card.
// Every call checks its handle and arguments and returns an MMRESULT: 0 is
// success, and each failure has its own code below. None blocks the caller
// for more than a moment, and none allocates on a device thread.
//
// Threads: the calls are made from the user-interface thread. Devices run on
// their own threads and touch only the buffers queued to them; a recorded
// buffer is reported by posting MM_WIM_DATA (wParam: the device handle,
// lParam: the WAVEHDR*) to the window given to waveInOpen.
//
// Buffer ownership: a header and its memory belong to the caller until
// waveInAddBuffer / waveOutWrite, to the device from then until it is marked
// WHDR_DONE (input: with dwBytesRecorded set and MM_WIM_DATA posted; output:
// when the loops are played or waveOutReset returns), and to the caller again
// afterwards. waveInReset returns only when every queued input buffer is done
// and its message posted; waveOutReset only when the device no longer reads
// the buffer; after waveInClose / waveOutClose no device thread touches any
// header or buffer again.
#pragma once

#include "platform/winmm/MMTypes.h"

// ---- Wave input and output (WaveCalls.cpp) ----

MMRESULT waveInOpen(HWAVEIN* handle, UINT deviceId, const WAVEFORMATEX* format, DWORD_PTR callback,
                    DWORD_PTR instance, DWORD flags);
MMRESULT waveInPrepareHeader(HWAVEIN handle, WAVEHDR* header, UINT headerSize);
MMRESULT waveInUnprepareHeader(HWAVEIN handle, WAVEHDR* header, UINT headerSize);
MMRESULT waveInAddBuffer(HWAVEIN handle, WAVEHDR* header, UINT headerSize);
MMRESULT waveInStart(HWAVEIN handle);
MMRESULT waveInReset(HWAVEIN handle);
MMRESULT waveInClose(HWAVEIN handle);
MMRESULT waveOutOpen(HWAVEOUT* handle, UINT deviceId, const WAVEFORMATEX* format,
                     DWORD_PTR callback, DWORD_PTR instance, DWORD flags);
MMRESULT waveOutPrepareHeader(HWAVEOUT handle, WAVEHDR* header, UINT headerSize);
MMRESULT waveOutUnprepareHeader(HWAVEOUT handle, WAVEHDR* header, UINT headerSize);
MMRESULT waveOutWrite(HWAVEOUT handle, WAVEHDR* header, UINT headerSize);
MMRESULT waveOutReset(HWAVEOUT handle);
MMRESULT waveOutClose(HWAVEOUT handle);

// ---- Mixer (MixerCalls.cpp) ----

MMRESULT mixerOpen(HMIXER* handle, UINT mixerId, DWORD_PTR callback, DWORD_PTR instance,
                   DWORD flags);
MMRESULT mixerClose(HMIXER handle);
MMRESULT mixerGetLineInfoA(HMIXEROBJ handle, MIXERLINEA* line, DWORD flags);
MMRESULT mixerGetLineControlsA(HMIXEROBJ handle, MIXERLINECONTROLSA* controls, DWORD flags);
MMRESULT mixerGetControlDetailsA(HMIXEROBJ handle, MIXERCONTROLDETAILS* details, DWORD flags);
MMRESULT mixerSetControlDetails(HMIXEROBJ handle, MIXERCONTROLDETAILS* details, DWORD flags);
