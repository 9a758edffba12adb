// DocumentCapture — the document's double-buffered capture: the wave input
// device, its two headers and the block of committed memory they share
// (44100 Hz, mono, 16 bits; buffer 1 at the block's start, buffer 2 in its
// middle), started, stopped and released here, over the document's own
// fields (m_hWaveIn, m_waveHdr1, m_waveHdr2, m_waveFormat), which stay in the
// document, where the renderer hands each buffer back.
//
// Owned by the document whose fields it borrows, made after them. The block
// is kept from one start to the next (late buffers of a stop are still drawn
// from it) and released by ReleaseBlock. User-interface thread only: device
// notices reach the document as window messages.
#pragma once

#include "platform/winmm/MMSystem.h"

class DocumentCapture {
  public:
    DocumentCapture(HWAVEIN& device, WAVEHDR& first, WAVEHDR& second, WAVEFORMATEX& format)
        : m_device(device), m_first(first), m_second(second), m_format(format) {}
    DocumentCapture(const DocumentCapture&) = delete;
    DocumentCapture& operator=(const DocumentCapture&) = delete;

    // Opens the default input for `window`'s notices, with a fresh block of
    // two buffers of `bufferBlocks` x 4096 bytes, prepares, queues and
    // starts. True when recording; otherwise the failing step's message
    // has been shown and no device is left open.
    bool Start(HWND window, int bufferBlocks);
    // Takes a started device down: reset (every queued buffer comes back),
    // unprepare both headers, close. The block stays.
    void Stop();
    // Frees the block, if one is held.
    void ReleaseBlock();

  private:
    // Reset, unprepare the first `prepared` headers, close: the one
    // teardown of a failing start and of a stop.
    void Close(int prepared);

    HWAVEIN& m_device;
    WAVEHDR& m_first;
    WAVEHDR& m_second;
    WAVEFORMATEX& m_format;
};
