// The wave calls of both directions: argument and handle checks, injected
// faults, and the hand-over to the open devices.
#include "platform/winmm/MMSystem.h"

#include <algorithm>
#include <cstring>

#include "platform/winmm/AudioSystem.h"
#include "platform/winmm/FaultInjector.h"
#include "platform/winmm/WaveInDevice.h"
#include "platform/winmm/WaveOutDevice.h"

namespace {

// An injected failure for this call of `function`, or 0; also records the
// call when a test traces them.
MMRESULT Fault(const char* function) {
    return FaultInjector::Instance().Check(function);
}

// Accepts PCM with 1 or 2 channels, 8 or 16 bits and 1000 to 192000 samples a second, and only if
// the derived fields agree. For 16-bit stereo at 44100, nBlockAlign must be 2 * 16 / 8 = 4 and
// nAvgBytesPerSec 4 * 44100 = 176400. cbSize is not looked at. f must not be null.
MMRESULT CheckFormat(const WAVEFORMATEX* f) {
    if (f->wFormatTag != WAVE_FORMAT_PCM || f->nChannels < 1 || f->nChannels > 2 ||
        (f->wBitsPerSample != 8 && f->wBitsPerSample != 16) || f->nSamplesPerSec < 1000 ||
        f->nSamplesPerSec > 192000 || f->nBlockAlign != f->nChannels * f->wBitsPerSample / 8 ||
        f->nAvgBytesPerSec != f->nBlockAlign * f->nSamplesPerSec) {
        return WAVERR_BADFORMAT;
    }
    return MMSYSERR_NOERROR;
}

// The pointers are tested first because CheckFormat reads through `format`. WAVE_MAPPER and 0 are
// both accepted as device numbers.
MMRESULT CheckOpen(const void* handleOut, UINT deviceId, const WAVEFORMATEX* format, DWORD flags) {
    if (handleOut == nullptr || format == nullptr) {
        return MMSYSERR_INVALPARAM;
    }
    if (deviceId != WAVE_MAPPER && deviceId != 0) {
        return MMSYSERR_BADDEVICEID;
    }
    if (flags != CALLBACK_NULL && flags != CALLBACK_WINDOW) {
        return MMSYSERR_INVALFLAG;
    }
    return CheckFormat(format);
}

MMRESULT CheckHeader(const WAVEHDR* header, UINT size) {
    if (header == nullptr || size != sizeof(WAVEHDR) || header->lpData == nullptr ||
        header->dwBufferLength == 0) {
        return MMSYSERR_INVALPARAM;
    }
    return MMSYSERR_NOERROR;
}

// Preparing only sets a flag in the header, so doing it twice is harmless. The OR keeps the other
// flags, such as the loop marks.
MMRESULT Prepare(WAVEHDR* header, UINT size) {
    if (const MMRESULT bad = CheckHeader(header, size)) {
        return bad;
    }
    // A queued header belongs to the device, so its flags are left alone until it comes back.
    if (header->dwFlags & WHDR_INQUEUE) {
        return WAVERR_STILLPLAYING;
    }
    header->dwFlags |= WHDR_PREPARED;
    return MMSYSERR_NOERROR;
}

// Succeeds also for a header that was never prepared. A queued one is refused, so the caller first
// waits for it or resets the device.
MMRESULT Unprepare(WAVEHDR* header, UINT size) {
    if (const MMRESULT bad = CheckHeader(header, size)) {
        return bad;
    }
    if (header->dwFlags & WHDR_INQUEUE) {
        return WAVERR_STILLPLAYING;
    }
    header->dwFlags &= ~WHDR_PREPARED;
    return MMSYSERR_NOERROR;
}

// The last test before a header is handed to a device. Refusing WHDR_INQUEUE keeps one header from
// being queued twice. The backend is asked last, so a mistake in the header is reported even when
// the sound server is gone.
MMRESULT CheckQueueable(const WAVEHDR* header, UINT size) {
    if (const MMRESULT bad = CheckHeader(header, size)) {
        return bad;
    }
    if ((header->dwFlags & WHDR_PREPARED) == 0) {
        return WAVERR_UNPREPARED;
    }
    if (header->dwFlags & WHDR_INQUEUE) {
        return WAVERR_STILLPLAYING;
    }
    return AudioSystem::Instance().Backend().Available() ? MMSYSERR_NOERROR : MMSYSERR_NODRIVER;
}

// ---- The wave calls of both directions, by device type ----

// Runs `action` on the open device of type Device with `handle`, after the
// call's injected fault; MMSYSERR_INVALHANDLE when there is no such device.
template <typename Device, typename Action>
MMRESULT OnDevice(const char* function, const void* handle, Action action) {
    // An injected fault returns before the lookup, so `action` does not run and the device is left
    // as it was.
    if (const MMRESULT injected = Fault(function)) {
        return injected;
    }
    Device* device = AudioSystem::Instance().Find<Device>(handle);
    if (device == nullptr) {
        return MMSYSERR_INVALHANDLE;
    }
    return action(*device);
}

// Opens a device made by `make` (given the handle it will have) and stores
// its handle in `*handle`. A device that `reports` may notify a window.
template <typename Handle, typename Make>
MMRESULT OpenDevice(const char* function, Handle* handle, UINT deviceId, const WAVEFORMATEX* format,
                    DWORD flags, bool reports, Make make) {
    if (const MMRESULT injected = Fault(function)) {
        return injected;
    }
    // Must come before `make` runs: the makers passed in by the open calls dereference `format`,
    // which is known to be non-null only after this check.
    if (const MMRESULT bad = CheckOpen(handle, deviceId, format, flags)) {
        return bad;
    }
    // CheckOpen lets CALLBACK_WINDOW through for both directions; a device that does not report
    // refuses it here.
    if (!reports && flags != CALLBACK_NULL) {
        return MMSYSERR_INVALFLAG;
    }
    AudioSystem& system = AudioSystem::Instance();
    AudioBackend& backend = system.Backend();
    if (!backend.Available()) {
        return MMSYSERR_NODRIVER;
    }
    // The device needs its handle while it is being built, before it is registered, so no other
    // device may be added between this line and Add.
    auto device = make(system.NextHandle<Handle>());
    // On failure the device is destroyed on return, nothing is registered and the caller's *handle
    // is not written.
    if (const MMRESULT failed = device->Open(backend)) {
        return failed;
    }
    *handle = system.Add<Handle>(std::move(device));
    return MMSYSERR_NOERROR;
}

// The device itself is not used; finding it only proves that the handle is open and of the right
// direction.
template <typename Device>
MMRESULT PrepareOn(const char* function, const void* handle, WAVEHDR* header, UINT size) {
    return OnDevice<Device>(function, handle, [&](Device&) { return Prepare(header, size); });
}

template <typename Device>
MMRESULT UnprepareOn(const char* function, const void* handle, WAVEHDR* header, UINT size) {
    return OnDevice<Device>(function, handle, [&](Device&) { return Unprepare(header, size); });
}

template <typename Device>
MMRESULT CloseOn(const char* function, const void* handle) {
    return OnDevice<Device>(function, handle, [&](Device& device) {
        // If Close reports an error, the device stays registered and the handle remains valid, so
        // the caller can reset it and close again. Only after success is it removed, and `device`
        // is not touched after that.
        if (const MMRESULT busy = device.Close()) {
            return busy;
        }
        AudioSystem::Instance().Remove(handle);
        return MMSYSERR_NOERROR;
    });
}

}  // namespace

