// WasapiBackend — the sound backend over the Windows audio service (WASAPI,
// shared mode), the Windows counterpart of PulseBackend.
//
// The recording mixer presents the service's endpoints as MixerPolicy
// assigns them for the user's input choice: the default capture endpoint as
// the microphone line, a line-level one (or the chosen input) as the
// analogue line, and the loopback of the default render endpoint, "what the
// computer plays", as the playback-mix line. A service that cannot record
// an output's loopback (wine 8) presents no playback mix, so that the
// selection falls back to the analogue line, as on a server without a
// monitor. The selection only decides what Tonescribe's own capture
// records; the system's defaults are never changed. The tone plays on the
// default render endpoint, and follows it when the user changes it.
//
// A lost endpoint (unplugged, the audio service restarted) is ridden out as
// a lost sound server is on Linux: for kRideOutMs after a stream lost its
// endpoint, or after an opening failed where the last one had worked, a
// capture opens all the same, silent, and records once an endpoint is back;
// after that an opening fails with the device's error, and the program says
// so with its own message.
//
// User-interface thread, but for the streams' Lost (their threads).
#pragma once

#include <atomic>
#include <chrono>
#include <string>
#include <vector>

#include "platform/winmm/AudioBackend.h"
#include "platform/winmm/MixerLines.h"
#include "platform/winmm/MixerPolicy.h"

class WasapiBackend : public AudioBackend {
  public:
    static constexpr int kRideOutMs = 10000;
    static constexpr DWORD kMicrophoneLine = MixerPolicy::kMicrophoneLine;
    static constexpr DWORD kAnalogLine = MixerPolicy::kAnalogLine;
    static constexpr DWORD kPlaybackMixLine = MixerPolicy::kPlaybackMixLine;
    static constexpr DWORD kMuxControl = MixerLines::kMuxControl;
    // How a render endpoint's loopback is named among the sources: this
    // prefix and the endpoint's id.
    static constexpr const char* kLoopbackPrefix = "loopback:";

    WasapiBackend() = default;

    // Asks the service for its endpoints; false, with `why`, when it does
    // not answer or has neither an input nor an output.
    bool Connect(std::string& why);

    const char* Name() const override { return "WASAPI"; }
    std::string ServerName() const override { return "Windows audio service"; }
    bool Alive() const override { return m_alive; }
    MMRESULT OpenCapture(const WAVEFORMATEX& format, CaptureSink* sink,
                         std::unique_ptr<AudioStream>& stream) override;
    MMRESULT OpenPlayback(const WAVEFORMATEX& format, PlaybackSource* source,
                          std::unique_ptr<AudioStream>& stream) override;
    MMRESULT GetMixer(MixerModel& model) override;
    MMRESULT SetMixerValues(DWORD controlId, const std::vector<LONG>& values) override;
    void SetInputChoice(const InputChoice& choice) override;
    bool ListInputs(std::vector<InputDevice>& inputs) override;

    // Within kRideOutMs of a lost endpoint. Any thread.
    bool RidingOut() const;
    // A stream lost its endpoint, or an opening failed after one had
    // worked: the ride-out starts (again, unless one is under way). Any
    // thread.
    void EndpointLost();

  private:
    // The service's sources and defaults, as MixerPolicy takes them; false
    // when the service does not answer.
    bool Sources(std::vector<SourceFacts>& sources, std::string& defaultSource,
                 std::string& defaultSink);

    bool m_alive = false;
    MixerLines m_lines{"input"};  // as the mixer last presented them
    std::string m_defaultSource;  // the default input and output then
    std::string m_defaultSink;
    InputChoice m_choice;
    bool m_captureWorked = false;  // an opening has worked: a failure now is a loss
    // steady_clock ticks of the last loss; 0: none.
    std::atomic<std::chrono::steady_clock::rep> m_lostAt{0};
};
