/*
 * Carries sound between a Client and one endpoint on a thread that the stream starts for itself.
 * Open starts that thread in Run and waits for Report to hand back the first opening's outcome;
 * Run then loops until the destructor sets m_quit, opening anew through OpenEndpoint where needed
 * and moving sound through Pump. Start and Stop only set flags and signal m_wake, and the thread
 * brings the audio client into line on its next pass. m_copyLock is what lets Stop wait for a copy
 * in progress.
 */
#include "platform/winmm/wasapi/WasapiStream.h"

// clang-format off
#include <windows.h>
#include <audioclient.h>
#include <mmdeviceapi.h>
// clang-format on

#include <chrono>
#include <cstdint>
#include <cstring>

#include "platform/base/win32/SystemText.h"
#include "platform/winmm/wasapi/ComScope.h"
#include "platform/winmm/wasapi/WasapiText.h"

namespace {

// The service's buffer for the stream: 100 ms (in 100-ns units), which the
// thread's 10 ms visits keep well away from both its ends.
constexpr REFERENCE_TIME kBufferDuration = 1000000;

// Failures after which the endpoint's objects are of no more use and only a new opening helps. On
// other errors the pump methods keep the stream open and try again at the next visit.
bool EndpointGone(HRESULT hr) {
    return hr == AUDCLNT_E_DEVICE_INVALIDATED || hr == AUDCLNT_E_SERVICE_NOT_RUNNING ||
           hr == AUDCLNT_E_RESOURCES_INVALIDATED;
}

}  // namespace

struct WasapiStream::Endpoint {
    IMMDeviceEnumerator* devices = nullptr;
    IMMDevice* device = nullptr;
    IAudioClient* audio = nullptr;
    IAudioCaptureClient* capture = nullptr;
    IAudioRenderClient* render = nullptr;
    UINT32 bufferFrames = 0;
    long long latencyFrames = 0;  // the engine's own delay past the buffer
    bool running = false;

    // Gives back what belongs to one opening, the client stopped first if it runs. The enumerator
    // in `devices` is kept, since the next OpenEndpoint gets its device from it; Run releases that
    // one at its end.
    void Release() {
        if (audio != nullptr && running) {
            audio->Stop();
        }
        running = false;
        ComScope::Release(capture);
        ComScope::Release(render);
        ComScope::Release(audio);
        ComScope::Release(device);
    }
};

