// A private PipeWire as desktops run it: a D-Bus session bus of its own, then
// pipewire, the wireplumber session manager and pipewire-pulse (the
// PulseAudio front Tonescribe talks to), in a fresh 0700 runtime folder with
// a home of their own (so that wireplumber remembers nothing from another
// test). With no sound hardware wireplumber makes the sink auto_null. The
// server is ready when pipewire-pulse lists that sink, which comes a moment
// after its socket answers.
//
// An input is a virtual source (module-null-sink with
// media.class=Audio/Source/Virtual, as a desktop's "virtual microphone" is
// made), fed by a pw-cat playing a sine: pipewire-pulse has no sine source.
#pragma once

#include <map>

#include "SoundServer.h"

class PipeWireServer : public SoundServer {
  public:
    PipeWireServer() = default;
    ~PipeWireServer() override { Stop(); }

    bool Start(std::string& why) override;
    void Stop() override;
    void Kill() override;
    bool Restart(std::string& why) override;
    bool RestartWithoutDevices(std::string& why) override;
    bool MakeDevices(std::string& why) override;
    bool RestartSessionManager(std::string& why) override;
    void Pause() override;
    void Resume() override;
    std::string Log() const override;
    std::string Sink() const override { return "auto_null"; }
    bool AddInput(const std::string& name, int hz, std::string& why) override;
    bool RemoveInput(const std::string& name) override;

  private:
    struct Input {
        std::string module;  // the virtual source's module index
        pid_t voice = -1;    // the pw-cat that feeds it
    };
    bool Launch(std::string& why, bool withSessionManager = true);
    // Waits until pipewire-pulse answers with the sink listed (each ask
    // bounded: a front that hangs is waited out, not waited on).
    bool WaitForSink(int ms) const;
    // What the three server processes get besides this process's environment.
    std::vector<std::string> ServerEnvironment() const;
    void EndInputs();

    std::string m_dir;
    pid_t m_bus = -1;
    pid_t m_pipewire = -1;
    pid_t m_sessionManager = -1;
    pid_t m_pulseFront = -1;
    std::map<std::string, Input> m_inputs;
};
