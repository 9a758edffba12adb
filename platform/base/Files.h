// Files — what Tonescribe and its tools ask of the file system besides
// writing (SafeFile): what a path is, opening a file or a pipe to read
// without hanging on a pipe nobody writes into, folders opened for
// SafeFile::Write, and what the standard streams are. The one place that
// calls the operating system for these: POSIX on Linux (posix/Files.cpp),
// Win32 on Windows (win32/Files.cpp). Paths are UTF-8 on both. Descriptors
// are the C library's (int); a folder's is a descriptor on Linux and a
// number of this class's own on Windows, good only for SafeFile and Close.
// Every call is for any thread.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

class Files {
  public:
    enum class Kind {
        Missing,     // nothing of that name
        Unreadable,  // there, but it cannot be looked at (`error` says why)
        Regular,
        Folder,
        Pipe,    // a FIFO
        Device,  // a character or block device, or a socket
    };

    // What `path` is, following links; the system's words in `error` for
    // Unreadable.
    static Kind KindOf(const std::string& path, std::string& error);
    // What `path` is once opened to read without waiting (so that a pipe
    // with no writer does not block); closed again at once. Missing and
    // Unreadable carry the system's words in `error`.
    static Kind KindWhenOpened(const std::string& path, std::string& error);
    // Opens `path` to read, "-" standard input (a duplicate of it). A pipe is
    // opened without blocking and waited on until something is written,
    // `waiting` called once if a second passes first. -1, with the system's
    // words in `error`, when it cannot be opened.
    static int OpenToRead(const std::string& path, const std::function<void()>& waiting,
                          std::string& error);
    // Reads up to `size` bytes at `offset` without moving the descriptor's
    // place; the count read, or -1.
    static long ReadAt(int fd, void* bytes, std::size_t size, long long offset);
    static void Close(int fd);
    // Whether `fd` is a pipe or a socket (a stream with no end to seek to).
    static bool IsPipe(int fd);
    static bool StandardOutputIsPipe();
    static bool StandardErrorIsTerminal();
    // Whether something of that name exists (a socket, say), following
    // links.
    static bool Exists(const std::string& path);
    // Whether the name is taken, a link (even one to nothing) counting as
    // itself.
    static bool Taken(const std::string& path);

    // Which file a path names, to tell it from another of the same name.
    struct Identity {
        unsigned long long device = 0;
        unsigned long long inode = 0;
    };
    // The file `path` names ("-": standard input); false when it cannot be
    // looked at.
    static bool IdentityOf(const std::string& path, Identity& identity);

    // Why a folder cannot be opened.
    enum class FolderProblem { None, Missing, NotAFolder, Other };
    // `path` opened as a folder for SafeFile::Write; -1, with `problem` and
    // the system's words in `error`, when it cannot be.
    static int OpenFolder(const std::string& path, FolderProblem& problem, std::string& error);
};
