// SavedFile — what the save command writes, and how: a picture or a sound
// of the document, written as a new file under the chosen name.
//
// Write is SafeFile's: whole or not at all, the mode of a file replaced
// kept, nothing but a regular file (or a link) replaced. Any thread.
#pragma once

#include <string>
#include <vector>

class SavedFile {
  public:
    // A 16-bit mono WAV file of `samples` at `rate` Hz.
    static std::vector<unsigned char> Wave(const std::vector<short>& samples, int rate);
    // False with `error` set (one phrase: strerror's words, or why the name
    // cannot be replaced) when the file could not be written.
    static bool Write(const std::string& path, const std::vector<unsigned char>& bytes,
                      std::string& error);
};
