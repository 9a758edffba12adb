/*
 * Serves the allocation calls from private anonymous mappings, which the kernel hands out
 * zero-filled. The two functions share one layout, a header page followed by the caller's pages,
 * and must agree on it.
 */
#include "platform/base/VirtualMemory.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

namespace {
// The block's length lives in a page in front of it, so that release needs
// nothing but the address.
std::size_t PageSize() {
    return static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}
}  // namespace

void* VirtualAlloc(void* address, std::size_t size, DWORD allocationType, DWORD protect) {
    if (address != nullptr || size == 0 || (allocationType & MEM_COMMIT) == 0 ||
        protect != PAGE_READWRITE) {
        return nullptr;
    }
    const std::size_t page = PageSize();
    // Rounds up to whole pages and adds the header: with 4096-byte pages, size 5000 gives 4096 +
    // 8192 = 12288.
    const std::size_t total = page + (size + page - 1) / page * page;
    void* block = mmap(nullptr, total, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (block == MAP_FAILED) {
        return nullptr;
    }
    *static_cast<std::size_t*>(block) = total;
    return static_cast<char*>(block) + page;
}

BOOL VirtualFree(void* address, std::size_t size, DWORD freeType) {
    if (address == nullptr || size != 0 || freeType != MEM_RELEASE) {
        return FALSE;
    }
    // Steps back to the header page, so the address must be exactly the one VirtualAlloc returned.
    void* block = static_cast<char*>(address) - PageSize();
    const std::size_t total = *static_cast<std::size_t*>(block);
    return munmap(block, total) == 0 ? TRUE : FALSE;
}
