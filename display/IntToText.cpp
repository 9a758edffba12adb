/*
 * Formats the value into a stack buffer longer than any 32-bit decimal.
 */
#include "display/IntToText.h"

#include <cstdio>

CString IntToText(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    return CString(text);
}
