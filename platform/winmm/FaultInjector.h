// FaultInjector — makes call N of a named sound function return code C, so
// that tests can walk every failure path of the code above. Counting starts
// when the fault is injected; each fault fires once. The sound functions ask
// Check(name) first, so it can also record the order of the calls (a trace)
// for tests that check a sequence. Thread-safe; normally used from the
// user-interface thread.
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "platform/winmm/MMTypes.h"

class FaultInjector {
  public:
    static FaultInjector& Instance();

    // Call `callNumber` (1 = the next call) of `function` returns `code`.
    void Inject(const std::string& function, int callNumber, MMRESULT code);
    void Clear();
    // The injected code for this call of `function`, or 0.
    MMRESULT Check(const char* function);

    // Records the names of the sound calls from now on.
    void StartTrace();
    // The calls recorded since StartTrace; stops recording.
    std::vector<std::string> TakeTrace();

  private:
    struct Fault {
        std::string function;
        int remaining;
        MMRESULT code;
    };
    std::mutex m_mutex;
    std::vector<Fault> m_faults;
    bool m_tracing = false;
    std::vector<std::string> m_trace;
};
