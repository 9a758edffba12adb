// WasapiStream — one shared-mode stream of the Windows audio service:
// recording from a capture endpoint, recording what a render endpoint plays
// (loopback), or playing to a render endpoint.
//
// Each stream has a thread of its own, which alone touches its COM objects
// (in the multithreaded apartment): it opens the endpoint, then every
// kPollMs copies what was recorded to its Client, or fills the endpoint's
// free buffer from it. While running it allocates nothing and takes one
// lock, around each copy, that the user-interface thread takes only to stop
// the copies. The audio engine converts between the stream's format
// (44100 Hz, 16-bit PCM, as asked) and the endpoint's own; an 8-bit format is
// carried as 16-bit and converted here.
//
// An endpoint that goes away (unplugged, disabled, the audio service
// restarted: AUDCLNT_E_DEVICE_INVALIDATED and the like) is told to the
// Client as Lost, and the stream opens it again every kRetryMs until it can:
// the same endpoint by id, or, for a stream on the default endpoint,
// whichever is the default then. A stream on the default endpoint also moves
// to a new default as soon as the user changes it in the system's settings.
//
// Open, Start, Stop and destruction: the user-interface thread (or any one
// thread); Client calls: the stream's thread. Destruction stops, joins the
// thread, then releases.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class WasapiStream {
  public:
    static constexpr int kPollMs = 10;
    static constexpr int kRetryMs = 500;
    // How long Open waits for the endpoint to be opened.
    static constexpr int kOpenWaitMs = 1500;

    enum class Kind { Capture, Loopback, Render };
    struct Format {
        unsigned rate = 44100;
        unsigned channels = 1;
        unsigned bits = 16;  // 8 (unsigned) or 16 (signed)
    };
    class Client {
      public:
        // What was recorded, in the stream's format (Capture, Loopback).
        virtual void Captured(const char* bytes, std::size_t count) = 0;
        // `count` bytes to play, in the stream's format (Render).
        virtual void Fill(char* bytes, std::size_t count) = 0;
        // The endpoint went away; the stream looks for it again.
        virtual void Lost() = 0;

      protected:
        ~Client() = default;
    };
    enum class Result { Opened, NoDevice, BadFormat, Failed };

    // Opens `endpoint` (an id from WasapiDevices; empty: the default one for
    // `kind`) for `kind`. With `keepTrying` a stream whose endpoint cannot
    // be opened now is made all the same (Opened) and opens it once it can.
    // Otherwise `why` says why it was not opened.
    static Result Open(Kind kind, const std::string& endpoint, const Format& format, Client* client,
                       bool keepTrying, std::unique_ptr<WasapiStream>& stream, std::string& why);
    ~WasapiStream();
    WasapiStream(const WasapiStream&) = delete;
    WasapiStream& operator=(const WasapiStream&) = delete;

    void Start();
    // Once Stop returns the Client is not called again (but for Lost) until
    // the next Start; a playing stream's queued sound is dropped.
    void Stop();
    // Render: the frames the last filled frame waits before it is heard
    // (the endpoint's buffer and the engine's delay); -1 before the first
    // fill. Any thread.
    long long DelayFrames() const { return m_delayFrames.load(); }

  private:
    struct Endpoint;  // the COM objects: the stream's thread only
    class Notifications;

    WasapiStream(Kind kind, std::string endpoint, const Format& format, Client* client);
    void Run(bool keepTrying);
    // On the stream's thread: opens the endpoint; false, with m_failure and
    // m_failureWhy, when it cannot be.
    bool OpenEndpoint(Endpoint& endpoint);
    // Moves what there is to move; false when the endpoint has gone.
    bool Pump(Endpoint& endpoint);
    bool PumpCapture(Endpoint& endpoint);
    bool PumpRender(Endpoint& endpoint);
    // The first opening's outcome, told once to Open.
    void Report(Result result, const std::string& why);

    const Kind m_kind;
    const std::string m_endpoint;  // empty: the default
    const Format m_format;
    Client* const m_client;

    std::atomic<bool> m_wantRunning{false};
    std::atomic<bool> m_quit{false};
    std::atomic<bool> m_defaultChanged{false};
    std::atomic<long long> m_delayFrames{-1};
    void* m_wake = nullptr;  // an event that ends the thread's wait early
    // Held around each Client copy, and by Stop to end them.
    std::mutex m_copyLock;
    bool m_copying = false;  // guarded by m_copyLock

    // The stream's thread only: why the last opening failed.
    Result m_failure = Result::Failed;
    std::string m_failureWhy;

    // The first opening's outcome, for Open.
    std::mutex m_openLock;
    std::condition_variable m_opened;
    bool m_reported = false;
    Result m_result = Result::Failed;
    std::string m_why;

    // Made when the endpoint is opened (the stream's thread), sized for its
    // buffer: the 8-bit conversion, and silence.
    std::vector<char> m_scratch;
    std::thread m_thread;
};
