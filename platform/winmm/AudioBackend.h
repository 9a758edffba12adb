// AudioBackend — what a sound backend (PulseAudio, the virtual sound card)
// provides to the device layer: capture and playback streams and a mixer.
//
// The device layer (WaveInDevice, WaveOutDevice, the mixer calls) owns the
// queues, headers and messages; a backend only moves samples. Streams call
// their sink or source on the backend's own thread, never after Stop (or
// destruction) has returned. Open, Start, Stop and destruction are called on
// the user-interface thread and return within a moment.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/winmm/InputChoice.h"
#include "platform/winmm/MMTypes.h"

// Receives recorded bytes in the opened format (backend thread).
class CaptureSink {
  public:
    virtual void Deliver(const char* bytes, std::size_t count) = 0;

  protected:
    ~CaptureSink() = default;
};

// Fills `count` bytes of output in the opened format (backend thread); writes
// silence where nothing plays.
class PlaybackSource {
  public:
    virtual void Read(char* bytes, std::size_t count) = 0;
    // What the desktop's sound settings call the stream.
    virtual const char* StreamName() const { return "Tonescribe tone"; }

  protected:
    ~PlaybackSource() = default;
};

class AudioStream {
  public:
    virtual ~AudioStream() = default;
    virtual MMRESULT Start() = 0;
    // After Stop returns, the stream no longer calls its sink or source.
    virtual MMRESULT Stop() = 0;
    // A playback stream: how long, in frames of its format, the last frame
    // its source gave waits from that fill until it is heard (what the
    // sound server or the endpoint holds, and the device's own delay), as
    // last measured; -1 while not known, and for a capture. Any thread.
    virtual long long PlaybackDelayFrames() const { return -1; }
};

// The recording mixer as the mixer calls see it: one destination line (wave
// input) whose selection controls list source lines.
struct MixerModel {
    struct Source {
        DWORD lineId = 0;
        DWORD componentType = 0;
        bool readable = true;
        std::string name;
    };
    struct Control {
        DWORD controlId = 0;
        DWORD controlType = 0;  // MIXERCONTROL_CONTROLTYPE_MIXER or _MUX
        std::vector<DWORD> itemLineIds;
        std::vector<LONG> values;  // one per item: 1 = on
    };

    bool present = true;        // mixer device 0 exists
    bool hasWaveInLine = true;  // it has a wave-input destination line
    DWORD waveInLineId = 0xFFFF0000;
    std::vector<Source> sources;
    std::vector<Control> controls;  // controls of the wave-input line
};

class AudioBackend {
  public:
    virtual ~AudioBackend() = default;
    virtual const char* Name() const = 0;
    // What answered the last ListInputs: the sound server's own name and
    // version where there is one, else Name().
    virtual std::string ServerName() const { return Name(); }
    // False while the sound server is gone; devices then fail with
    // MMSYSERR_NODRIVER.
    virtual bool Alive() const = 0;
    // True when the backend can serve a call now. A backend whose server has
    // gone looks for it again first, waiting at most a moment, and not again
    // within the same burst of calls. User-interface thread.
    virtual bool Available() { return Alive(); }

    // A format the backend cannot use gives WAVERR_BADFORMAT. Streams start stopped.
    virtual MMRESULT OpenCapture(const WAVEFORMATEX& format, CaptureSink* sink,
                                 std::unique_ptr<AudioStream>& stream) = 0;
    virtual MMRESULT OpenPlayback(const WAVEFORMATEX& format, PlaybackSource* source,
                                  std::unique_ptr<AudioStream>& stream) = 0;

    // The mixer as it stands now; `present` false when there is none.
    virtual MMRESULT GetMixer(MixerModel& model) = 0;
    // New values of one control; MIXERR_INVALVALUE when refused.
    virtual MMRESULT SetMixerValues(DWORD controlId, const std::vector<LONG>& values) = 0;

    // The user's input choice, which decides the sources the mixer presents.
    // A backend without a sound server (the virtual card) ignores it.
    virtual void SetInputChoice(const InputChoice& /*choice*/) {}
    // The inputs the sound server offers, by name and description; false
    // when there is no sound server to ask.
    virtual bool ListInputs(std::vector<InputDevice>& inputs) {
        inputs.clear();
        return false;
    }
    // Called (user-interface thread) when the user chose an input outside
    // Tonescribe, by moving its recording stream in the desktop's settings.
    void OnChoiceMadeOutside(std::function<void(const InputChoice&)> listener) {
        m_choiceMadeOutside = std::move(listener);
    }

  protected:
    std::function<void(const InputChoice&)> m_choiceMadeOutside;
};
