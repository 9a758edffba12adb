/*
 * Plays one prepared buffer in a loop through the default wave output. Write opens the device on
 * first use and fills the buffer, Play queues it, and Close takes everything down. m_device stands
 * for the whole ready state, while m_result carries a failure from one call to the next and holds
 * Play back.
 */
#include "audio/VoiceOutput.h"

#include <new>

#include "platform/winmm/PcmFormat.h"

namespace audio {

VoiceOutput::~VoiceOutput() {
    Close();
}

void VoiceOutput::OpenDevice() {
    const WAVEFORMATEX format = PcmFormat(16, 1, VoiceWriter::kRate);
    HWAVEOUT device = nullptr;
    m_result = waveOutOpen(&device, WAVE_MAPPER, &format, 0, 0, CALLBACK_NULL);
    if (m_result != MMSYSERR_NOERROR) {
        return;
    }
    m_samples.reset(new (std::nothrow) std::int16_t[VoiceWriter::kLoopSamples]());
    if (m_samples == nullptr) {
        // No failure is recorded here: m_result stays MMSYSERR_NOERROR and only the null m_device
        // shows it, so the next Write tries again.
        waveOutClose(device);
        return;
    }
    m_header = WAVEHDR{};
    m_header.lpData = reinterpret_cast<char*>(m_samples.get());
    m_header.dwBufferLength = VoiceWriter::kLoopSamples * 2;
    m_header.dwFlags = WHDR_BEGINLOOP | WHDR_ENDLOOP;
    m_header.dwLoops = 4294967295u;
    m_result = waveOutPrepareHeader(device, &m_header, sizeof(WAVEHDR));
    if (m_result != MMSYSERR_NOERROR) {
        waveOutClose(device);
        m_samples.reset();
        return;
    }
    m_header.dwFlags |= WHDR_BEGINLOOP | WHDR_ENDLOOP;
    m_header.dwLoops = 4294967295u;
    // Set last, so that a non-null m_device means the buffer and header are ready.
    m_device = device;
}

void VoiceOutput::Write(const Voice& voice, double hz, int volume) {
    if (m_device == nullptr) {
        OpenDevice();
        if (m_device == nullptr) {
            return;
        }
    }
    m_writer.Write(voice, hz, volume, m_samples.get());
}

void VoiceOutput::Play() {
    if (m_device == nullptr) {
        return;
    }
    // Takes the header back from the device's queue, so that it can be written again from the
    // start.
    waveOutReset(m_device);
    m_playing = false;
    if (m_result != MMSYSERR_NOERROR) {
        return;
    }
    m_result = waveOutWrite(m_device, &m_header, sizeof(WAVEHDR));
    m_playing = m_result == MMSYSERR_NOERROR;
}

void VoiceOutput::Stop() {
    m_playing = false;
    if (m_device != nullptr) {
        // Success here overwrites the result of a failed write, which lets Play start again.
        m_result = waveOutReset(m_device);
    }
}

void VoiceOutput::Close() {
    if (m_device == nullptr) {
        return;
    }
    m_playing = false;
    m_result = waveOutReset(m_device);
    if (m_result == MMSYSERR_NOERROR) {
        waveOutUnprepareHeader(m_device, &m_header, sizeof(WAVEHDR));
        m_result = waveOutClose(m_device);
        m_samples.reset();
    } else {
        // The device may still read the buffer: both are left (a deliberate
        // leak), and the output counts as closed all the same.
        (void)m_samples.release();
    }
    m_device = nullptr;
    m_header = WAVEHDR{};
}

}  // namespace audio
