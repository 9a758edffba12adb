/*
 * Fills a temporary file beside the target and renames it into place only once both the writing
 * and the close have succeeded. WriteAll loops over the system's write, and Write removes the
 * temporary again when a step after its creation fails.
 */
#include "tools/analyse/FileInFolder.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

namespace {

// Writes all of `bytes` to `fd`; false with errno set on failure.
bool WriteAll(int fd, const char* bytes, std::size_t size) {
    while (size > 0) {
        const ssize_t written = write(fd, bytes, size);
        // A signal came before any byte was written: the same range is tried again.
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            if (written == 0) {
                errno = ENOSPC;
            }
            return false;
        }
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

}  // namespace

bool FileInFolder::Write(int folder, const std::string& name, const void* bytes, std::size_t size,
                         std::string& reason) {
    // Shared by all threads; with the process id it keeps the names of simultaneous writes apart.
    static std::atomic<unsigned> made{0};
    std::string temporary;
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        temporary = "." + name + "." + std::to_string(getpid()) + "." + std::to_string(made++);
        fd = openat(folder, temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                    0644);
        if (fd < 0 && errno != EEXIST) {
            break;
        }
    }
    bool written = fd >= 0 && WriteAll(fd, static_cast<const char*>(bytes), size);
    const int writeError = errno;
    // close can still report a failed write, so it must come before the rename.
    if (fd >= 0 && close(fd) != 0 && written) {
        written = false;
    }
    if (written && renameat(folder, temporary.c_str(), folder, name.c_str()) == 0) {
        return true;
    }
    // With `written` still true it was renameat that failed; its errno is read before unlinkat can
    // change it.
    const int failure = written ? errno : writeError;
    if (fd >= 0) {
        unlinkat(folder, temporary.c_str(), 0);
    }
    reason = std::strerror(failure);
    return false;
}
