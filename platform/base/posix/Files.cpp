/*
 * Tells what a path or descriptor is and opens files and folders for reading, through POSIX calls.
 * Kinds come from the mode bits that stat or fstat reports, and OpenToRead and IdentityOf take "-"
 * as standard input. Where a function has an `error` argument, a failed open or stat leaves the
 * system's words for errno there. Descriptors handed out belong to the caller, who gives them back
 * through Close.
 */
#include "platform/base/Files.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

Files::Kind KindOfMode(mode_t mode) {
    if (S_ISDIR(mode)) {
        return Files::Kind::Folder;
    }
    if (S_ISFIFO(mode)) {
        return Files::Kind::Pipe;
    }
    if (S_ISREG(mode)) {
        return Files::Kind::Regular;
    }
    return Files::Kind::Device;
}

}  // namespace

Files::Kind Files::KindOf(const std::string& path, std::string& error) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        const int cause = errno;
        error = std::strerror(cause);
        return cause == ENOENT ? Kind::Missing : Kind::Unreadable;
    }
    return KindOfMode(info.st_mode);
}

Files::Kind Files::KindWhenOpened(const std::string& path, std::string& error) {
    // Opening shows whether the path can be read, which stat alone does not; O_NONBLOCK keeps a
    // named pipe with no writer from blocking the open.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int cause = errno;
        error = std::strerror(cause);
        return cause == ENOENT ? Kind::Missing : Kind::Unreadable;
    }
    struct stat info {};
    Kind kind = Kind::Unreadable;
    if (::fstat(fd, &info) != 0) {
        error = std::strerror(errno);
    } else {
        kind = KindOfMode(info.st_mode);
    }
    ::close(fd);
    return kind;
}

int Files::OpenToRead(const std::string& path, const std::function<void()>& waiting,
                      std::string& error) {
    if (path == "-") {
        // A duplicate, so that Close on the result leaves standard input itself open.
        return ::dup(STDIN_FILENO);
    }
    std::string unused;
    const bool pipe = KindOf(path, unused) == Kind::Pipe;
    // A named pipe opened for reading would block here until a writer came, before `waiting` could
    // be called; O_NONBLOCK lets the open return at once.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | (pipe ? O_NONBLOCK : 0));
    if (fd < 0) {
        error = std::strerror(errno);
        return -1;
    }
    if (pipe) {
        pollfd ready{fd, POLLIN, 0};
        // A result of 0 means 1000 ms passed with nothing to read: `waiting` is called once, then
        // the second poll waits without limit.
        if (::poll(&ready, 1, 1000) == 0) {
            if (waiting) {
                waiting();
            }
            ::poll(&ready, 1, -1);
        }
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    }
    return fd;
}

long Files::ReadAt(int fd, void* bytes, std::size_t size, long long offset) {
    return static_cast<long>(::pread(fd, bytes, size, static_cast<off_t>(offset)));
}

void Files::Close(int fd) {
    if (fd >= 0) {
        ::close(fd);
    }
}

bool Files::IsPipe(int fd) {
    struct stat info {};
    return ::fstat(fd, &info) == 0 && (S_ISFIFO(info.st_mode) || S_ISSOCK(info.st_mode));
}

bool Files::StandardOutputIsPipe() {
    return IsPipe(STDOUT_FILENO);
}

bool Files::StandardErrorIsTerminal() {
    return ::isatty(STDERR_FILENO) != 0;
}

bool Files::Exists(const std::string& path) {
    return ::access(path.c_str(), F_OK) == 0;
}

bool Files::IdentityOf(const std::string& path, Identity& identity) {
    struct stat info {};
    if ((path == "-" ? ::fstat(STDIN_FILENO, &info) : ::stat(path.c_str(), &info)) != 0) {
        return false;
    }
    identity.device = static_cast<unsigned long long>(info.st_dev);
    identity.inode = static_cast<unsigned long long>(info.st_ino);
    return true;
}

bool Files::Taken(const std::string& path) {
    struct stat info {};
    // lstat looks at the link itself, so a dangling link counts as taken, whereas Exists follows
    // it and says no.
    return ::lstat(path.c_str(), &info) == 0;
}

int Files::OpenFolder(const std::string& path, FolderProblem& problem, std::string& error) {
    // O_DIRECTORY makes the open itself fail with ENOTDIR on a non-folder, so no separate check is
    // needed beforehand.
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        const int cause = errno;
        problem = cause == ENOENT    ? FolderProblem::Missing
                  : cause == ENOTDIR ? FolderProblem::NotAFolder
                                     : FolderProblem::Other;
        error = std::strerror(cause);
        return -1;
    }
    problem = FolderProblem::None;
    return fd;
}
