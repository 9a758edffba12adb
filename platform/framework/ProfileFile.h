// ProfileFile — the guard in front of the per-user settings file that
// CWinApp's profile calls read and write through QSettings. A settings file
// can only help the start, never stop it: one that is not a regular file (a
// named pipe, on which opening blocks for ever; a folder; a device) or that
// is larger than any settings file can sensibly be (kMostBytes; QSettings
// would hold the whole file parsed for the program's life) is neither read
// nor written, and the defaults are used; a home folder that does not exist
// is not made to hold one. What is refused, and a choice that could not be
// written, is said once on stderr: a log line, in English, as a bug report
// quotes it.
//
// The file is checked once, the first time it is asked about, without
// opening it. User-interface thread only.
#pragma once

#include <cstdint>
#include <string>

class ProfileFile {
  public:
    static constexpr std::uintmax_t kMostBytes = 1024 * 1024;

    // The file QSettings keeps `application`'s settings in, under
    // `organisation`, for this user ($XDG_CONFIG_HOME or ~/.config).
    static std::string PathOf(const std::string& organisation, const std::string& application);

    // `program` leads the lines said on stderr.
    ProfileFile(std::string organisation, std::string application, std::string program)
        : m_path(PathOf(organisation, application)), m_program(std::move(program)) {}

    const std::string& Path() const { return m_path; }
    // Whether QSettings may open the file: it is absent, or a regular file
    // of at most kMostBytes.
    bool MayRead();
    // Whether it may also be written: readable, and in a folder that
    // exists or can be made under an existing home folder.
    bool MayWrite();
    // A write that QSettings could not complete: said once.
    void WriteFailed();

  private:
    enum class State { Unchecked, Usable, ReadOnly, Refused };
    void Check();
    void Say(const std::string& what);

    const std::string m_path;
    const std::string m_program;
    State m_state = State::Unchecked;
    bool m_writeFailureSaid = false;
};
