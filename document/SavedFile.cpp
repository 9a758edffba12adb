#include "document/SavedFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

namespace {
void Put32(std::vector<unsigned char>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<unsigned char>(v >> (8 * i)));
    }
}
void PutTag(std::vector<unsigned char>& out, const char* tag) {
    for (const char* c = tag; *c != '\0'; ++c) {
        out.push_back(static_cast<unsigned char>(*c));
    }
}
void Put16(std::vector<unsigned char>& out, std::uint16_t v) {
    out.push_back(static_cast<unsigned char>(v));
    out.push_back(static_cast<unsigned char>(v >> 8));
}
}  // namespace

std::vector<unsigned char> SavedFile::Wave(const std::vector<short>& samples, int rate) {
    const auto data = static_cast<std::uint32_t>(samples.size() * 2);
    std::vector<unsigned char> out;
    out.reserve(44 + data);
    PutTag(out, "RIFF");
    Put32(out, 36 + data);
    PutTag(out, "WAVEfmt ");
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, 1);  // mono
    Put32(out, static_cast<std::uint32_t>(rate));
    Put32(out, static_cast<std::uint32_t>(rate) * 2);  // bytes a second
    Put16(out, 2);                                     // bytes a frame
    Put16(out, 16);                                    // bits a sample
    PutTag(out, "data");
    Put32(out, data);
    for (const short v : samples) {
        Put16(out, static_cast<std::uint16_t>(v));
    }
    return out;
}

bool SavedFile::Write(const std::string& path, const std::vector<unsigned char>& bytes,
                      std::string& error) {
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    std::string temporary = folder + "." + name + ".XXXXXX";
    const int fd = mkstemp(temporary.data());
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    const mode_t mask = umask(0);
    umask(mask);
    bool written = fchmod(fd, 0666 & ~mask) == 0;
    std::size_t done = 0;
    while (written && done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        written = n > 0;
        done += written ? static_cast<std::size_t>(n) : 0;
    }
    written = written && fsync(fd) == 0;
    const int saved = errno;
    written = (::close(fd) == 0) && written;
    if (!written || std::rename(temporary.c_str(), path.c_str()) != 0) {
        error = std::strerror(written ? errno : (saved != 0 ? saved : EIO));
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}
