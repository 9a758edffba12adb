// MonitorRecording — what a sound server's source (a sink's monitor) carries,
// recorded by parec into a file of the test's own folder from the moment it
// is made: signed 16-bit mono at 44100 Hz, read back once it ends.
//
// A sleeping null sink woken by its monitor's first client renders up to two
// seconds ahead at once, and a stream started meanwhile is not asked for
// sound until that has passed: a test that plays into the sink waits first
// for Carried(2.2, ...). Test thread; Carried runs the Qt event loop.
#pragma once

#include <signal.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "EventLoop.h"
#include "SoundServer.h"

class MonitorRecording {
  public:
    MonitorRecording(const std::string& device, const std::string& folder)
        : m_file(folder + "/heard.raw") {
        m_pid = SoundServer::Spawn(
            {"parec", "--device=" + device, "--raw", "--format=s16le", "--rate=44100",
             "--channels=1", "--latency-msec=20", "--file-format=raw", m_file},
            folder + "/parec.log");
    }
    ~MonitorRecording() {
        if (m_pid > 0) {
            SoundServer::End(m_pid, SIGINT);
        }
    }
    MonitorRecording(const MonitorRecording&) = delete;
    MonitorRecording& operator=(const MonitorRecording&) = delete;

    // Whether `seconds` have been carried within `timeoutMs`.
    bool Carried(double seconds, int timeoutMs) const {
        const auto bytes = static_cast<std::uintmax_t>(seconds * 44100) * 2;
        return testloop::RunUntil(
            [this, bytes] {
                std::error_code error;
                return std::filesystem::file_size(m_file, error) >= bytes && !error;
            },
            timeoutMs);
    }

    // Ends the recording: what it carried.
    std::vector<short> End() {
        if (m_pid > 0) {
            SoundServer::End(m_pid, SIGINT);
        }
        std::ifstream raw(m_file, std::ios::binary);
        std::vector<short> heard;
        for (short v; raw.read(reinterpret_cast<char*>(&v), 2);) {
            heard.push_back(v);
        }
        return heard;
    }

  private:
    const std::string m_file;
    pid_t m_pid = -1;
};
