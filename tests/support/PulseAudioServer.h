// A private PulseAudio server: a null sink named test_sink, an anonymous unix
// socket in a fresh 0700 runtime folder, run in the foreground and stopped by
// its own process id. Inputs are module-sine-source sources.
#pragma once

#include <map>

#include "SoundServer.h"

class PulseAudioServer : public SoundServer {
  public:
    PulseAudioServer() = default;
    ~PulseAudioServer() override { Stop(); }

    bool Start(std::string& why) override;
    void Stop() override;
    void Kill() override;
    bool Restart(std::string& why) override;
    bool RestartWithoutDevices(std::string& why) override;
    bool MakeDevices(std::string& why) override;
    void Pause() override;
    void Resume() override;
    std::string Log() const override;
    std::string Sink() const override { return "test_sink"; }
    bool AddInput(const std::string& name, int hz, std::string& why) override;
    bool RemoveInput(const std::string& name) override;
    // The server's process, for measuring what it spends.
    pid_t Pid() const { return m_pid; }

  private:
    bool Launch(std::string& why, bool withSink = true);
    // Kill's leftovers gone, for a new server in the same folder.
    void ClearAfterKill();

    std::string m_dir;
    pid_t m_pid = -1;
    std::map<std::string, std::string> m_inputModules;  // input name -> module index
};
