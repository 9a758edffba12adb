// SavedFile — what the save command writes, and how: a picture or a sound
// of the document, written as a new file under the chosen name.
//
// Write puts the bytes into a temporary file in the same folder and renames
// it over the name only once all of them are on disk: a failure (a full
// disk, a folder without permission) leaves nothing under the name and no
// temporary file, and says why. Any thread; plain POSIX calls.
#pragma once

#include <string>
#include <vector>

class SavedFile {
  public:
    // A 16-bit mono WAV file of `samples` at `rate` Hz.
    static std::vector<unsigned char> Wave(const std::vector<short>& samples, int rate);
    // False with `error` set (strerror's words) when the file could not be
    // written.
    static bool Write(const std::string& path, const std::vector<unsigned char>& bytes,
                      std::string& error);
};
