// The mixer calls: argument and handle checks, injected faults, and the
// backend's mixer model read and written as lines, controls and details.
#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/winmm/AudioSystem.h"
#include "platform/winmm/FaultInjector.h"
#include "platform/winmm/MMSystem.h"

namespace {

// An injected failure for this call of `function`, or 0; also records the
// call when a test traces them.
MMRESULT Fault(const char* function) {
    return FaultInjector::Instance().Check(function);
}

// The backend's mixer for an open handle, or the error to return.
MMRESULT MixerOf(HMIXEROBJ handle, DWORD flags, MixerModel& model) {
    if ((flags & MIXER_OBJECTF_HMIXER) == 0) {
        return MMSYSERR_INVALFLAG;
    }
    AudioSystem& system = AudioSystem::Instance();
    if (system.Find<MixerDevice>(handle) == nullptr) {
        return MMSYSERR_INVALHANDLE;
    }
    if (!system.Backend().Available()) {
        return MMSYSERR_NODRIVER;
    }
    return system.Backend().GetMixer(model);
}

// Zeroes the whole field, then copies at most size - 1 bytes, so the text always ends in a zero
// byte and nothing of the caller's old content is left behind it. A 20-character name put into the
// 16-byte szShortName keeps its first 15 characters. size must be at least 1.
void CopyName(char* to, std::size_t size, const std::string& from) {
    std::memset(to, 0, size);
    std::strncpy(to, from.c_str(), size - 1);
}

// Overwrites the whole record, so a caller has to read its query fields (dwLineID,
// dwComponentType) before this runs. Fields not set here, such as dwSource and dwUser, come back
// as 0. Every line is reported with one channel, which agrees with the cChannels of 1 that
// CheckDetails insists on.
void FillLine(MIXERLINEA* line, DWORD lineId, DWORD componentType, const std::string& name,
              DWORD controls, DWORD connections) {
    // The size the caller filled in has to survive the clearing, so that the same record can be
    // passed in again.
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

// The result points into `model`, so it is valid only while the caller's own model lives
// unchanged. Null means that no control has this ID.
const MixerModel::Control* FindControl(const MixerModel& model, DWORD controlId) {
    for (const auto& c : model.controls) {
        if (c.controlId == controlId) {
            return &c;
        }
    }
    return nullptr;
}

// Null is an ordinary answer here: a line query turns it into MIXERR_INVALLINE, while the item
// list just leaves that item's name empty.
const MixerModel::Source* FindSource(const MixerModel& model, DWORD lineId) {
    for (const auto& s : model.sources) {
        if (s.lineId == lineId) {
            return &s;
        }
    }
    return nullptr;
}

// Checks shared by the reading and writing of control details. recordSize is the size of one
// record in paDetails, not of the whole array. *control may be set even when an error is returned,
// so callers use it only after success.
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
    // The loops of the callers index paDetails by item, so the count must match exactly: for a
    // control with three items, cMultipleItems has to be 3 and paDetails has to hold three
    // records. Asking for part of the list is refused.
    if (details->cMultipleItems != (*control)->itemLineIds.size()) {
        return MMSYSERR_INVALPARAM;
    }
    return MMSYSERR_NOERROR;
}

}  // namespace

MMRESULT mixerOpen(HMIXER* handle, UINT mixerId, DWORD_PTR /*callback*/, DWORD_PTR /*instance*/,
                   DWORD flags) {
    if (const MMRESULT injected = Fault("mixerOpen")) {
        return injected;
    }
    if (handle == nullptr) {
        return MMSYSERR_INVALPARAM;
    }
    // No flag is accepted, so a request for window notification fails here instead of being
    // silently ignored.
    if (flags != 0) {
        return MMSYSERR_INVALFLAG;
    }
    AudioSystem& system = AudioSystem::Instance();
    if (!system.Backend().Available()) {
        return MMSYSERR_NODRIVER;
    }
    // This model only tells whether a mixer exists and is then dropped. Later calls fetch their
    // own, so they see the state of the moment.
    MixerModel model;
    if (const MMRESULT failed = system.Backend().GetMixer(model)) {
        return failed;
    }
    // Number 0 is the only mixer, and only while the backend reports one. Since the model is
    // fetched first, a backend failure is returned ahead of a bad number.
    if (mixerId != 0 || !model.present) {
        return MMSYSERR_BADDEVICEID;
    }
    *handle = system.Add<HMIXER>(std::make_unique<MixerDevice>());
    return MMSYSERR_NOERROR;
}

// Backend availability is not tested, so a handle can still be given up after the sound server has
// gone away.
MMRESULT mixerClose(HMIXER handle) {
    if (const MMRESULT injected = Fault("mixerClose")) {
        return injected;
    }
    AudioSystem& system = AudioSystem::Instance();
    if (system.Find<MixerDevice>(handle) == nullptr) {
        return MMSYSERR_INVALHANDLE;
    }
    system.Remove(handle);
    return MMSYSERR_NOERROR;
}

