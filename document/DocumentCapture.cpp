/*
 * Opens the wave input device for a window and keeps two capture buffers in its queue, so that one
 * can fill while the other is handled. Start frees the memory of the former run, opens the device,
 * splits one new block between two headers, then prepares, queues and starts them; a failed step
 * undoes the earlier device steps and shows a message. Stop closes the device but leaves the block
 * allocated until ReleaseBlock or the next Start, so a device still running must be stopped before
 * either of these.
 */
#include "document/DocumentCapture.h"

#include <cstdio>
#include <cstring>

#include "platform/base/VirtualMemory.h"
#include "platform/framework/AfxMessageBox.h"
#include "platform/nls/Nls.h"

namespace {

constexpr UINT kHeaderSize = sizeof(WAVEHDR);

// `message` (English, translated here) with the device's code in hex for %1.
void ShowFailure(const char* message, MMRESULT code) {
    char hex[16];
    std::snprintf(hex, sizeof hex, "%08X", static_cast<unsigned>(code));
    AfxMessageBox(Nls::Fill(Nls::Text("CTonescribeDoc", message), {hex}).c_str());
}

}  // namespace

// The reset comes first because it hands queued buffers back, and a header still in the queue
// cannot be unprepared. `prepared` counts the headers prepared so far, from 0 to 2, in the order
// first, second.
void DocumentCapture::Close(int prepared) {
    waveInReset(m_device);
    if (prepared >= 1) {
        waveInUnprepareHeader(m_device, &m_first, kHeaderSize);
    }
    if (prepared >= 2) {
        waveInUnprepareHeader(m_device, &m_second, kHeaderSize);
    }
    waveInClose(m_device);
}

void DocumentCapture::Stop() {
    Close(2);
}

void DocumentCapture::ReleaseBlock() {
    if (m_first.lpData != nullptr) {
        // Both headers point into one allocation, so a single release through its base address
        // frees both and the two pointers are cleared together.
        VirtualFree(m_first.lpData, 0, MEM_RELEASE);
        m_first.lpData = nullptr;
        m_second.lpData = nullptr;
    }
}

bool DocumentCapture::Start(HWND window, int bufferBlocks) {
    // A fresh block, headers and format.
    ReleaseBlock();
    // Zeroing also clears dwFlags, which must not carry the prepared or done marks of an earlier
    // run into waveInPrepareHeader.
    std::memset(&m_first, 0, sizeof m_first);
    std::memset(&m_second, 0, sizeof m_second);
    m_format.wFormatTag = WAVE_FORMAT_PCM;
    m_format.nChannels = 1;
    m_format.nSamplesPerSec = 44100;
    m_format.wBitsPerSample = 16;
    m_format.nBlockAlign = static_cast<WORD>(m_format.nChannels * (m_format.wBitsPerSample / 8));
    m_format.nAvgBytesPerSec = m_format.nBlockAlign * m_format.nSamplesPerSec;
    m_format.cbSize = 0;

    if (waveInOpen(&m_device, WAVE_MAPPER, &m_format, reinterpret_cast<DWORD_PTR>(window), 0,
                   CALLBACK_WINDOW) != MMSYSERR_NOERROR) {
        AfxMessageBox(Nls::Text("CTonescribeDoc", "Can't open WAVE In Device!").c_str());
        return false;
    }

    // Blocks of 4096 bytes: 2 blocks give 8192 bytes, which is 4096 samples of 16 bits.
    const DWORD length = static_cast<DWORD>(bufferBlocks) << 12;
    m_first.dwBufferLength = length;
    m_second.dwBufferLength = length;
    auto* block = static_cast<char*>(
        VirtualAlloc(nullptr, 2 * static_cast<std::size_t>(length), MEM_COMMIT, PAGE_READWRITE));
    if (block == nullptr) {
        AfxMessageBox(
            Nls::Text("CTonescribeDoc", "ERROR: Can't allocate memory for WAVE buffer!\n").c_str());
        waveInClose(m_device);
        return false;
    }
    m_first.lpData = block;
    m_second.lpData = block + length;

    // Prepare, queue, start; on a failure tear down what was done so far.
    struct Step {
        MMRESULT (*call)(HWAVEIN, WAVEHDR*, UINT);
        WAVEHDR* header;
        const char* message;
    };
    const Step steps[] = {
        {waveInPrepareHeader, &m_first,
         QT_TRANSLATE_NOOP("CTonescribeDoc", "Error preparing WAVEHDR 1! -- %1\n")},
        {waveInPrepareHeader, &m_second,
         QT_TRANSLATE_NOOP("CTonescribeDoc", "Error preparing WAVEHDR 2! -- %1\n")},
        {waveInAddBuffer, &m_first,
         QT_TRANSLATE_NOOP("CTonescribeDoc", "Error queueing WAVEHDR 1! -- %1\n")},
        {waveInAddBuffer, &m_second,
         QT_TRANSLATE_NOOP("CTonescribeDoc", "Error queueing WAVEHDR 2! -- %1\n")},
    };
    int prepared = 0;
    for (const Step& step : steps) {
        const MMRESULT result = step.call(m_device, step.header, kHeaderSize);
        if (result != MMSYSERR_NOERROR) {
            Close(prepared);
            ShowFailure(step.message, result);
            return false;
        }
        // Only prepare steps count: if queueing the second header fails, `prepared` is 2 and Close
        // unprepares both.
        if (step.call == waveInPrepareHeader) {
            ++prepared;
        }
    }
    if (const MMRESULT result = waveInStart(m_device); result != MMSYSERR_NOERROR) {
        Close(2);
        ShowFailure(QT_TRANSLATE_NOOP("CTonescribeDoc", "Error starting record! -- %1\n"), result);
        return false;
    }
    return true;
}
