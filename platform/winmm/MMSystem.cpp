// The sound functions: argument and handle checks, injected faults, and the
// hand-over to the devices and the backend's mixer.
#include "platform/winmm/MMSystem.h"

#include <algorithm>
#include <cstring>

#include "platform/winmm/AudioSystem.h"
#include "platform/winmm/FaultInjector.h"
#include "platform/winmm/WaveInDevice.h"
#include "platform/winmm/WaveOutDevice.h"

namespace {

// Returns from the enclosing function, so it stands first in each sound function: an injected code
// wins over argument errors and nothing has been changed yet. The call is traced even when its
// arguments turn out bad. The test relies on MMSYSERR_NOERROR being zero.
#define TONESCRIBE_FAULT(name)                                             \
    if (const MMRESULT injected = FaultInjector::Instance().Check(name)) { \
        return injected;                                                   \
    }

// Requires a non-null format, which CheckOpen has made sure of. The derived fields must agree with
// the basic ones: 16-bit stereo at 44100 Hz needs a block of 2 * 16 / 8 = 4 bytes and 44100 * 4 =
// 176400 bytes per second. A mismatch is refused, not corrected.
MMRESULT CheckFormat(const WAVEFORMATEX* f) {
    if (f->wFormatTag != WAVE_FORMAT_PCM || f->nChannels < 1 || f->nChannels > 2 ||
        (f->wBitsPerSample != 8 && f->wBitsPerSample != 16) || f->nSamplesPerSec < 1000 ||
        f->nSamplesPerSec > 192000 || f->nBlockAlign != f->nChannels * f->wBitsPerSample / 8 ||
        f->nAvgBytesPerSec != f->nBlockAlign * f->nSamplesPerSec) {
        return WAVERR_BADFORMAT;
    }
    return MMSYSERR_NOERROR;
}

// Shared by both directions, hence the untyped handle pointer, which is only tested for null. The
// first failing check decides the code, so a wrong device number is reported ahead of a bad
// format.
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

// The part common to preparing, unpreparing and queueing: a header of the expected size that
// points at a non-empty buffer. It does not look at the flags; each caller applies its own rule to
// those.
MMRESULT CheckHeader(const WAVEHDR* header, UINT size) {
    if (header == nullptr || size != sizeof(WAVEHDR) || header->lpData == nullptr ||
        header->dwBufferLength == 0) {
        return MMSYSERR_INVALPARAM;
    }
    return MMSYSERR_NOERROR;
}

MMRESULT Prepare(WAVEHDR* header, UINT size) {
    if (const MMRESULT bad = CheckHeader(header, size)) {
        return bad;
    }
    // A queued header is lent to the device, so its flags are not touched until it comes back.
    // Preparing an already prepared header is harmless, since the bit is simply set again.
    if (header->dwFlags & WHDR_INQUEUE) {
        return WAVERR_STILLPLAYING;
    }
    header->dwFlags |= WHDR_PREPARED;
    return MMSYSERR_NOERROR;
}

MMRESULT Unprepare(WAVEHDR* header, UINT size) {
    if (const MMRESULT bad = CheckHeader(header, size)) {
        return bad;
    }
    // Refusing here keeps the caller from freeing a buffer the device still uses. Once the header
    // is out of the queue only the prepared bit is cleared; WHDR_DONE stays as it was, and a
    // header that was never prepared also succeeds.
    if (header->dwFlags & WHDR_INQUEUE) {
        return WAVERR_STILLPLAYING;
    }
    header->dwFlags &= ~WHDR_PREPARED;
    return MMSYSERR_NOERROR;
}

// The gate in front of both waveInAddBuffer and waveOutWrite. Header faults are reported before a
// missing sound server, so the caller's own mistakes show up whether or not a server is running.
MMRESULT CheckQueueable(const WAVEHDR* header, UINT size) {
    if (const MMRESULT bad = CheckHeader(header, size)) {
        return bad;
    }
    if ((header->dwFlags & WHDR_PREPARED) == 0) {
        return WAVERR_UNPREPARED;
    }
    // Without this the same header could sit in the ring twice and be marked done while its second
    // entry is still waiting.
    if (header->dwFlags & WHDR_INQUEUE) {
        return WAVERR_STILLPLAYING;
    }
    return AudioSystem::Instance().Backend().Alive() ? MMSYSERR_NOERROR : MMSYSERR_NODRIVER;
}

}  // namespace

