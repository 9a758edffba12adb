/*
 * Looks at paths and descriptors and opens files and folders through Windows calls, with paths
 * turned into wide strings by SystemText. What a path is comes from a handle opened without access
 * rights and then asked for its type. Files opened for reading become C runtime descriptors, while
 * folders become FolderTable numbers; both are plain ints, and Close tells them apart by range.
 */
#include "platform/base/Files.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include "platform/base/win32/FolderTable.h"
#include "platform/base/win32/SystemText.h"

namespace {

bool Absent(DWORD code) {
    // A name Windows cannot accept, or a network path that is not found, counts as missing rather
    // than unreadable.
    return code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND ||
           code == ERROR_INVALID_NAME || code == ERROR_BAD_NETPATH;
}

// What an open handle is: a disk file or folder, a pipe, or a device (the
// console, NUL, a serial port).
Files::Kind KindOfHandle(HANDLE handle) {
    switch (GetFileType(handle)) {
        case FILE_TYPE_PIPE:
            return Files::Kind::Pipe;
        case FILE_TYPE_CHAR:
            return Files::Kind::Device;
        case FILE_TYPE_DISK: {
            BY_HANDLE_FILE_INFORMATION info{};
            if (GetFileInformationByHandle(handle, &info) &&
                (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
                return Files::Kind::Folder;
            }
            // Also the answer when the attributes cannot be read: a disk handle is taken as a file
            // unless shown to be a folder.
            return Files::Kind::Regular;
        }
        default:
            return Files::Kind::Device;
    }
}

// Opens `path` only to look at it (no access asked, so a file another
// program holds open is still seen); folders too. Follows links.
HANDLE OpenToLookAt(const std::string& path) {
    // FILE_FLAG_BACKUP_SEMANTICS is what lets CreateFileW open a folder; without it folders would
    // come out as unreadable.
    return CreateFileW(SystemText::Wide(path).c_str(), 0,
                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                       OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
}

}  // namespace

Files::Kind Files::KindOf(const std::string& path, std::string& error) {
    const HANDLE handle = OpenToLookAt(path);
    if (handle == INVALID_HANDLE_VALUE) {
        const DWORD cause = GetLastError();
        error = SystemText::ErrorWords(cause);
        return Absent(cause) ? Kind::Missing : Kind::Unreadable;
    }
    const Kind kind = KindOfHandle(handle);
    CloseHandle(handle);
    return kind;
}

Files::Kind Files::KindWhenOpened(const std::string& path, std::string& error) {
    // Opening never waits on Windows: a pipe's server is there or not.
    return KindOf(path, error);
}

int Files::OpenToRead(const std::string& path, const std::function<void()>& /*waiting*/,
                      std::string& error) {
    if (path == "-") {
        const int fd = _dup(0);
        if (fd >= 0) {
            // In text mode the runtime would turn CR LF into LF and stop at Ctrl-Z, which spoils
            // binary data.
            _setmode(fd, _O_BINARY);
        }
        return fd;
    }
    const HANDLE handle =
        CreateFileW(SystemText::Wide(path).c_str(), GENERIC_READ,
                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                    FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        error = SystemText::ErrorWords(GetLastError());
        return -1;
    }
    // On success the descriptor owns the handle, and _close closes both; only on failure is the
    // handle closed here.
    const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_RDONLY | _O_BINARY);
    if (fd < 0) {
        error = "no descriptor left";
        CloseHandle(handle);
    }
    return fd;
}

long Files::ReadAt(int fd, void* bytes, std::size_t size, long long offset) {
    // The descriptor's place is put back afterwards, as pread leaves it.
    const long long place = _lseeki64(fd, 0, SEEK_CUR);
    if (place < 0 || _lseeki64(fd, offset, SEEK_SET) < 0) {
        return -1;
    }
    const int got = _read(fd, bytes, static_cast<unsigned>(size));
    _lseeki64(fd, place, SEEK_SET);
    return got;
}

void Files::Close(int fd) {
    // Table numbers must be caught first: they are positive too, and _close would take one for a
    // descriptor of the runtime.
    if (FolderTable::IsTableNumber(fd)) {
        FolderTable::Forget(fd);
    } else if (fd >= 0) {
        _close(fd);
    }
}

bool Files::IsPipe(int fd) {
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(fd));
    return handle != INVALID_HANDLE_VALUE && GetFileType(handle) == FILE_TYPE_PIPE;
}

bool Files::StandardOutputIsPipe() {
    return IsPipe(1);
}

bool Files::StandardErrorIsTerminal() {
    return _isatty(2) != 0;
}

bool Files::Exists(const std::string& path) {
    return GetFileAttributesW(SystemText::Wide(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool Files::IdentityOf(const std::string& path, Identity& identity) {
    // The standard input handle is borrowed and stays open; only one from OpenToLookAt is closed
    // below.
    HANDLE handle = path == "-" ? GetStdHandle(STD_INPUT_HANDLE) : OpenToLookAt(path);
    if (handle == INVALID_HANDLE_VALUE || handle == nullptr) {
        return false;
    }
    BY_HANDLE_FILE_INFORMATION info{};
    // The identity is a volume serial and a file index, which disk files have; for a pipe or
    // console the answer is false and `identity` stays untouched.
    const bool known =
        GetFileType(handle) == FILE_TYPE_DISK && GetFileInformationByHandle(handle, &info) != 0;
    if (path != "-") {
        CloseHandle(handle);
    }
    if (!known) {
        return false;
    }
    identity.device = info.dwVolumeSerialNumber;
    // Two 32-bit halves make one 64-bit index: high 1 and low 5 give 0x100000005. The cast comes
    // first, since shifting a 32-bit value by 32 is undefined.
    identity.inode =
        (static_cast<unsigned long long>(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
    return true;
}

bool Files::Taken(const std::string& path) {
    // The attributes of a link are the link's own.
    return Exists(path);
}

int Files::OpenFolder(const std::string& path, FolderProblem& problem, std::string& error) {
    const DWORD attributes = GetFileAttributesW(SystemText::Wide(path).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD cause = GetLastError();
        problem = Absent(cause) ? FolderProblem::Missing : FolderProblem::Other;
        error = SystemText::ErrorWords(cause);
        return -1;
    }
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
        problem = FolderProblem::NotAFolder;
        error = SystemText::ErrorWords(ERROR_DIRECTORY);
        return -1;
    }
    // No system handle is held: the number stands for the path until Close frees its slot, so each
    // success needs one Close.
    const int number = FolderTable::Keep(path);
    if (number < 0) {
        problem = FolderProblem::Other;
        error = SystemText::ErrorWords(ERROR_TOO_MANY_OPEN_FILES);
        return -1;
    }
    problem = FolderProblem::None;
    return number;
}
