/*
 * Keeps paths in fixed slots and hands out the slot index plus kFirstFolder. An empty string marks
 * a free slot: Keep fills the first one and Forget clears it for reuse, so a number used after
 * Forget may name another folder. Slot contents are read and changed under g_foldersLock.
 */
#include "platform/base/win32/FolderTable.h"

#include <array>
#include <mutex>

namespace {

constexpr int kFirstFolder = 0x40000000;

std::mutex g_foldersLock;
std::array<std::string, 64> g_folders;  // empty: a free slot

}  // namespace

int FolderTable::Keep(const std::string& path) {
    std::lock_guard<std::mutex> lock(g_foldersLock);
    for (std::size_t i = 0; i < g_folders.size(); ++i) {
        if (g_folders[i].empty()) {
            // An empty path becomes ".", since stored empty it would leave the slot looking free.
            // Slot 3 gives 0x40000003.
            g_folders[i] = path.empty() ? "." : path;
            return kFirstFolder + static_cast<int>(i);
        }
    }
    return -1;
}

bool FolderTable::IsTableNumber(int number) {
    return number >= kFirstFolder && number < kFirstFolder + static_cast<int>(g_folders.size());
}

std::string FolderTable::PathOf(int number) {
    std::lock_guard<std::mutex> lock(g_foldersLock);
    const int slot = number - kFirstFolder;
    if (slot < 0 || slot >= static_cast<int>(g_folders.size())) {
        return {};
    }
    return g_folders[static_cast<std::size_t>(slot)];
}

void FolderTable::Forget(int number) {
    std::lock_guard<std::mutex> lock(g_foldersLock);
    const int slot = number - kFirstFolder;
    if (slot >= 0 && slot < static_cast<int>(g_folders.size())) {
        g_folders[static_cast<std::size_t>(slot)].clear();
    }
}
