/*
 * Writes a file by filling a temporary one in the same folder, flushing it and moving it over the
 * target, so that a failed write leaves the old contents in place. Refusal is asked before the
 * temporary is made and once more before the move. The Write that takes a whole path splits it,
 * gets a number for the folder from Files::OpenFolder and hands on to the other Write, where
 * PathIn turns number and name back into a path.
 */
#include "platform/base/SafeFile.h"

#include <windows.h>

#include <atomic>

#include "platform/base/win32/FolderTable.h"
#include "platform/base/win32/SystemText.h"

namespace {

// The path of `name` in `folder` (a FolderTable number or kCurrentFolder);
// empty for a folder number that is not open.
std::string PathIn(int folder, const std::string& name) {
    if (folder == SafeFile::kCurrentFolder) {
        return name;
    }
    const std::string base = FolderTable::PathOf(folder);
    if (base.empty()) {
        return {};
    }
    const char last = base.back();
    // "C:\" and "x.png" give "C:\x.png"; "C:\pics" and "x.png" give "C:\pics\x.png".
    return last == '/' || last == '\\' ? base + name : base + "\\" + name;
}

// What a name is, not following a link: absent or unreadable (empty: the
// write then says why), a file or a link (empty), or why not.
std::string Refusal(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        return {};
    }
    // Tested before the folder bit, because a link to a folder carries both attributes.
    if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
        return {};  // a link: replaced, its target left alone
    }
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        return "it is a folder";
    }
    // A device's name (NUL, CON, COM1, also as NUL.png) has attributes too.
    const HANDLE handle = CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                      OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        return {};
    }
    const DWORD type = GetFileType(handle);
    CloseHandle(handle);
    if (type == FILE_TYPE_CHAR) {
        return "it is a device, not a regular file";
    }
    if (type == FILE_TYPE_PIPE) {
        return "it is a named pipe, not a regular file";
    }
    return {};
}

bool WriteAll(HANDLE file, const char* bytes, std::size_t size) {
    while (size > 0) {
        // WriteFile takes a 32-bit count, so large data goes in pieces of at most 1 GiB: 2.5 GiB
        // is asked for as 1, 1 and 0.5 GiB.
        const DWORD chunk = size > 0x40000000 ? 0x40000000 : static_cast<DWORD>(size);
        DWORD written = 0;
        if (!WriteFile(file, bytes, chunk, &written, nullptr) || written == 0) {
            return false;
        }
        bytes += written;
        size -= written;
    }
    return true;
}

}  // namespace

std::string SafeFile::Check(int folder, const std::string& name) {
    const std::string path = PathIn(folder, name);
    return path.empty() ? std::string() : Refusal(SystemText::Wide(path));
}

bool SafeFile::IsFile(int folder, const std::string& name, const Files::Identity& file) {
    const std::string path = PathIn(folder, name);
    // FILE_FLAG_OPEN_REPARSE_POINT opens a link itself, so a link pointing at `file` is not taken
    // for it.
    const HANDLE handle = CreateFileW(
        SystemText::Wide(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
        nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (path.empty() || handle == INVALID_HANDLE_VALUE) {
        return false;
    }
    BY_HANDLE_FILE_INFORMATION info{};
    const bool known = GetFileInformationByHandle(handle, &info) != 0;
    CloseHandle(handle);
    const unsigned long long index =
        (static_cast<unsigned long long>(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
    return known && info.dwVolumeSerialNumber == file.device && index == file.inode;
}

bool SafeFile::Write(int folder, const std::string& name, const void* bytes, std::size_t size,
                     std::string& reason) {
    const std::string path = PathIn(folder, name);
    if (path.empty()) {
        reason = SystemText::ErrorWords(ERROR_INVALID_HANDLE);
        return false;
    }
    const std::wstring target = SystemText::Wide(path);
    reason = Refusal(target);
    if (!reason.empty()) {
        return false;
    }
    // A name of its own beside the target for the bytes on their way.
    static std::atomic<unsigned> made{0};
    std::wstring temporary;
    HANDLE file = INVALID_HANDLE_VALUE;
    // The process id keeps running programs apart, and the shared counter does so for threads and
    // calls within one. CREATE_NEW refuses an existing file, so a leftover of the same name costs
    // one attempt and the next number is tried; any other error ends the loop.
    for (int attempt = 0; attempt < 100 && file == INVALID_HANDLE_VALUE; ++attempt) {
        temporary =
            SystemText::Wide(PathIn(folder, ".tonescribe-" + std::to_string(GetCurrentProcessId()) +
                                                "-" + std::to_string(made++)));
        file = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE && GetLastError() != ERROR_FILE_EXISTS) {
            break;
        }
    }
    if (file == INVALID_HANDLE_VALUE) {
        reason = SystemText::ErrorWords(GetLastError());
        return false;
    }
    // Flushed before the move, so that the target's name does not come to stand for data still in
    // the system's cache.
    bool written = WriteAll(file, static_cast<const char*>(bytes), size) && FlushFileBuffers(file);
    DWORD failure = written ? ERROR_SUCCESS : GetLastError();
    CloseHandle(file);
    // Checked again just before the rename: a folder put there while the
    // bytes were written is still not replaced.
    if (written) {
        reason = Refusal(target);
        if (!reason.empty()) {
            DeleteFileW(temporary.c_str());
            return false;
        }
    }
    // Both names lie in one folder, so the move is a rename within it; MOVEFILE_WRITE_THROUGH
    // makes the call return only once the move is on disk.
    if (written && MoveFileExW(temporary.c_str(), target.c_str(),
                               MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        return true;
    }
    if (written) {
        failure = GetLastError();
    }
    DeleteFileW(temporary.c_str());
    // A write that took 0 bytes may leave no error code, so a general write fault is reported
    // instead of success.
    reason = SystemText::ErrorWords(failure != ERROR_SUCCESS ? failure : ERROR_WRITE_FAULT);
    return false;
}

bool SafeFile::Write(const std::string& path, const void* bytes, std::size_t size,
                     std::string& reason) {
    const std::size_t slash = path.find_last_of("/\\");
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (name.empty() || name == "." || name == "..") {
        reason = "it is a folder";
        return false;
    }
    if (slash == std::string::npos) {
        return Write(kCurrentFolder, name, bytes, size, reason);
    }
    // A root (\x.png, C:\x.png) keeps its separator: "C:" alone is
    // the drive's current folder.
    std::string folderName = path.substr(0, slash);
    // The slash == 0 test comes first because folderName is then empty and back() needs a
    // character. "\x.png" gives "\", "C:\x.png" gives "C:\", and "C:\pics\x.png" keeps "C:\pics".
    if (slash == 0 || folderName.back() == ':') {
        folderName = path.substr(0, slash + 1);
    }
    Files::FolderProblem problem = Files::FolderProblem::None;
    const int folder = Files::OpenFolder(folderName, problem, reason);
    if (folder < 0) {
        return false;
    }
    const bool written = Write(folder, name, bytes, size, reason);
    // Done after a failed write too: a number not closed would go on holding one of the table's
    // slots.
    Files::Close(folder);
    return written;
}
