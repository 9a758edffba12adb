// SafeFile — the one way Tonescribe and its tools write a file the user
// named: whole or not at all, never through a link, never over anything but
// a regular file.
//
// Write puts the bytes into a new temporary file of its own in the target's
// folder (a short fixed-length name, so that any name the file system takes
// can be saved), flushes it to disk and renames it over the name; then the
// folder is flushed too. What a caller can rely on:
//   - on failure (a full disk, a folder without permission) nothing is left
//     under the name or beside it, and `reason` says why in one phrase;
//   - a regular file of that name is replaced and keeps its permission bits
//     (a 0600 file stays 0600); a new file gets 0666 less the umask;
//   - a symbolic link of that name is replaced by the file (its target is
//     never written);
//   - a folder, a device, a FIFO or a socket of that name is refused
//     (Check says so before any work is done; Write checks again).
// POSIX on Linux; on Windows (win32/SafeFile.cpp) the same promises where the
// system has them: the new file takes its folder's permissions, and a
// device name (NUL, CON) is refused as a device. Any thread; no state.
#pragma once

#include <cstddef>
#include <string>

#include "platform/base/Files.h"

class SafeFile {
  public:
    // The current folder, where a folder opened by Files::OpenFolder is
    // asked for (POSIX's AT_FDCWD).
    static constexpr int kCurrentFolder = -100;

    // Why a name cannot be written, in words a message can quote after
    // "cannot write NAME: "; empty when it can (it is absent, a regular file
    // or a link). `folder` is an open folder or kCurrentFolder.
    static std::string Check(int folder, const std::string& name);
    // Whether the name in `folder` is `file` (a file the caller reads from,
    // say, under this name or another), so that it must not be replaced.
    static bool IsFile(int folder, const std::string& name, const Files::Identity& file);

    // Writes `size` bytes as `name` in the folder open as `folder`
    // (kCurrentFolder for the current one). `name` has no slash.
    static bool Write(int folder, const std::string& name, const void* bytes, std::size_t size,
                      std::string& reason);
    // The same for a path: its folder is opened for the write.
    static bool Write(const std::string& path, const void* bytes, std::size_t size,
                      std::string& reason);
};
