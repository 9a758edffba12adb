// VirtualAlloc / VirtualFree — whole pages of committed, zero-filled, readable
// and writable memory, held until released. Any thread.
#pragma once

#include <cstddef>

#include "platform/base/AfxTypes.h"

inline constexpr DWORD MEM_COMMIT = 0x1000;
inline constexpr DWORD MEM_RESERVE = 0x2000;
inline constexpr DWORD MEM_RELEASE = 0x8000;
inline constexpr DWORD PAGE_READWRITE = 0x04;

// `address` must be null. Null on failure (no memory, size 0).
void* VirtualAlloc(void* address, std::size_t size, DWORD allocationType, DWORD protect);
// Releases a block from VirtualAlloc; `size` must be 0 with MEM_RELEASE.
BOOL VirtualFree(void* address, std::size_t size, DWORD freeType);
