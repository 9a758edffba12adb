// VoiceOutput — the tone generator's second output, for the voices the
// specified 8-bit cosine cannot play (audio/Voice.h): a 10-second buffer of
// 16-bit mono samples at 44100 Hz (audio/VoiceWriter.h) that the default
// wave output repeats without end. A new voice, pitch or volume rewrites the
// buffer in place while it plays; the output is not restarted for it.
//
// The device is opened at the first Write, so that a user who never chooses
// another voice has only the specified output open, and is closed by
// Close or the destructor (stop, unprepare, close, then the buffer freed:
// after a failed stop the device may still read it, and both are left). Like
// the specified generator it never shows a message: it records the last
// result and stays silent while a failure is recorded.
// User-interface thread only; the device reads the buffer on its own thread.
#pragma once

#include <cstdint>
#include <memory>

#include "audio/Voice.h"
#include "audio/VoiceWriter.h"
#include "platform/winmm/MMSystem.h"

namespace audio {

class VoiceOutput {
  public:
    VoiceOutput() = default;
    ~VoiceOutput();
    VoiceOutput(const VoiceOutput&) = delete;
    VoiceOutput& operator=(const VoiceOutput&) = delete;

    // Rewrites the buffer with `voice` at `hz` and `volume` (0 to 100),
    // opening the device first if it is not open.
    void Write(const Voice& voice, double hz, int volume);
    // Starts the loop from its beginning (nothing before a Write or while a
    // failure is recorded); Stop silences it.
    void Play();
    void Stop();
    void Close();

    bool Open() const { return m_device != nullptr; }
    bool Playing() const { return m_playing; }
    MMRESULT LastResult() const { return m_result; }
    // The samples played (VoiceWriter::kLoopSamples); null while closed.
    const std::int16_t* Samples() const { return m_samples.get(); }

  private:
    void OpenDevice();

    HWAVEOUT m_device = nullptr;
    std::unique_ptr<std::int16_t[]> m_samples;
    WAVEHDR m_header{};
    MMRESULT m_result = MMSYSERR_NOERROR;
    bool m_playing = false;
    VoiceWriter m_writer;
};

}  // namespace audio
