/*
 * Wave builds the complete file in memory, a 44-byte header followed by the samples, and Write
 * passes finished bytes on to SafeFile. The Put helpers append the lowest byte first, as RIFF
 * wants, whatever the host's byte order.
 */
#include "document/SavedFile.h"

#include <cstdint>

#include "platform/base/SafeFile.h"

namespace {
void Put32(std::vector<unsigned char>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<unsigned char>(v >> (8 * i)));
    }
}
// The closing zero is not written, so the trailing space in "WAVEfmt " is needed to fill its eight
// bytes.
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
    // Counts what follows this field: 4096 samples make 8192 data bytes, so 8228 here.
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
    return SafeFile::Write(path, bytes.data(), bytes.size(), error);
}
