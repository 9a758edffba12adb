// IntToText — the decimal text of a signed 32-bit integer: a minus sign for a
// negative value, no leading zeros, blanks or grouping ("0" for zero; the
// most negative value keeps its sign and all ten digits). Any thread.
#pragma once

#include "platform/base/CString.h"

CString IntToText(int value);