// ---- Wave input ----

MMRESULT waveInOpen(HWAVEIN* handle, UINT deviceId, const WAVEFORMATEX* format, DWORD_PTR callback,
                    DWORD_PTR /*instance*/, DWORD flags) {
    TONESCRIBE_FAULT("waveInOpen");
    // Arguments are checked before Backend(), because the first call of that may have to choose a
    // backend and wait for a server to answer.
    if (const MMRESULT bad = CheckOpen(handle, deviceId, format, flags)) {
        return bad;
    }
    AudioSystem& system = AudioSystem::Instance();
    AudioBackend& backend = system.Backend();
    if (!backend.Alive()) {
        return MMSYSERR_NODRIVER;
    }
    // The callback value is a window only under CALLBACK_WINDOW; with CALLBACK_NULL it is ignored
    // and the device gets a null window.
    const HWND notify = flags == CALLBACK_WINDOW ? reinterpret_cast<HWND>(callback) : nullptr;
    // The device is built with the handle it is about to receive, so no other device may be
    // registered between this line and AddWaveIn.
    auto device = std::make_unique<WaveInDevice>(system.NextWaveInHandle(), notify, *format);
    // On failure the unique_ptr destroys the device; it was never registered, and the caller's
    // handle variable is left unwritten.
    if (const MMRESULT failed = device->Open(backend)) {
        return failed;
    }
    *handle = system.AddWaveIn(std::move(device));
    return MMSYSERR_NOERROR;
}

MMRESULT waveInPrepareHeader(HWAVEIN handle, WAVEHDR* header, UINT headerSize) {
    TONESCRIBE_FAULT("waveInPrepareHeader");
    // The handle is only checked for being an open input; preparing changes nothing but the
    // header, so the device itself takes no part.
    if (AudioSystem::Instance().WaveIn(handle) == nullptr) {
        return MMSYSERR_INVALHANDLE;
    }
    return Prepare(header, headerSize);
}

MMRESULT waveInUnprepareHeader(HWAVEIN handle, WAVEHDR* header, UINT headerSize) {
    TONESCRIBE_FAULT("waveInUnprepareHeader");
    if (AudioSystem::Instance().WaveIn(handle) == nullptr) {
        return MMSYSERR_INVALHANDLE;
    }
    return Unprepare(header, headerSize);
}

MMRESULT waveInAddBuffer(HWAVEIN handle, WAVEHDR* header, UINT headerSize) {
    TONESCRIBE_FAULT("waveInAddBuffer");
    WaveInDevice* device = AudioSystem::Instance().WaveIn(handle);
    if (device == nullptr) {
        return MMSYSERR_INVALHANDLE;
    }
    // Runs after the handle check, so a closed handle gives MMSYSERR_INVALHANDLE whatever state
    // the header is in. From here the device's own answer is passed on unchanged.
    if (const MMRESULT bad = CheckQueueable(header, headerSize)) {
        return bad;
    }
    return device->AddBuffer(header);
}

MMRESULT waveInStart(HWAVEIN handle) {
    TONESCRIBE_FAULT("waveInStart");
    WaveInDevice* device = AudioSystem::Instance().WaveIn(handle);
    if (device == nullptr) {
        return MMSYSERR_INVALHANDLE;
    }
    // Starting needs a living server. Reset and close below make no such check, so a caller can
    // still ask for its buffers back and close the device after the server has gone.
    if (!AudioSystem::Instance().Backend().Alive()) {
        return MMSYSERR_NODRIVER;
    }
    return device->Start();
}

MMRESULT waveInReset(HWAVEIN handle) {
    TONESCRIBE_FAULT("waveInReset");
    WaveInDevice* device = AudioSystem::Instance().WaveIn(handle);
    return device != nullptr ? device->Reset() : MMSYSERR_INVALHANDLE;
}

MMRESULT waveInClose(HWAVEIN handle) {
    TONESCRIBE_FAULT("waveInClose");
    AudioSystem& system = AudioSystem::Instance();
    WaveInDevice* device = system.WaveIn(handle);
    if (device == nullptr) {
        return MMSYSERR_INVALHANDLE;
    }
    // A device that refuses to close stays registered and its handle stays valid, so the caller
    // can reset it and try again. The order matters: after RemoveWaveIn the device pointer must
    // not be used.
    if (const MMRESULT busy = device->Close()) {
        return busy;
    }
    system.RemoveWaveIn(handle);
    return MMSYSERR_NOERROR;
}

