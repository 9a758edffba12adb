// The sound services' types: result codes, handles, flags, the wave format
// and buffer header, and the mixer's lines, controls and details, with the
// values their callers rely on. Plain data, no calls (those are MMSystem.h),
// so that the device layer and the backends can speak of them without the
// API above them. Any thread.
#pragma once

#include <cstddef>

#include "platform/base/AfxTypes.h"

using MMRESULT = UINT;

struct HWAVEIN__;
using HWAVEIN = HWAVEIN__*;
struct HWAVEOUT__;
using HWAVEOUT = HWAVEOUT__*;
struct HMIXER__;
using HMIXER = HMIXER__*;
using HMIXEROBJ = HMIXER;

// Result codes.
inline constexpr MMRESULT MMSYSERR_NOERROR = 0;
inline constexpr MMRESULT MMSYSERR_ERROR = 1;          // the device or server failed
inline constexpr MMRESULT MMSYSERR_BADDEVICEID = 2;    // no such device number
inline constexpr MMRESULT MMSYSERR_INVALHANDLE = 5;    // not an open handle of this kind
inline constexpr MMRESULT MMSYSERR_NODRIVER = 6;       // the sound server has gone away
inline constexpr MMRESULT MMSYSERR_NOMEM = 7;          // out of memory or queue space
inline constexpr MMRESULT MMSYSERR_NOTSUPPORTED = 8;   // the topology has no such thing
inline constexpr MMRESULT MMSYSERR_INVALFLAG = 10;     // an unknown flag
inline constexpr MMRESULT MMSYSERR_INVALPARAM = 11;    // a null pointer or wrong size
inline constexpr MMRESULT WAVERR_BADFORMAT = 32;       // format the device cannot use
inline constexpr MMRESULT WAVERR_STILLPLAYING = 33;    // buffers still queued / header queued
inline constexpr MMRESULT WAVERR_UNPREPARED = 34;      // header not prepared
inline constexpr MMRESULT MIXERR_INVALLINE = 1024;     // no such line
inline constexpr MMRESULT MIXERR_INVALCONTROL = 1025;  // no such control
inline constexpr MMRESULT MIXERR_INVALVALUE = 1026;    // the value was refused

// Device numbers and open flags.
inline constexpr UINT WAVE_MAPPER = static_cast<UINT>(-1);
inline constexpr DWORD CALLBACK_NULL = 0x00000000;
inline constexpr DWORD CALLBACK_WINDOW = 0x00010000;

inline constexpr UINT MM_WIM_DATA = 0x3C0;

inline constexpr WORD WAVE_FORMAT_PCM = 1;

struct WAVEFORMATEX {
    WORD wFormatTag;
    WORD nChannels;
    DWORD nSamplesPerSec;
    DWORD nAvgBytesPerSec;
    WORD nBlockAlign;
    WORD wBitsPerSample;
    WORD cbSize;
};

struct WAVEHDR {
    char* lpData;
    DWORD dwBufferLength;
    DWORD dwBytesRecorded;
    DWORD_PTR dwUser;
    DWORD dwFlags;
    DWORD dwLoops;
    WAVEHDR* lpNext;
    DWORD_PTR reserved;
};
using LPWAVEHDR = WAVEHDR*;

inline constexpr DWORD WHDR_DONE = 0x01;
inline constexpr DWORD WHDR_PREPARED = 0x02;
inline constexpr DWORD WHDR_BEGINLOOP = 0x04;
inline constexpr DWORD WHDR_ENDLOOP = 0x08;
inline constexpr DWORD WHDR_INQUEUE = 0x10;

// ---- Mixer ----

inline constexpr DWORD MIXERLINE_COMPONENTTYPE_DST_WAVEIN = 7;
inline constexpr DWORD MIXERLINE_COMPONENTTYPE_SRC_MICROPHONE = 0x1003;
inline constexpr DWORD MIXERLINE_COMPONENTTYPE_SRC_WAVEOUT = 0x1008;
inline constexpr DWORD MIXERLINE_COMPONENTTYPE_SRC_ANALOG = 0x100A;

inline constexpr DWORD MIXERCONTROL_CONTROLTYPE_MIXER = 0x71010001;
inline constexpr DWORD MIXERCONTROL_CONTROLTYPE_MUX = 0x70010001;

inline constexpr DWORD MIXER_OBJECTF_HMIXER = 0x80000000;
inline constexpr DWORD MIXER_GETLINEINFOF_LINEID = 0x00000002;
inline constexpr DWORD MIXER_GETLINEINFOF_COMPONENTTYPE = 0x00000003;
inline constexpr DWORD MIXER_GETLINECONTROLSF_ONEBYTYPE = 0x00000002;
inline constexpr DWORD MIXER_GETCONTROLDETAILSF_VALUE = 0x00000000;
inline constexpr DWORD MIXER_GETCONTROLDETAILSF_LISTTEXT = 0x00000001;
inline constexpr DWORD MIXER_SETCONTROLDETAILSF_VALUE = 0x00000000;

inline constexpr int MIXER_SHORT_NAME_CHARS = 16;
inline constexpr int MIXER_LONG_NAME_CHARS = 64;

struct MIXERLINEA {
    DWORD cbStruct;
    DWORD dwDestination;
    DWORD dwSource;
    DWORD dwLineID;
    DWORD fdwLine;
    DWORD_PTR dwUser;
    DWORD dwComponentType;
    DWORD cChannels;
    DWORD cConnections;
    DWORD cControls;
    char szShortName[MIXER_SHORT_NAME_CHARS];
    char szName[MIXER_LONG_NAME_CHARS];
};
using MIXERLINE = MIXERLINEA;

struct MIXERCONTROLA {
    DWORD cbStruct;
    DWORD dwControlID;
    DWORD dwControlType;
    DWORD fdwControl;
    DWORD cMultipleItems;
    char szShortName[MIXER_SHORT_NAME_CHARS];
    char szName[MIXER_LONG_NAME_CHARS];
};
using MIXERCONTROL = MIXERCONTROLA;

struct MIXERLINECONTROLSA {
    DWORD cbStruct;
    DWORD dwLineID;
    DWORD dwControlType;  // with MIXER_GETLINECONTROLSF_ONEBYTYPE
    DWORD cControls;
    DWORD cbmxctrl;
    MIXERCONTROLA* pamxctrl;
};
using MIXERLINECONTROLS = MIXERLINECONTROLSA;

struct MIXERCONTROLDETAILS {
    DWORD cbStruct;
    DWORD dwControlID;
    DWORD cChannels;
    DWORD cMultipleItems;
    DWORD cbDetails;
    void* paDetails;
};

struct MIXERCONTROLDETAILS_LISTTEXTA {
    DWORD dwParam1;  // the line ID of the item's source line
    DWORD dwParam2;
    char szName[MIXER_LONG_NAME_CHARS];
};
using MIXERCONTROLDETAILS_LISTTEXT = MIXERCONTROLDETAILS_LISTTEXTA;

struct MIXERCONTROLDETAILS_BOOLEAN {
    LONG fValue;
};