// ---- Wave input ----

MMRESULT waveInOpen(HWAVEIN* handle, UINT deviceId, const WAVEFORMATEX* format, DWORD_PTR callback,
                    DWORD_PTR /*instance*/, DWORD flags) {
    // `callback` is taken as a window only when the flag says so; with CALLBACK_NULL its value is
    // ignored and the device gets a null window.
    const HWND notify = flags == CALLBACK_WINDOW ? reinterpret_cast<HWND>(callback) : nullptr;
    return OpenDevice("waveInOpen", handle, deviceId, format, flags, true, [&](HWAVEIN next) {
        return std::make_unique<WaveInDevice>(next, notify, *format);
    });
}

MMRESULT waveInPrepareHeader(HWAVEIN handle, WAVEHDR* header, UINT headerSize) {
    return PrepareOn<WaveInDevice>("waveInPrepareHeader", handle, header, headerSize);
}

MMRESULT waveInUnprepareHeader(HWAVEIN handle, WAVEHDR* header, UINT headerSize) {
    return UnprepareOn<WaveInDevice>("waveInUnprepareHeader", handle, header, headerSize);
}

MMRESULT waveInAddBuffer(HWAVEIN handle, WAVEHDR* header, UINT headerSize) {
    return OnDevice<WaveInDevice>("waveInAddBuffer", handle, [&](WaveInDevice& device) {
        if (const MMRESULT bad = CheckQueueable(header, headerSize)) {
            return bad;
        }
        return device.AddBuffer(header);
    });
}

