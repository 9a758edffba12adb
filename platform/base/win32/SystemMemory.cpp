/*
 * Takes zero-filled pages from the system and releases a block whole, by the address Commit
 * returned.
 */
#include "platform/base/SystemMemory.h"

#include <windows.h>

void* SystemMemory::Commit(std::size_t size) {
    return ::VirtualAlloc(nullptr, size, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
}

bool SystemMemory::Release(void* block) {
    return ::VirtualFree(block, 0, MEM_RELEASE) != 0;
}
