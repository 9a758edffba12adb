#include "platform/base/QueueWake.h"

#include <windows.h>

// A manual-reset event: it stays set until the popping thread clears it, as
// the eventfd stays readable, however many posts came in between.
QueueWake::QueueWake()
    : m_native(reinterpret_cast<std::intptr_t>(CreateEventW(nullptr, TRUE, FALSE, nullptr))) {}

QueueWake::~QueueWake() {
    if (m_native != 0) {
        CloseHandle(reinterpret_cast<HANDLE>(m_native));
    }
}

void QueueWake::Signal() {
    SetEvent(reinterpret_cast<HANDLE>(m_native));
}

void QueueWake::Clear() {
    ResetEvent(reinterpret_cast<HANDLE>(m_native));
}

bool QueueWake::Wait(int timeoutMs) {
    return WaitForSingleObject(reinterpret_cast<HANDLE>(m_native), static_cast<DWORD>(timeoutMs)) ==
           WAIT_OBJECT_0;
}