MMRESULT mixerGetLineInfoA(HMIXEROBJ handle, MIXERLINEA* line, DWORD flags) {
    if (const MMRESULT injected = Fault("mixerGetLineInfoA")) {
        return injected;
    }
    MixerModel model;
    if (const MMRESULT failed = MixerOf(handle, flags, model)) {
        return failed;
    }
    // Checked after MixerOf, so a closed handle is reported ahead of a null or wrongly sized
    // record.
    if (line == nullptr || line->cbStruct != sizeof(MIXERLINEA)) {
        return MMSYSERR_INVALPARAM;
    }
    // Removes the handle-type bit that MixerOf required, leaving the query itself: 0x80000003
    // becomes 3, the search by component type.
    const DWORD query = flags & ~MIXER_OBJECTF_HMIXER;
    if (query == MIXER_GETLINEINFOF_COMPONENTTYPE) {
        // By type only the recording destination can be found. Asking for a source type such as
        // the microphone gives MIXERR_INVALLINE; sources are reached by line ID.
        if (line->dwComponentType != MIXERLINE_COMPONENTTYPE_DST_WAVEIN || !model.hasWaveInLine) {
            return MIXERR_INVALLINE;
        }
        FillLine(line, model.waveInLineId, MIXERLINE_COMPONENTTYPE_DST_WAVEIN, "Recording",
                 static_cast<DWORD>(model.controls.size()),
                 static_cast<DWORD>(model.sources.size()));
        return MMSYSERR_NOERROR;
    }
    if (query == MIXER_GETLINEINFOF_LINEID) {
        // The destination is tried first, then the sources, so the recording line wins if a source
        // carries the same ID.
        if (model.hasWaveInLine && line->dwLineID == model.waveInLineId) {
            FillLine(line, model.waveInLineId, MIXERLINE_COMPONENTTYPE_DST_WAVEIN, "Recording",
                     static_cast<DWORD>(model.controls.size()),
                     static_cast<DWORD>(model.sources.size()));
            return MMSYSERR_NOERROR;
        }
        const MixerModel::Source* source = FindSource(model, line->dwLineID);
        // A source that is listed but not readable is answered just like an unknown line ID.
        if (source == nullptr || !source->readable) {
            return MIXERR_INVALLINE;
        }
        FillLine(line, source->lineId, source->componentType, source->name, 0, 0);
        return MMSYSERR_NOERROR;
    }
    return MMSYSERR_INVALFLAG;
}

MMRESULT mixerGetLineControlsA(HMIXEROBJ handle, MIXERLINECONTROLSA* controls, DWORD flags) {
    if (const MMRESULT injected = Fault("mixerGetLineControlsA")) {
        return injected;
    }
    MixerModel model;
    if (const MMRESULT failed = MixerOf(handle, flags, model)) {
        return failed;
    }
    if ((flags & ~MIXER_OBJECTF_HMIXER) != MIXER_GETLINECONTROLSF_ONEBYTYPE) {
        return MMSYSERR_INVALFLAG;
    }
    // Exactly one control record is filled, so the caller must offer room for one and state its
    // size.
    if (controls == nullptr || controls->cbStruct != sizeof(MIXERLINECONTROLSA) ||
        controls->cControls != 1 || controls->cbmxctrl != sizeof(MIXERCONTROLA) ||
        controls->pamxctrl == nullptr) {
        return MMSYSERR_INVALPARAM;
    }
    if (!model.hasWaveInLine || controls->dwLineID != model.waveInLineId) {
        return MIXERR_INVALLINE;
    }
    // If several controls share the requested type, the first one in the model is returned.
    for (const auto& c : model.controls) {
        if (c.controlType == controls->dwControlType) {
            MIXERCONTROLA* out = controls->pamxctrl;
            std::memset(out, 0, sizeof *out);
            out->cbStruct = sizeof *out;
            out->dwControlID = c.controlId;
            out->dwControlType = c.controlType;
            // The caller passes this count back as cMultipleItems in the details calls, where
            // CheckDetails compares it with the model.
            out->cMultipleItems = static_cast<DWORD>(c.itemLineIds.size());
            CopyName(out->szShortName, sizeof out->szShortName, "Select");
            CopyName(out->szName, sizeof out->szName, "Recording source");
            return MMSYSERR_NOERROR;
        }
    }
    return MIXERR_INVALCONTROL;
}

MMRESULT mixerGetControlDetailsA(HMIXEROBJ handle, MIXERCONTROLDETAILS* details, DWORD flags) {
    if (const MMRESULT injected = Fault("mixerGetControlDetailsA")) {
        return injected;
    }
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
            // The line ID lets the caller go from an item to its source with mixerGetLineInfoA and
            // MIXER_GETLINEINFOF_LINEID. It is stored even when the source is not found and the
            // name stays empty.
            items[i].dwParam1 = control->itemLineIds[i];
            const MixerModel::Source* source = FindSource(model, control->itemLineIds[i]);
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
        for (std::size_t i = 0; i < control->values.size(); ++i) {
            values[i].fValue = control->values[i];
        }
        return MMSYSERR_NOERROR;
    }
    return MMSYSERR_INVALFLAG;
}

MMRESULT mixerSetControlDetails(HMIXEROBJ handle, MIXERCONTROLDETAILS* details, DWORD flags) {
    if (const MMRESULT injected = Fault("mixerSetControlDetails")) {
        return injected;
    }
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
        // Any nonzero value counts as on. Reducing it to 1 is what lets the count below work: 0,
        // 5, 0 becomes 0, 1, 0.
        values.push_back(records[i].fValue != 0 ? 1 : 0);
    }
    // For a MUX, 0, 1, 0 passes, while 0, 0, 0 and 1, 1, 0 are refused before the backend sees
    // them. Other control types may have any number of items on, including none.
    if (control->controlType == MIXERCONTROL_CONTROLTYPE_MUX &&
        std::count(values.begin(), values.end(), 1) != 1) {
        return MIXERR_INVALVALUE;  // a selection has exactly one item on
    }
    // The backend receives the full set of values, one for each item in model order, and its
    // result is returned unchanged.
    return AudioSystem::Instance().Backend().SetMixerValues(control->controlId, values);
}
