#include "platform/base/VirtualMemory.h"

#include "platform/base/SystemMemory.h"

// Only the form the program uses is served: a fresh block committed to read
// and write, and its release as a whole.
void* VirtualAlloc(void* address, std::size_t size, DWORD allocationType, DWORD protect) {
    if (address != nullptr || size == 0 || (allocationType & MEM_COMMIT) == 0 ||
        protect != PAGE_READWRITE) {
        return nullptr;
    }
    return SystemMemory::Commit(size);
}

BOOL VirtualFree(void* address, std::size_t size, DWORD freeType) {
    if (address == nullptr || size != 0 || freeType != MEM_RELEASE) {
        return FALSE;
    }
    return SystemMemory::Release(address) ? TRUE : FALSE;
}
