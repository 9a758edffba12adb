#include "platform/base/Console.h"

#include <windows.h>

#include <cstdio>

namespace {

// A stream the starter gave: a file, a pipe or a console of its own.
bool Given(DWORD which) {
    const HANDLE handle = GetStdHandle(which);
    return handle != nullptr && handle != INVALID_HANDLE_VALUE &&
           GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

}  // namespace

void Console::AttachToParent() {
    const bool output = Given(STD_OUTPUT_HANDLE), errors = Given(STD_ERROR_HANDLE);
    if ((output && errors) || !AttachConsole(ATTACH_PARENT_PROCESS)) {
        return;
    }
    if (!output) {
        std::freopen("CONOUT$", "w", stdout);
    }
    if (!errors) {
        std::freopen("CONOUT$", "w", stderr);
    }
}