// Told by the service when the user picks another default endpoint; only a
// stream on the default endpoint listens. Called on the service's threads:
// it only sets a flag and wakes the stream's thread.
class WasapiStream::Notifications : public IMMNotificationClient {
  public:
    Notifications(WasapiStream* stream, EDataFlow flow) : m_stream(stream), m_flow(flow) {}
    virtual ~Notifications() = default;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
        if (iid == __uuidof(IUnknown) || iid == __uuidof(IMMNotificationClient)) {
            *object = static_cast<IMMNotificationClient*>(this);
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    // Owned by the stream, which unregisters it before it goes.
    ULONG STDMETHODCALLTYPE AddRef() override { return 1; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }

    HRESULT STDMETHODCALLTYPE OnDefaultDeviceChanged(EDataFlow flow, ERole role,
                                                     LPCWSTR /*id*/) override {
        // The service reports each role separately; only the console role counts, as it is the one
        // OpenEndpoint asks for. A loopback stream listens for eRender, because the endpoint it
        // opens is an output.
        if (flow == m_flow && role == eConsole) {
            m_stream->m_defaultChanged = true;
            SetEvent(m_stream->m_wake);
        }
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE OnDeviceStateChanged(LPCWSTR, DWORD) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE OnDeviceAdded(LPCWSTR) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE OnDeviceRemoved(LPCWSTR) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE OnPropertyValueChanged(LPCWSTR, const PROPERTYKEY) override {
        return S_OK;
    }

  private:
    WasapiStream* const m_stream;
    const EDataFlow m_flow;
};

WasapiStream::WasapiStream(Kind kind, std::string endpoint, const Format& format, Client* client)
    : m_kind(kind), m_endpoint(std::move(endpoint)), m_format(format), m_client(client) {
    m_wake = CreateEventW(nullptr, FALSE, FALSE, nullptr);
}

WasapiStream::Result WasapiStream::Open(Kind kind, const std::string& endpoint,
                                        const Format& format, Client* client, bool keepTrying,
                                        std::unique_ptr<WasapiStream>& stream, std::string& why) {
    if ((format.bits != 8 && format.bits != 16) || format.channels < 1 || format.channels > 2 ||
        format.rate < 8000 || format.rate > 192000) {
        why = "a format the service is not asked for";
        return Result::BadFormat;
    }
    std::unique_ptr<WasapiStream> self(new WasapiStream(kind, endpoint, format, client));
    if (self->m_wake == nullptr) {
        why = "no event for the stream's thread";
        return Result::Failed;
    }
    WasapiStream* raw = self.get();
    // Started only once the object is complete and has its event, as Run relies on its members.
    // The raw pointer stays good because the destructor joins the thread before the members go.
    self->m_thread = std::thread([raw, keepTrying] { raw->Run(keepTrying); });
    Result result = Result::Failed;
    {
        std::unique_lock<std::mutex> lock(self->m_openLock);
        if (!self->m_opened.wait_for(lock, std::chrono::milliseconds(kOpenWaitMs),
                                     [raw] { return raw->m_reported; })) {
            why = "the Windows audio service did not answer within " + std::to_string(kOpenWaitMs) +
                  " ms";
            // With keepTrying a slow service counts as opened: the thread goes on with its
            // attempt, and the caller holds a stream that moves no sound until it succeeds.
            result = keepTrying ? Result::Opened : Result::Failed;
        } else {
            result = self->m_result;
            why = self->m_why;
        }
    }
    if (result != Result::Opened) {
        return result;  // the thread ends by itself (it was not told to keep trying)
    }
    stream = std::move(self);
    return Result::Opened;
}

WasapiStream::~WasapiStream() {
    // Set before the wake, so that the thread sees it at once and not a poll interval later. The
    // event is closed only after the join, since the thread may still be waiting on it.
    m_quit = true;
    if (m_wake != nullptr) {
        SetEvent(m_wake);
    }
    if (m_thread.joinable()) {
        m_thread.join();
    }
    if (m_wake != nullptr) {
        CloseHandle(m_wake);
    }
}

void WasapiStream::Start() {
    {
        // Copies are allowed before running is asked for; the other way round, the thread's first
        // pass could play silence or drop recorded packets.
        std::lock_guard<std::mutex> lock(m_copyLock);
        m_copying = true;
    }
    m_wantRunning = true;
    SetEvent(m_wake);
}

// Must not be called from within Captured or Fill: those run with m_copyLock held, and the mutex
// is not recursive.
void WasapiStream::Stop() {
    m_wantRunning = false;
    // A copy under way ends before this returns; none starts after it.
    std::lock_guard<std::mutex> lock(m_copyLock);
    m_copying = false;
    SetEvent(m_wake);
}

void WasapiStream::Report(Result result, const std::string& why) {
    std::lock_guard<std::mutex> lock(m_openLock);
    if (!m_reported) {
        m_reported = true;
        m_result = result;
        m_why = why;
        m_opened.notify_all();
    }
}

// Serves the first opening, the retries and the move to a new default alike, so it drops the
// former objects first. On true the client is set up but not started, and Run starts it if that is
// wanted. On false no device or client is left behind.
bool WasapiStream::OpenEndpoint(Endpoint& e) {
    e.Release();
    const EDataFlow flow = m_kind == Kind::Capture ? eCapture : eRender;
    HRESULT hr = m_endpoint.empty()
                     ? e.devices->GetDefaultAudioEndpoint(flow, eConsole, &e.device)
                     : e.devices->GetDevice(SystemText::Wide(m_endpoint).c_str(), &e.device);
    if (FAILED(hr)) {
        m_failureWhy = m_endpoint.empty() ? "there is no default " +
                                                std::string(flow == eCapture ? "input" : "output")
                                          : "the endpoint " + m_endpoint + " is not there";
        m_failure = Result::NoDevice;
        return false;
    }
    WAVEFORMATEX wave{};
    wave.wFormatTag = WAVE_FORMAT_PCM;
    wave.nChannels = static_cast<WORD>(m_format.channels);
    wave.nSamplesPerSec = m_format.rate;
    wave.wBitsPerSample = 16;
    wave.nBlockAlign = static_cast<WORD>(wave.nChannels * 2);
    wave.nAvgBytesPerSec = wave.nSamplesPerSec * wave.nBlockAlign;
    const DWORD loopback = m_kind == Kind::Loopback ? AUDCLNT_STREAMFLAGS_LOOPBACK : 0;
    // A client whose Initialize failed is not asked again: a fresh one is.
    const auto initialize = [&](DWORD flags) {
        ComScope::Release(e.audio);
        HRESULT made = e.device->Activate(__uuidof(IAudioClient), CLSCTX_ALL, nullptr,
                                          reinterpret_cast<void**>(&e.audio));
        if (SUCCEEDED(made)) {
            made = e.audio->Initialize(AUDCLNT_SHAREMODE_SHARED, flags, kBufferDuration, 0, &wave,
                                       nullptr);
        }
        return made;
    };
    // The engine converts our format to the endpoint's where it can (Windows
    // 7 and later); a service that does not know the conversion is asked for
    // the format as it is.
    hr = initialize(loopback | AUDCLNT_STREAMFLAGS_AUTOCONVERTPCM |
                    AUDCLNT_STREAMFLAGS_SRC_DEFAULT_QUALITY);
    if (hr == E_INVALIDARG || hr == AUDCLNT_E_UNSUPPORTED_FORMAT) {
        hr = initialize(loopback);
    }
    if (FAILED(hr)) {
        m_failureWhy = (hr == AUDCLNT_E_WRONG_ENDPOINT_TYPE
                            ? std::string("this system does not record what an output plays (")
                            : std::string("the endpoint refused the stream (")) +
                       WasapiText::Error(hr) + ")";
        m_failure = EndpointGone(hr)                     ? Result::NoDevice
                    : hr == AUDCLNT_E_UNSUPPORTED_FORMAT ? Result::BadFormat
                                                         : Result::Failed;
        e.Release();
        return false;
    }
    // The service may give another size than the one asked for, so the pump methods and the
    // scratch go by the size read back.
    e.audio->GetBufferSize(&e.bufferFrames);
    REFERENCE_TIME latency = 0;  // in 100 ns
    if (SUCCEEDED(e.audio->GetStreamLatency(&latency)) && latency > 0) {
        // A latency of 100000 units (10 ms) at 44100 Hz gives 100000 * 44100 / 10000000 = 441
        // frames.
        e.latencyFrames = static_cast<long long>(latency) * m_format.rate / 10000000;
    }
    hr = m_kind == Kind::Render ? e.audio->GetService(__uuidof(IAudioRenderClient),
                                                      reinterpret_cast<void**>(&e.render))
                                : e.audio->GetService(__uuidof(IAudioCaptureClient),
                                                      reinterpret_cast<void**>(&e.capture));
    if (FAILED(hr)) {
        m_failureWhy = "the endpoint gives no stream (" + WasapiText::Error(hr) + ")";
        m_failure = Result::Failed;
        e.Release();
        return false;
    }
    m_scratch.assign(static_cast<std::size_t>(e.bufferFrames) * wave.nBlockAlign, 0);
    return true;
}

void WasapiStream::Run(bool keepTrying) {
    ComScope com(true);
    Endpoint e;
    if (!com.Usable() || FAILED(CoCreateInstance(__uuidof(MMDeviceEnumerator), nullptr, CLSCTX_ALL,
                                                 __uuidof(IMMDeviceEnumerator),
                                                 reinterpret_cast<void**>(&e.devices)))) {
        Report(Result::Failed, "the Windows audio service does not answer");
        return;
    }
    Notifications notifications(this, m_kind == Kind::Capture ? eCapture : eRender);
    const bool followsDefault = m_endpoint.empty();
    if (followsDefault) {
        // Registered before the first opening, so that a default changed meanwhile is not missed:
        // the flag stays set and the loop then moves the stream.
        e.devices->RegisterEndpointNotificationCallback(&notifications);
    }
    bool open = OpenEndpoint(e);
    // With keepTrying the answer is Opened even after a failure, with the reason still passed
    // along. Report copies the reason, so later openings may overwrite m_failureWhy.
    Report(open || keepTrying ? Result::Opened : m_failure, m_failureWhy);
    if (open || keepTrying) {
        auto nextTry = std::chrono::steady_clock::now();
        while (!m_quit) {
            // The flag is taken only while open; a change that comes while closed stays set and
            // leads to one more opening once a retry has worked.
            if (open && followsDefault && m_defaultChanged.exchange(false)) {
                open = OpenEndpoint(e);  // to the new default, at once
                nextTry = std::chrono::steady_clock::now() + std::chrono::milliseconds(kRetryMs);
            }
            if (!open && std::chrono::steady_clock::now() >= nextTry) {
                open = OpenEndpoint(e);
                nextTry = std::chrono::steady_clock::now() + std::chrono::milliseconds(kRetryMs);
            }
            if (open) {
                const bool want = m_wantRunning;
                // Works from the difference between the wanted and the actual state, so a client
                // just opened anew, which is not running, is started without another call to
                // Start.
                if (want != e.running) {
                    if (want) {
                        e.running = SUCCEEDED(e.audio->Start());
                    } else {
                        // Reset is accepted only on a stopped client, hence the order.
                        e.audio->Stop();
                        e.audio->Reset();  // queued sound dropped, recorded sound too
                        e.running = false;
                    }
                }
                if (e.running && !Pump(e)) {
                    e.Release();
                    open = false;
                    nextTry =
                        std::chrono::steady_clock::now() + std::chrono::milliseconds(kRetryMs);
                    // Told once for a loss, as failed retries do not repeat it, and without
                    // m_copyLock, which is why it can still come after Stop has returned.
                    m_client->Lost();
                }
            }
            WaitForSingleObject(m_wake, kPollMs);
        }
    }
    e.Release();
    if (followsDefault) {
        e.devices->UnregisterEndpointNotificationCallback(&notifications);
    }
    ComScope::Release(e.devices);
}

bool WasapiStream::Pump(Endpoint& e) {
    return m_kind == Kind::Render ? PumpRender(e) : PumpCapture(e);
}

// Empties the service's queue at each visit instead of taking one packet, so that nothing piles
// up. Packets are fetched and given back even while m_copying is false; their sound is then
// dropped.
bool WasapiStream::PumpCapture(Endpoint& e) {
    const std::size_t frameBytes = m_format.channels * 2u;
    for (;;) {
        UINT32 packet = 0;
        HRESULT hr = e.capture->GetNextPacketSize(&packet);
        if (FAILED(hr)) {
            return !EndpointGone(hr);
        }
        if (packet == 0) {
            return true;
        }
        BYTE* data = nullptr;
        UINT32 frames = 0;
        DWORD flags = 0;
        hr = e.capture->GetBuffer(&data, &frames, &flags, nullptr, nullptr);
        if (FAILED(hr)) {
            return !EndpointGone(hr);
        }
        const std::size_t bytes = frames * frameBytes;
        const bool silent = (flags & AUDCLNT_BUFFERFLAGS_SILENT) != 0 || data == nullptr;
        // The scratch holds a whole endpoint buffer; this check keeps both the silence and the
        // conversion within it.
        if (bytes <= m_scratch.size()) {
            const char* from = reinterpret_cast<const char*>(data);
            if (silent) {
                std::memset(m_scratch.data(), 0, bytes);
                from = m_scratch.data();
            }
            std::size_t count = bytes;
            if (m_format.bits == 8) {
                // 16-bit signed to 8-bit unsigned, in place in the scratch.
                const auto* in = reinterpret_cast<const std::int16_t*>(from);
                auto* out = reinterpret_cast<unsigned char*>(m_scratch.data());
                const std::size_t samples = bytes / 2;
                for (std::size_t i = 0; i < samples; ++i) {
                    // -32768 gives 0, 0 gives 128 and 32767 gives 255. Byte i is written after the
                    // sample at bytes 2i and 2i + 1 was read, so working in place overwrites no
                    // sample still to come.
                    out[i] = static_cast<unsigned char>((in[i] >> 8) + 128);
                }
                from = m_scratch.data();
                count = samples;
            }
            std::lock_guard<std::mutex> lock(m_copyLock);
            if (m_copying) {
                m_client->Captured(from, count);
            }
        }
        e.capture->ReleaseBuffer(frames);
    }
}

// Tops the endpoint's buffer up at each visit: with room for 4410 frames and 3969 still queued,
// 441 are asked of the Client.
bool WasapiStream::PumpRender(Endpoint& e) {
    UINT32 padding = 0;
    HRESULT hr = e.audio->GetCurrentPadding(&padding);
    if (FAILED(hr)) {
        return !EndpointGone(hr);
    }
    const UINT32 frames = e.bufferFrames > padding ? e.bufferFrames - padding : 0;
    if (frames == 0) {
        return true;
    }
    BYTE* data = nullptr;
    hr = e.render->GetBuffer(frames, &data);
    if (FAILED(hr)) {
        return !EndpointGone(hr);
    }
    const std::size_t samples = static_cast<std::size_t>(frames) * m_format.channels;
    bool filled = false;
    {
        std::lock_guard<std::mutex> lock(m_copyLock);
        if (m_copying) {
            if (m_format.bits == 16) {
                m_client->Fill(reinterpret_cast<char*>(data), samples * 2);
            } else {
                // Goes through the scratch because the endpoint's buffer takes twice the bytes:
                // 441 mono frames are 441 bytes from the Client and 882 in the buffer.
                m_client->Fill(m_scratch.data(), samples);
            }
            filled = true;
        }
    }
    if (filled && m_format.bits == 8) {
        // 8-bit unsigned to 16-bit signed, from the scratch.
        const auto* in = reinterpret_cast<const unsigned char*>(m_scratch.data());
        auto* out = reinterpret_cast<std::int16_t*>(data);
        for (std::size_t i = 0; i < samples; ++i) {
            // 0 gives -32768, 128 gives 0 and 255 gives 32512, so the result stays within 16 bits.
            out[i] = static_cast<std::int16_t>((in[i] - 128) * 256);
        }
    }
    // Frames that were not filled are marked silent, so that whatever the buffer held is not
    // heard. This happens when Stop has ended the copies and the thread has not yet stopped the
    // client.
    e.render->ReleaseBuffer(frames, filled ? 0 : AUDCLNT_BUFFERFLAGS_SILENT);
    // The buffer is full now: its last frame waits for the rest of it.
    m_delayFrames = static_cast<long long>(e.bufferFrames) + e.latencyFrames;
    return true;
}
