#include "audio/SelectRecordingSource.h"

#include <memory>
#include <new>

#include "platform/winmm/MMSystem.h"

namespace {

// Closes the mixer when the call ends, whichever way it ends.
struct MixerCloser {
    void operator()(HMIXER__* mixer) const { mixerClose(mixer); }
};

}  // namespace

// The mixer walk as the mixer interface asks for it, one call after the
// other on the same handle and structures (the wave-in destination, its
// source lines, the selector control and its items, then the item
// switched): kept in one piece so that the order of calls, which the
// interface requires, reads from top to bottom.
int SelectRecordingSource(DWORD componentType) {
    HMIXER raw = nullptr;
    if (mixerOpen(&raw, 0, 0, 0, 0) != MMSYSERR_NOERROR) {
        return 0;
    }
    const std::unique_ptr<HMIXER__, MixerCloser> mixer(raw);
    const auto handle = reinterpret_cast<HMIXEROBJ>(raw);

    MIXERLINEA line{};
    // The mixer calls tell the structure's version from its size, so cbStruct is set before each
    // structure is used.
    line.cbStruct = sizeof line;
    line.dwComponentType = MIXERLINE_COMPONENTTYPE_DST_WAVEIN;
    if (mixerGetLineInfoA(handle, &line, MIXER_OBJECTF_HMIXER | MIXER_GETLINEINFOF_COMPONENTTYPE) !=
        MMSYSERR_NOERROR) {
        return 0;
    }

    MIXERCONTROLA control{};
    control.cbStruct = sizeof control;
    MIXERLINECONTROLSA controls{};
    controls.cbStruct = sizeof controls;
    controls.dwLineID = line.dwLineID;
    controls.dwControlType = MIXERCONTROL_CONTROLTYPE_MIXER;
    // One control of the given type is asked for, so one MIXERCONTROLA is enough to receive it.
    controls.cControls = 1;
    controls.cbmxctrl = sizeof control;
    controls.pamxctrl = &control;
    DWORD kind = MIXERCONTROL_CONTROLTYPE_MIXER;
    if (mixerGetLineControlsA(handle, &controls,
                              MIXER_OBJECTF_HMIXER | MIXER_GETLINECONTROLSF_ONEBYTYPE) !=
        MMSYSERR_NOERROR) {
        // The line has no MIXER control, so the same request is repeated for a MUX. `kind` records
        // which was found, because the two are written differently below.
        controls.dwControlType = MIXERCONTROL_CONTROLTYPE_MUX;
        kind = MIXERCONTROL_CONTROLTYPE_MUX;
        if (mixerGetLineControlsA(handle, &controls,
                                  MIXER_OBJECTF_HMIXER | MIXER_GETLINECONTROLSF_ONEBYTYPE) !=
            MMSYSERR_NOERROR) {
            return 0;
        }
    }
    const DWORD items = control.cMultipleItems;
    if (items == 0) {
        return 0;
    }

    MIXERCONTROLDETAILS details{};
    details.cbStruct = sizeof details;
    details.dwControlID = control.dwControlID;
    details.cChannels = 1;
    // With one channel and `items` entries, each array below needs exactly `items` elements;
    // cbDetails gives the size of a single element.
    details.cMultipleItems = items;

    // Scan every item; the last one whose line has the wanted type wins.
    long found = -1;
    {
        const std::unique_ptr<MIXERCONTROLDETAILS_LISTTEXTA[]> texts(
            new (std::nothrow) MIXERCONTROLDETAILS_LISTTEXTA[items]);
        details.cbDetails = sizeof(MIXERCONTROLDETAILS_LISTTEXTA);
        details.paDetails = texts.get();
        if (texts != nullptr &&
            mixerGetControlDetailsA(handle, &details,
                                    MIXER_OBJECTF_HMIXER | MIXER_GETCONTROLDETAILSF_LISTTEXT) ==
                MMSYSERR_NOERROR) {
            for (DWORD i = 0; i < items; ++i) {
                MIXERLINEA source{};
                source.cbStruct = sizeof source;
                // For the items of a mixer or MUX control, dwParam1 holds the identifier of the
                // source line, which leads to its component type.
                source.dwLineID = texts[i].dwParam1;
                if (mixerGetLineInfoA(handle, &source,
                                      MIXER_OBJECTF_HMIXER | MIXER_GETLINEINFOF_LINEID) ==
                        MMSYSERR_NOERROR &&
                    source.dwComponentType == componentType) {
                    found = static_cast<long>(i);
                }
            }
        }
    }
    if (found < 0) {
        return 0;
    }

    // Switch it on; a MUX has exactly one item on, a MIXER keeps the others.
    const std::unique_ptr<MIXERCONTROLDETAILS_BOOLEAN[]> values(
        new (std::nothrow) MIXERCONTROLDETAILS_BOOLEAN[items]);
    if (values == nullptr) {
        return 1;
    }
    details.cbDetails = sizeof(MIXERCONTROLDETAILS_BOOLEAN);
    details.paDetails = values.get();
    // The current values are read first because the write below covers all items: a MIXER would
    // otherwise lose the state of the others.
    if (mixerGetControlDetailsA(handle, &details,
                                MIXER_OBJECTF_HMIXER | MIXER_GETCONTROLDETAILSF_VALUE) !=
        MMSYSERR_NOERROR) {
        return 1;
    }
    if (kind == MIXERCONTROL_CONTROLTYPE_MUX) {
        for (DWORD i = 0; i < items; ++i) {
            values[i].fValue = 0;
        }
    }
    // With three items and found = 1, a MUX is written as 0, 1, 0, while a MIXER that read 1, 0, 0
    // is written as 1, 1, 0.
    values[found].fValue = 1;
    const MMRESULT written = mixerSetControlDetails(
        handle, &details, MIXER_OBJECTF_HMIXER | MIXER_SETCONTROLDETAILSF_VALUE);
    return written != MMSYSERR_NOERROR ? 0 : 1;
}
