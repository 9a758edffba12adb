// SelectRecordingSource — switches the recording input of mixer device 0 to
// the source line of `componentType` (a MIXERLINE_COMPONENTTYPE_SRC_* value).
//
// It finds the wave-input destination line and its selection control (a
// MIXER control if there is one, else a MUX), lists the control's items, and
// switches on the last item whose line has the wanted type: a MUX gets
// exactly that item on, a MIXER keeps its other items as they were. Returns 1
// when the item was found and the write was not refused (also when the
// current values could not be read, in which case nothing is written), 0
// otherwise. Shows nothing; closes the mixer and frees what it allocated on
// every path. User-interface thread only.
#pragma once

#include "platform/base/AfxTypes.h"

int SelectRecordingSource(DWORD componentType);