// ---- Wave output ----

MMRESULT waveOutOpen(HWAVEOUT* handle, UINT deviceId, const WAVEFORMATEX* format,
                     DWORD_PTR /*callback*/, DWORD_PTR /*instance*/, DWORD flags) {
    TONESCRIBE_FAULT("waveOutOpen");
    if (const MMRESULT bad = CheckOpen(handle, deviceId, format, flags)) {
        return bad;
    }
    // CheckOpen also lets CALLBACK_WINDOW through for the sake of recording, so playback narrows
    // the choice to CALLBACK_NULL here.
    if (flags != CALLBACK_NULL) {
        return MMSYSERR_INVALFLAG;  // output reports nothing
    }
    AudioSystem& system = AudioSystem::Instance();
    AudioBackend& backend = system.Backend();
    if (!backend.Alive()) {
        return MMSYSERR_NODRIVER;
    }
    // Unlike the input device, this one is given neither a handle nor a window, as it sends no
    // messages.
    auto device = std::make_unique<WaveOutDevice>(*format);
    if (const MMRESULT failed = device->Open(backend)) {
        return failed;
    }
    *handle = system.AddWaveOut(std::move(device));
    return MMSYSERR_NOERROR;
}

MMRESULT waveOutPrepareHeader(HWAVEOUT handle, WAVEHDR* header, UINT headerSize) {
    TONESCRIBE_FAULT("waveOutPrepareHeader");
    // Looking the handle up as an output means that an open recording handle is rejected here too.
    if (AudioSystem::Instance().WaveOut(handle) == nullptr) {
        return MMSYSERR_INVALHANDLE;
    }
    return Prepare(header, headerSize);
}

MMRESULT waveOutUnprepareHeader(HWAVEOUT handle, WAVEHDR* header, UINT headerSize) {
    TONESCRIBE_FAULT("waveOutUnprepareHeader");
    if (AudioSystem::Instance().WaveOut(handle) == nullptr) {
        return MMSYSERR_INVALHANDLE;
    }
    return Unprepare(header, headerSize);
}

MMRESULT waveOutWrite(HWAVEOUT handle, WAVEHDR* header, UINT headerSize) {
    TONESCRIBE_FAULT("waveOutWrite");
    WaveOutDevice* device = AudioSystem::Instance().WaveOut(handle);
    if (device == nullptr) {
        return MMSYSERR_INVALHANDLE;
    }
    // The same gate as for recording: the header must be prepared, out of any queue, and the
    // server alive before the device sees it.
    if (const MMRESULT bad = CheckQueueable(header, headerSize)) {
        return bad;
    }
    return device->Write(header);
}

MMRESULT waveOutReset(HWAVEOUT handle) {
    TONESCRIBE_FAULT("waveOutReset");
    WaveOutDevice* device = AudioSystem::Instance().WaveOut(handle);
    return device != nullptr ? device->Reset() : MMSYSERR_INVALHANDLE;
}

MMRESULT waveOutClose(HWAVEOUT handle) {
    TONESCRIBE_FAULT("waveOutClose");
    AudioSystem& system = AudioSystem::Instance();
    WaveOutDevice* device = system.WaveOut(handle);
    if (device == nullptr) {
        return MMSYSERR_INVALHANDLE;
    }
    // As for input, the device is removed only after it has agreed to close; on a refusal the
    // table and the handle are unchanged.
    if (const MMRESULT busy = device->Close()) {
        return busy;
    }
    system.RemoveWaveOut(handle);
    return MMSYSERR_NOERROR;
}

// ---- Mixer ----

