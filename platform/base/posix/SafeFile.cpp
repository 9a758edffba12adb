#include "platform/base/SafeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

static_assert(SafeFile::kCurrentFolder == AT_FDCWD);

namespace {

// Writes all of `bytes` to `fd`; false with errno set on failure.
bool WriteAll(int fd, const char* bytes, std::size_t size) {
    while (size > 0) {
        const ssize_t written = write(fd, bytes, size);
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

// A name of its own for the bytes on their way, short enough for any folder:
// the target's name is not part of it, so a 255-byte name can be saved.
int OpenTemporary(int folder, std::string& temporary) {
    static std::atomic<unsigned> made{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = ".tonescribe-" + std::to_string(getpid()) + "-" + std::to_string(made++);
        const int fd = openat(folder, temporary.c_str(),
                              O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    errno = EEXIST;
    return -1;
}

std::string Refusal(const struct stat& st) {
    if (S_ISDIR(st.st_mode)) {
        return "it is a folder";
    }
    if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) {
        return "it is a device, not a regular file";
    }
    if (S_ISFIFO(st.st_mode)) {
        return "it is a named pipe, not a regular file";
    }
    if (S_ISSOCK(st.st_mode)) {
        return "it is a socket, not a regular file";
    }
    return {};
}

}  // namespace

std::string SafeFile::Check(int folder, const std::string& name) {
    struct stat st {};
    if (fstatat(folder, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
        return {};  // absent (or unreadable: the write says why)
    }
    return S_ISREG(st.st_mode) || S_ISLNK(st.st_mode) ? std::string() : Refusal(st);
}

bool SafeFile::IsFile(int folder, const std::string& name, const Files::Identity& file) {
    struct stat st {};
    return fstatat(folder, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
           static_cast<unsigned long long>(st.st_dev) == file.device &&
           static_cast<unsigned long long>(st.st_ino) == file.inode;
}

bool SafeFile::Write(int folder, const std::string& name, const void* bytes, std::size_t size,
                     std::string& reason) {
    reason = Check(folder, name);
    if (!reason.empty()) {
        return false;
    }
    std::string temporary;
    const int fd = OpenTemporary(folder, temporary);
    if (fd < 0) {
        reason = std::strerror(errno);
        return false;
    }
    // A file replaced keeps who may read it: the owner and group where we
    // may set them, and the permission bits (never set-id bits).
    struct stat old {};
    if (fstatat(folder, name.c_str(), &old, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(old.st_mode)) {
        if (fchown(fd, geteuid() == 0 ? old.st_uid : static_cast<uid_t>(-1), old.st_gid) != 0) {
            // Not ours to give away; the mode below still holds.
        }
        fchmod(fd, old.st_mode & 0777);
    }
    bool written = WriteAll(fd, static_cast<const char*>(bytes), size) && fsync(fd) == 0;
    int failure = errno;
    if (close(fd) != 0 && written) {
        written = false;
        failure = errno;
    }
    // Checked again just before the rename: a device or pipe put there while
    // the bytes were written is still not replaced.
    if (written) {
        reason = Check(folder, name);
        if (!reason.empty()) {
            unlinkat(folder, temporary.c_str(), 0);
            return false;
        }
    }
    if (written && renameat(folder, temporary.c_str(), folder, name.c_str()) == 0) {
        if (folder != AT_FDCWD) {
            fsync(folder);  // the new name itself on disk
        }
        return true;
    }
    if (written) {
        failure = errno;
    }
    unlinkat(folder, temporary.c_str(), 0);
    reason = std::strerror(failure != 0 ? failure : EIO);
    return false;
}

bool SafeFile::Write(const std::string& path, const void* bytes, std::size_t size,
                     std::string& reason) {
    const std::size_t slash = path.rfind('/');
    const std::string folderName =
        slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (name.empty() || name == "." || name == "..") {
        reason = "it is a folder";
        return false;
    }
    const int folder = open(folderName.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) {
        reason = std::strerror(errno);
        return false;
    }
    const bool written = Write(folder, name, bytes, size, reason);
    close(folder);
    return written;
}
