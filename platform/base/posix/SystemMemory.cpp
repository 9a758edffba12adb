#include "platform/base/SystemMemory.h"

#include <sys/mman.h>
#include <unistd.h>

namespace {
// The block's length lives in a page in front of it, so that release needs
// nothing but the address.
std::size_t PageSize() {
    return static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}
}  // namespace

void* SystemMemory::Commit(std::size_t size) {
    const std::size_t page = PageSize();
    const std::size_t total = page + (size + page - 1) / page * page;
    void* block = mmap(nullptr, total, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (block == MAP_FAILED) {
        return nullptr;
    }
    *static_cast<std::size_t*>(block) = total;
    return static_cast<char*>(block) + page;
}

bool SystemMemory::Release(void* address) {
    void* block = static_cast<char*>(address) - PageSize();
    const std::size_t total = *static_cast<std::size_t*>(block);
    return munmap(block, total) == 0;
}