namespace {

// The backend's mixer for an open handle, or the error to return.
MMRESULT MixerOf(HMIXEROBJ handle, DWORD flags, MixerModel& model) {
    // Mixer calls must name their target by open handle, so the flag that says so is compulsory.
    // Callers mask this bit off afterwards to find which query was asked.
    if ((flags & MIXER_OBJECTF_HMIXER) == 0) {
        return MMSYSERR_INVALFLAG;
    }
    AudioSystem& system = AudioSystem::Instance();
    if (!system.IsMixer(handle)) {
        return MMSYSERR_INVALHANDLE;
    }
    if (!system.Backend().Alive()) {
        return MMSYSERR_NODRIVER;
    }
    // The model is filled afresh for each call and belongs to the caller, so controls and sources
    // found in it are valid only until that call returns.
    return system.Backend().GetMixer(model);
}

// Clearing first and copying at most size - 1 bytes guarantees a terminating zero: a 16-byte field
// keeps up to 15 bytes of a longer name. The size must be at least 1, or the subtraction would
// wrap.
void CopyName(char* to, std::size_t size, const std::string& from) {
    std::memset(to, 0, size);
    std::strncpy(to, from.c_str(), size - 1);
}

void FillLine(MIXERLINEA* line, DWORD lineId, DWORD componentType, const std::string& name,
              DWORD controls, DWORD connections) {
    // The size is saved across the clearing, so the caller can pass the same structure to another
    // query and still meet the cbStruct check. The line number and type arrive by value, so
    // clearing the structure cannot lose them.
    const DWORD size = line->cbStruct;
    std::memset(line, 0, sizeof *line);
    line->cbStruct = size;
    line->dwLineID = lineId;
    line->dwComponentType = componentType;
    line->cChannels = 1;
    line->cControls = controls;
    line->cConnections = connections;
    CopyName(line->szShortName, sizeof line->szShortName, name);
    CopyName(line->szName, sizeof line->szName, name);
}

// The result points into the model and must not outlive it; null when no control has that number.
const MixerModel::Control* FindControl(const MixerModel& model, DWORD controlId) {
    for (const auto& c : model.controls) {
        if (c.controlId == controlId) {
            return &c;
        }
    }
    return nullptr;
}

const MixerModel::Source* FindSource(const MixerModel& model, DWORD lineId) {
    for (const auto& s : model.sources) {
        if (s.lineId == lineId) {
            return &s;
        }
    }
    return nullptr;
}

// The record size is that of the array element the query reads or writes, so text and on/off
// requests cannot be mixed up. On success the control is non-null; on a wrong item count it has
// already been set, so callers must go by the return code.
MMRESULT CheckDetails(const MixerModel& model, const MIXERCONTROLDETAILS* details,
                      std::size_t recordSize, const MixerModel::Control** control) {
    if (details == nullptr || details->cbStruct != sizeof(MIXERCONTROLDETAILS) ||
        details->paDetails == nullptr || details->cChannels != 1 ||
        details->cbDetails != recordSize) {
        return MMSYSERR_INVALPARAM;
    }
    *control = FindControl(model, details->dwControlID);
    if (*control == nullptr) {
        return MIXERR_INVALCONTROL;
    }
    // The caller's array must hold exactly one record per item; the loops that follow depend on
    // this to stay inside it.
    if (details->cMultipleItems != (*control)->itemLineIds.size()) {
        return MMSYSERR_INVALPARAM;
    }
    return MMSYSERR_NOERROR;
}

}  // namespace

MMRESULT mixerOpen(HMIXER* handle, UINT mixerId, DWORD_PTR /*callback*/, DWORD_PTR /*instance*/,
                   DWORD flags) {
    TONESCRIBE_FAULT("mixerOpen");
    if (handle == nullptr) {
        return MMSYSERR_INVALPARAM;
    }
    if (flags != 0) {
        return MMSYSERR_INVALFLAG;
    }
    AudioSystem& system = AudioSystem::Instance();
    if (!system.Backend().Alive()) {
        return MMSYSERR_NODRIVER;
    }
    MixerModel model;
    if (const MMRESULT failed = system.Backend().GetMixer(model)) {
        return failed;
    }
    // Tested after GetMixer because only the model tells whether a mixer is present. A failing
    // query therefore reports its own code, even for a wrong mixer number.
    if (mixerId != 0 || !model.present) {
        return MMSYSERR_BADDEVICEID;
    }
    *handle = system.AddMixer();
    return MMSYSERR_NOERROR;
}

MMRESULT mixerClose(HMIXER handle) {
    TONESCRIBE_FAULT("mixerClose");
    // There is no close step on the backend, since an open mixer holds nothing; a handle that is
    // not in the table gives MMSYSERR_INVALHANDLE.
    return AudioSystem::Instance().RemoveMixer(handle) ? MMSYSERR_NOERROR : MMSYSERR_INVALHANDLE;
}

