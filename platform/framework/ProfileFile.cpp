/*
 * Decides whether the settings file may be read and written, without opening it. MayRead and
 * MayWrite both go through Check, which examines the path once and keeps the verdict in m_state,
 * so later changes to the file are not noticed. Problems are reported on stderr.
 */
#include "platform/framework/ProfileFile.h"

#include <QDir>
#include <QStandardPaths>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

// "Org" and "App" give Org/App.conf below the user's configuration folder. This has to be the file
// QSettings uses, or Check would judge a different one.
std::string ProfileFile::PathOf(const std::string& organisation, const std::string& application) {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return (folder + "/" + QString::fromStdString(organisation) + "/" +
            QString::fromStdString(application) + ".conf")
        .toStdString();
}

void ProfileFile::Say(const std::string& what) {
    std::fprintf(stderr, "%s: the settings file '%s' %s\n", m_program.c_str(), m_path.c_str(),
                 what.c_str());
}

void ProfileFile::Check() {
    if (m_state != State::Unchecked) {
        return;
    }
    std::error_code code;
    const fs::file_status status = fs::status(m_path, code);  // follows a link; opens nothing
    if (fs::exists(status)) {
        // Opening a named pipe can block until a writer appears, so only a regular file, or a link
        // to one, goes on.
        if (!fs::is_regular_file(status)) {
            m_state = State::Refused;
            Say(std::string("is not a file (") +
                (fs::is_fifo(status)        ? "a named pipe"
                 : fs::is_directory(status) ? "a folder"
                                            : "a device or socket") +
                "): it is not read, the defaults are used, and no choice is kept.");
            return;
        }
        const std::uintmax_t bytes = fs::file_size(m_path, code);
        // A file of exactly kMostBytes still passes; one whose size cannot be found is refused.
        if (code || bytes > kMostBytes) {
            m_state = State::Refused;
            Say("is larger than a settings file can be (" + std::to_string(bytes) +
                " bytes, at most " + std::to_string(kMostBytes) +
                "): it is not read, the defaults are used, and no choice is kept.");
            return;
        }
        m_state = State::Usable;
        return;
    }
    // None yet: QSettings makes its folder, and the folders above it, on
    // the first write; it must not make a home folder that is not there.
    const QString home = QDir::homePath();
    // The added slash keeps siblings out: with home /home/u, a path in /home/u2 is not under it. A
    // configuration folder elsewhere does not need the home folder and stays usable.
    const bool underHome = m_path.rfind(home.toStdString() + "/", 0) == 0;
    if (underHome && !QDir(home).exists()) {
        // MayRead still says yes in this state; only MayWrite says no.
        m_state = State::ReadOnly;
        Say("cannot be made: the home folder '" + home.toStdString() +
            "' does not exist; the choices made now are not kept.");
        return;
    }
    m_state = State::Usable;
}

bool ProfileFile::MayRead() {
    Check();
    return m_state == State::Usable || m_state == State::ReadOnly;
}

bool ProfileFile::MayWrite() {
    Check();
    return m_state == State::Usable;
}

void ProfileFile::WriteFailed() {
    // One message per object is enough, however many writes fail.
    if (!m_writeFailureSaid) {
        m_writeFailureSaid = true;
        Say("cannot be written: the choices made now are not kept.");
    }
}
