// FolderTable — the folders Files::OpenFolder has opened, on Windows. The
// system names a folder rather than lending a descriptor to work in, so a
// folder "opened" for SafeFile is its path kept under a number of this
// table's own, well above the C runtime's descriptors (Files::Close tells
// them apart). A fixed 64 at a time. Any thread (the table has its lock).
#pragma once

#include <string>

class FolderTable {
  public:
    // A number for `path` (a folder); -1 when the table is full.
    static int Keep(const std::string& path);
    // Its path; empty for a number not in the table.
    static std::string PathOf(int number);
    // Whether `number` is in the range the table gives (kept or not).
    static bool IsTableNumber(int number);
    static void Forget(int number);
};