MMRESULT mixerGetLineInfoA(HMIXEROBJ handle, MIXERLINEA* line, DWORD flags) {
    TONESCRIBE_FAULT("mixerGetLineInfoA");
    MixerModel model;
    if (const MMRESULT failed = MixerOf(handle, flags, model)) {
        return failed;
    }
    if (line == nullptr || line->cbStruct != sizeof(MIXERLINEA)) {
        return MMSYSERR_INVALPARAM;
    }
    // With the handle bit removed, what remains must equal one query exactly; any further flag
    // falls through to MMSYSERR_INVALFLAG at the end.
    const DWORD query = flags & ~MIXER_OBJECTF_HMIXER;
    if (query == MIXER_GETLINEINFOF_COMPONENTTYPE) {
        // The component type is an input here and must be read before FillLine clears the
        // structure. Only the recording destination can be looked up by type; source lines are
        // reached by number.
        if (line->dwComponentType != MIXERLINE_COMPONENTTYPE_DST_WAVEIN || !model.hasWaveInLine) {
            return MIXERR_INVALLINE;
        }
        FillLine(line, model.waveInLineId, MIXERLINE_COMPONENTTYPE_DST_WAVEIN, "Recording",
                 static_cast<DWORD>(model.controls.size()),
                 static_cast<DWORD>(model.sources.size()));
        return MMSYSERR_NOERROR;
    }
    if (query == MIXER_GETLINEINFOF_LINEID) {
        // The destination is compared first, then the sources, so one query serves both kinds of
        // line.
        if (model.hasWaveInLine && line->dwLineID == model.waveInLineId) {
            FillLine(line, model.waveInLineId, MIXERLINE_COMPONENTTYPE_DST_WAVEIN, "Recording",
                     static_cast<DWORD>(model.controls.size()),
                     static_cast<DWORD>(model.sources.size()));
            return MMSYSERR_NOERROR;
        }
        const MixerModel::Source* source = FindSource(model, line->dwLineID);
        // A source marked unreadable gives the same error as an unknown number, so callers need to
        // handle only one case.
        if (source == nullptr || !source->readable) {
            return MIXERR_INVALLINE;
        }
        // A source line is an end point in this model: it reports no controls and no connections
        // of its own.
        FillLine(line, source->lineId, source->componentType, source->name, 0, 0);
        return MMSYSERR_NOERROR;
    }
    return MMSYSERR_INVALFLAG;
}

MMRESULT mixerGetLineControlsA(HMIXEROBJ handle, MIXERLINECONTROLSA* controls, DWORD flags) {
    TONESCRIBE_FAULT("mixerGetLineControlsA");
    MixerModel model;
    if (const MMRESULT failed = MixerOf(handle, flags, model)) {
        return failed;
    }
    if ((flags & ~MIXER_OBJECTF_HMIXER) != MIXER_GETLINECONTROLSF_ONEBYTYPE) {
        return MMSYSERR_INVALFLAG;
    }
    // The caller asks for exactly one control and supplies the room for it, which is why one
    // MIXERCONTROLA is written without any further count.
    if (controls == nullptr || controls->cbStruct != sizeof(MIXERLINECONTROLSA) ||
        controls->cControls != 1 || controls->cbmxctrl != sizeof(MIXERCONTROLA) ||
        controls->pamxctrl == nullptr) {
        return MMSYSERR_INVALPARAM;
    }
    if (!model.hasWaveInLine || controls->dwLineID != model.waveInLineId) {
        return MIXERR_INVALLINE;
    }
    // The first control of the requested type is returned; a second one of the same type would not
    // be reached through this query.
    for (const auto& c : model.controls) {
        if (c.controlType == controls->dwControlType) {
            MIXERCONTROLA* out = controls->pamxctrl;
            std::memset(out, 0, sizeof *out);
            out->cbStruct = sizeof *out;
            out->dwControlID = c.controlId;
            out->dwControlType = c.controlType;
            // This count is what the caller must allocate for and pass back as cMultipleItems,
            // because CheckDetails accepts no other number.
            out->cMultipleItems = static_cast<DWORD>(c.itemLineIds.size());
            CopyName(out->szShortName, sizeof out->szShortName, "Select");
            CopyName(out->szName, sizeof out->szName, "Recording source");
            return MMSYSERR_NOERROR;
        }
    }
    return MIXERR_INVALCONTROL;
}

