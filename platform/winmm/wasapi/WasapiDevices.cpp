/*
 * Asks the Windows audio service what it has and copies the answer into plain strings and flags,
 * so that no COM object outlives a call. Take goes through the active endpoints of both directions
 * with List, which has Describe read each one, and fills a Snapshot. LoopbackWorks instead sets up
 * a real shared-mode client on the default output to see whether recording it is accepted. Both
 * enter a ComScope before their first COM object and release their objects before it ends.
 */
#include "platform/winmm/wasapi/WasapiDevices.h"

// clang-format off
#include <initguid.h>
#include <windows.h>
#include <audioclient.h>
#include <functiondiscoverykeys_devpkey.h>
#include <mmdeviceapi.h>
// clang-format on

#include <atomic>

#include "platform/base/win32/SystemText.h"
#include "platform/winmm/wasapi/ComScope.h"
#include "platform/winmm/wasapi/WasapiText.h"

namespace {

// The service allocates the id string, so it is freed here once converted; a device that gives no
// id yields an empty string.
std::string IdOf(IMMDevice* device) {
    LPWSTR id = nullptr;
    std::string text;
    if (SUCCEEDED(device->GetId(&id)) && id != nullptr) {
        text = SystemText::Utf8(id);
        CoTaskMemFree(id);
    }
    return text;
}

WasapiDevices::Endpoint Describe(IMMDevice* device) {
    WasapiDevices::Endpoint endpoint;
    endpoint.id = IdOf(device);
    // The id stands in until a friendly name is read, so an endpoint whose properties cannot be
    // read still has a name to show.
    endpoint.name = endpoint.id;
    IPropertyStore* properties = nullptr;
    if (SUCCEEDED(device->OpenPropertyStore(STGM_READ, &properties))) {
        PROPVARIANT value;
        PropVariantInit(&value);
        if (SUCCEEDED(properties->GetValue(PKEY_Device_FriendlyName, &value)) &&
            value.vt == VT_LPWSTR && value.pwszVal != nullptr) {
            endpoint.name = SystemText::Utf8(value.pwszVal);
        }
        // Frees the name's string and leaves the value empty, so that the second GetValue can use
        // it again without a leak.
        PropVariantClear(&value);
        if (SUCCEEDED(properties->GetValue(PKEY_AudioEndpoint_FormFactor, &value)) &&
            value.vt == VT_UI4) {
            endpoint.lineLevel = value.ulVal == LineLevel;
        }
        PropVariantClear(&value);
        properties->Release();
    }
    return endpoint;
}

// An enumeration that fails adds nothing, and a missing default leaves defaultId as the caller set
// it (empty, in Take); neither is reported as an error.
void List(IMMDeviceEnumerator* devices, EDataFlow flow,
          std::vector<WasapiDevices::Endpoint>& endpoints, std::string& defaultId) {
    IMMDeviceCollection* collection = nullptr;
    if (SUCCEEDED(devices->EnumAudioEndpoints(flow, DEVICE_STATE_ACTIVE, &collection))) {
        UINT count = 0;
        collection->GetCount(&count);
        for (UINT i = 0; i < count; ++i) {
            IMMDevice* device = nullptr;
            if (SUCCEEDED(collection->Item(i, &device))) {
                endpoints.push_back(Describe(device));
                device->Release();
            }
        }
        collection->Release();
    }
    IMMDevice* device = nullptr;
    if (SUCCEEDED(devices->GetDefaultAudioEndpoint(flow, eConsole, &device))) {
        defaultId = IdOf(device);
        device->Release();
    }
}

}  // namespace

bool WasapiDevices::Take(Snapshot& snapshot, std::string& why) {
    // Cleared first, so that a reused snapshot holds nothing of an earlier call, even when this
    // one returns false.
    snapshot = Snapshot();
    ComScope com(false);
    if (!com.Usable()) {
        why = "COM cannot be used on this thread";
        return false;
    }
    IMMDeviceEnumerator* devices = nullptr;
    const HRESULT made =
        CoCreateInstance(__uuidof(MMDeviceEnumerator), nullptr, CLSCTX_ALL,
                         __uuidof(IMMDeviceEnumerator), reinterpret_cast<void**>(&devices));
    if (FAILED(made)) {
        why = "the Windows audio service does not answer (" + WasapiText::Error(made) + ")";
        return false;
    }
    List(devices, eCapture, snapshot.captures, snapshot.defaultCapture);
    List(devices, eRender, snapshot.renders, snapshot.defaultRender);
    devices->Release();
    return true;
}

bool WasapiDevices::LoopbackWorks() {
    // Once a process: a service that records an output's loopback does so
    // for as long as it runs.
    static std::atomic<int> known{-1};
    if (known.load() >= 0) {
        return known.load() == 1;
    }
    ComScope com(false);
    bool works = false;
    IMMDeviceEnumerator* devices = nullptr;
    IMMDevice* output = nullptr;
    IAudioClient* client = nullptr;
    WAVEFORMATEX* mix = nullptr;
    // Each step needs the pointer that the one before it filled, so the chain stops at the first
    // failure and the later pointers stay null.
    if (com.Usable() &&
        SUCCEEDED(CoCreateInstance(__uuidof(MMDeviceEnumerator), nullptr, CLSCTX_ALL,
                                   __uuidof(IMMDeviceEnumerator),
                                   reinterpret_cast<void**>(&devices))) &&
        SUCCEEDED(devices->GetDefaultAudioEndpoint(eRender, eConsole, &output)) &&
        SUCCEEDED(output->Activate(__uuidof(IAudioClient), CLSCTX_ALL, nullptr,
                                   reinterpret_cast<void**>(&client))) &&
        SUCCEEDED(client->GetMixFormat(&mix))) {
        // Wine 8 takes the loopback flag, then refuses the capture service
        // (AUDCLNT_E_WRONG_ENDPOINT_TYPE): both are asked.
        IAudioCaptureClient* capture = nullptr;
        // The client is set up but never started, so the trial records nothing; 1000000 units of
        // 100 ns ask for a 100 ms buffer.
        works = SUCCEEDED(client->Initialize(AUDCLNT_SHAREMODE_SHARED, AUDCLNT_STREAMFLAGS_LOOPBACK,
                                             1000000, 0, mix, nullptr)) &&
                SUCCEEDED(client->GetService(__uuidof(IAudioCaptureClient),
                                             reinterpret_cast<void**>(&capture)));
        ComScope::Release(capture);
    }
    CoTaskMemFree(mix);
    ComScope::Release(client);
    ComScope::Release(output);
    ComScope::Release(devices);
    // An answer only where there was an output to ask.
    if (works || output != nullptr) {
        known = works ? 1 : 0;
    }
    return works;
}
