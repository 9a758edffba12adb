// FileInFolder — writes a whole file into an open folder so that it is never
// seen half-written and never written through a link: the bytes go into a
// new file of its own (O_EXCL, O_NOFOLLOW) in that folder, which is then
// renamed over the name. An existing file (or link) of that name is
// replaced; a folder of that name is not. Any thread.
#pragma once

#include <cstddef>
#include <string>

class FileInFolder {
  public:
    // Writes `size` bytes as `name` in the folder open as `folder`. False,
    // with `reason` set to the system's word for the failure, when it could
    // not; nothing is left behind then.
    static bool Write(int folder, const std::string& name, const void* bytes, std::size_t size,
                      std::string& reason);
};