MMRESULT mixerGetControlDetailsA(HMIXEROBJ handle, MIXERCONTROLDETAILS* details, DWORD flags) {
    TONESCRIBE_FAULT("mixerGetControlDetailsA");
    MixerModel model;
    if (const MMRESULT failed = MixerOf(handle, flags, model)) {
        return failed;
    }
    const DWORD query = flags & ~MIXER_OBJECTF_HMIXER;
    const MixerModel::Control* control = nullptr;
    if (query == MIXER_GETCONTROLDETAILSF_LISTTEXT) {
        if (const MMRESULT bad =
                CheckDetails(model, details, sizeof(MIXERCONTROLDETAILS_LISTTEXTA), &control)) {
            return bad;
        }
        auto* items = static_cast<MIXERCONTROLDETAILS_LISTTEXTA*>(details->paDetails);
        for (std::size_t i = 0; i < control->itemLineIds.size(); ++i) {
            std::memset(&items[i], 0, sizeof items[i]);
            // The line number lets the caller go on to mixerGetLineInfoA for this item. Records
            // keep the control's item order, so entry i here belongs to value i of the value
            // query.
            items[i].dwParam1 = control->itemLineIds[i];
            const MixerModel::Source* source = FindSource(model, control->itemLineIds[i]);
            // An item whose source is not in the model keeps its place with an empty name;
            // skipping it would shift the later entries against their values.
            CopyName(items[i].szName, sizeof items[i].szName, source ? source->name : "");
        }
        return MMSYSERR_NOERROR;
    }
    if (query == MIXER_GETCONTROLDETAILSF_VALUE) {
        if (const MMRESULT bad =
                CheckDetails(model, details, sizeof(MIXERCONTROLDETAILS_BOOLEAN), &control)) {
            return bad;
        }
        auto* values = static_cast<MIXERCONTROLDETAILS_BOOLEAN*>(details->paDetails);
        // CheckDetails compared the caller's count with the item list, so this loop relies on the
        // model's rule of one value per item.
        for (std::size_t i = 0; i < control->values.size(); ++i) {
            values[i].fValue = control->values[i];
        }
        return MMSYSERR_NOERROR;
    }
    return MMSYSERR_INVALFLAG;
}

MMRESULT mixerSetControlDetails(HMIXEROBJ handle, MIXERCONTROLDETAILS* details, DWORD flags) {
    TONESCRIBE_FAULT("mixerSetControlDetails");
    MixerModel model;
    if (const MMRESULT failed = MixerOf(handle, flags, model)) {
        return failed;
    }
    if ((flags & ~MIXER_OBJECTF_HMIXER) != MIXER_SETCONTROLDETAILSF_VALUE) {
        return MMSYSERR_INVALFLAG;
    }
    const MixerModel::Control* control = nullptr;
    if (const MMRESULT bad =
            CheckDetails(model, details, sizeof(MIXERCONTROLDETAILS_BOOLEAN), &control)) {
        return bad;
    }
    const auto* records = static_cast<const MIXERCONTROLDETAILS_BOOLEAN*>(details->paDetails);
    std::vector<LONG> values;
    for (std::size_t i = 0; i < control->itemLineIds.size(); ++i) {
        // Any non-zero value becomes 1, so that the count below sees it: 5, 0 turns into 1, 0.
        values.push_back(records[i].fValue != 0 ? 1 : 0);
    }
    // For a single-choice control 1, 0, 1 and 0, 0, 0 are both refused, with counts of 2 and 0.
    // Other control types may have any number of items on.
    if (control->controlType == MIXERCONTROL_CONTROLTYPE_MUX &&
        std::count(values.begin(), values.end(), 1) != 1) {
        return MIXERR_INVALVALUE;  // a selection has exactly one item on
    }
    // Comes after the argument checks, so a malformed request still gets its own error code.
    if (model.refuseWrites) {
        return MIXERR_INVALVALUE;
    }
    // The complete set goes to the backend in item order, not just the changed entries, and its
    // answer is the result of the call.
    return AudioSystem::Instance().Backend().SetMixerValues(control->controlId, values);
}
