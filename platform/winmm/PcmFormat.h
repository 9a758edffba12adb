// PcmFormat — the wave format of signed PCM (unsigned at 8 bits) that
// Tonescribe's own streams open devices with: 44100 frames a second, mono,
// 16 bits unless said, its block and byte rate derived. Any thread.
#pragma once

#include "platform/winmm/MMSystem.h"

inline WAVEFORMATEX PcmFormat(WORD bits = 16, WORD channels = 1, DWORD rate = 44100) {
    WAVEFORMATEX f{};
    f.wFormatTag = WAVE_FORMAT_PCM;
    f.nChannels = channels;
    f.nSamplesPerSec = rate;
    f.wBitsPerSample = bits;
    f.nBlockAlign = static_cast<WORD>(channels * bits / 8);
    f.nAvgBytesPerSec = f.nBlockAlign * rate;
    return f;
}
