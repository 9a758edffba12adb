/*
 * Plays a continuous cosine tone by letting the wave-output device loop over one 8-bit mono
 * buffer. OpenToneGenerator must succeed first; until then the fill, play and stop functions do
 * nothing. FillToneBuffer may rewrite the samples during playback, so pitch and volume change
 * without restarting the device. The handle, the buffer, the header and the last result are
 * globals shared by all these functions.
 */
#include "audio/ToneGenerator.h"

#include <atomic>
#include <cmath>
#include <new>

HWAVEOUT g_hWaveOut = nullptr;
BYTE* g_toneBuffer = nullptr;
WAVEHDR g_toneHeader = {};
MMRESULT g_waveOutResult = MMSYSERR_NOERROR;

bool ToneGeneratorReady() {
    return g_hWaveOut != nullptr && g_toneBuffer != nullptr;
}

void OpenToneGenerator() {
    WAVEFORMATEX format{};
    format.wFormatTag = WAVE_FORMAT_PCM;
    format.nChannels = 1;
    format.nSamplesPerSec = 44100;
    format.nAvgBytesPerSec = 44100;
    format.nBlockAlign = 1;
    format.wBitsPerSample = 8;
    format.cbSize = 0;
    g_waveOutResult = waveOutOpen(&g_hWaveOut, WAVE_MAPPER, &format, 0, 0, CALLBACK_NULL);
    if (g_waveOutResult != MMSYSERR_NOERROR) {
        g_hWaveOut = nullptr;
        return;
    }
    g_toneBuffer = new (std::nothrow) BYTE[kToneBufferBytes]();
    // The device is already open at this point, so it is closed again and ToneGeneratorReady stays
    // false.
    if (g_toneBuffer == nullptr) {
        CloseToneGenerator();
        return;
    }
    g_toneHeader.lpData = reinterpret_cast<char*>(g_toneBuffer);
    g_toneHeader.dwBufferLength = kToneBufferBytes;
    g_toneHeader.dwFlags = WHDR_BEGINLOOP;
    g_toneHeader.dwLoops = 1;
    g_waveOutResult = waveOutPrepareHeader(g_hWaveOut, &g_toneHeader, sizeof(WAVEHDR));
    g_toneHeader.dwFlags = WHDR_PREPARED | WHDR_BEGINLOOP | WHDR_ENDLOOP;
    // With both loop flags on one header the device repeats this single buffer. The count is the
    // largest a DWORD holds, so in practice the tone lasts until a reset.
    g_toneHeader.dwLoops = 4294967295u;
    if (g_waveOutResult != MMSYSERR_NOERROR) {
        CloseToneGenerator();
    }
}

void FillToneBuffer(int frequency, signed char volume, float phase) {
    if (!ToneGeneratorReady()) {
        return;
    }
    // The phase advance per sample in radians: 440 Hz gives about 0.0627, or roughly 100 samples
    // per period.
    const float step = static_cast<float>((2 * frequency) * 3.1416 / 44100);
    for (int i = 0; i < kToneBufferBytes; ++i) {
        const float angle = static_cast<float>(static_cast<double>(i) * step + phase);
        // Unsigned 8-bit samples rest near the middle of their range, so a volume of 100 swings
        // between 27 and 227.
        const double value = 127 + volume * std::cos(static_cast<double>(angle));
        // The device reads the buffer while it plays: each byte is stored once,
        // atomically, so a pass may mix old and new samples but never tears one.
        std::atomic_ref<BYTE>(g_toneBuffer[i])
            .store(static_cast<BYTE>(static_cast<int>(value)), std::memory_order_relaxed);
    }
}

void PlayTone() {
    if (!ToneGeneratorReady()) {
        return;
    }
    // A reset takes the header back from the device, so the same one can be queued again.
    waveOutReset(g_hWaveOut);
    if (g_waveOutResult != MMSYSERR_NOERROR) {
        return;
    }
    g_waveOutResult = waveOutWrite(g_hWaveOut, &g_toneHeader, sizeof(WAVEHDR));
}

void StopTone() {
    if (!ToneGeneratorReady()) {
        return;
    }
    g_waveOutResult = waveOutReset(g_hWaveOut);
}

void CloseToneGenerator() {
    if (g_hWaveOut == nullptr) {
        return;
    }
    // The reset must come first: a header still queued cannot be unprepared, nor the device
    // closed.
    g_waveOutResult = waveOutReset(g_hWaveOut);
    if (g_waveOutResult == MMSYSERR_NOERROR) {
        if (g_toneHeader.dwFlags & WHDR_PREPARED) {
            waveOutUnprepareHeader(g_hWaveOut, &g_toneHeader, sizeof(WAVEHDR));
        }
        g_waveOutResult = waveOutClose(g_hWaveOut);
        delete[] g_toneBuffer;
    }
    // After a failed reset the device may still read the buffer: leave both
    // (a deliberate leak) and count the generator as closed all the same.
    g_toneBuffer = nullptr;
    g_hWaveOut = nullptr;
    g_toneHeader = WAVEHDR{};
}
