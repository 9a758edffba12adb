// WasapiDevices — the Windows audio service's endpoints, as the recording
// mixer and the list of inputs need them: the active capture endpoints
// (microphones, line inputs), the active render endpoints (whose loopback
// is "what the computer plays"), and the defaults of each for the console
// role. Plain types only (this header meets the layer's Windows-named
// types, which the system's headers would clash with).
//
// Any thread that may call COM; each call initialises COM for itself when
// the thread has not (and leaves it as it found it). Each call asks the
// service afresh: nothing is kept.
#pragma once

#include <string>
#include <vector>

class WasapiDevices {
  public:
    struct Endpoint {
        std::string id;          // the endpoint's id, as WasapiStream opens it
        std::string name;        // its friendly name, as the system's settings show it
        bool lineLevel = false;  // a line input, by its form factor
    };
    struct Snapshot {
        std::vector<Endpoint> captures;
        std::vector<Endpoint> renders;
        std::string defaultCapture;  // empty: none
        std::string defaultRender;
    };

    // False, with `why`, when the service cannot be asked (not running, or
    // no COM); true with empty lists when it has no endpoint.
    static bool Take(Snapshot& snapshot, std::string& why);
    // Whether the service records what an output plays (loopback capture):
    // Windows does; wine 8 refuses it. Tried once on the default output.
    static bool LoopbackWorks();
};