MMRESULT waveInStart(HWAVEIN handle) {
    return OnDevice<WaveInDevice>("waveInStart", handle, [](WaveInDevice& device) {
        // Starting needs a live backend, whereas reset and close go to the device without this
        // test.
        if (!AudioSystem::Instance().Backend().Available()) {
            return MMSYSERR_NODRIVER;
        }
        return device.Start();
    });
}

MMRESULT waveInReset(HWAVEIN handle) {
    return OnDevice<WaveInDevice>("waveInReset", handle,
                                  [](WaveInDevice& device) { return device.Reset(); });
}

MMRESULT waveInClose(HWAVEIN handle) {
    return CloseOn<WaveInDevice>("waveInClose", handle);
}

// ---- Wave output ----

MMRESULT waveOutOpen(HWAVEOUT* handle, UINT deviceId, const WAVEFORMATEX* format,
                     DWORD_PTR /*callback*/, DWORD_PTR /*instance*/, DWORD flags) {
    // Passing false for `reports` means no window can be notified, so a caller learns that a
    // buffer is finished from WHDR_DONE. The maker ignores the handle it is offered, as this
    // device posts no messages that would carry it.
    return OpenDevice("waveOutOpen", handle, deviceId, format, flags, false,
                      [&](HWAVEOUT) { return std::make_unique<WaveOutDevice>(*format); });
}

MMRESULT waveOutPrepareHeader(HWAVEOUT handle, WAVEHDR* header, UINT headerSize) {
    return PrepareOn<WaveOutDevice>("waveOutPrepareHeader", handle, header, headerSize);
}

MMRESULT waveOutUnprepareHeader(HWAVEOUT handle, WAVEHDR* header, UINT headerSize) {
    return UnprepareOn<WaveOutDevice>("waveOutUnprepareHeader", handle, header, headerSize);
}

MMRESULT waveOutWrite(HWAVEOUT handle, WAVEHDR* header, UINT headerSize) {
    return OnDevice<WaveOutDevice>("waveOutWrite", handle, [&](WaveOutDevice& device) {
        if (const MMRESULT bad = CheckQueueable(header, headerSize)) {
            return bad;
        }
        return device.Write(header);
    });
}

MMRESULT waveOutReset(HWAVEOUT handle) {
    return OnDevice<WaveOutDevice>("waveOutReset", handle,
                                   [](WaveOutDevice& device) { return device.Reset(); });
}

MMRESULT waveOutClose(HWAVEOUT handle) {
    return CloseOn<WaveOutDevice>("waveOutClose", handle);
}
