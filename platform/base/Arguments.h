// Arguments — the command line as UTF-8, whatever the system handed main().
//
// On Linux main()'s argv is the user's bytes as typed or as the desktop
// passed them (UTF-8 on every desktop), and is taken as it is. On Windows
// argv is in the ANSI code page, which cannot hold every file name: "Open
// with" on a recording named "Récital.flac" on a computer set to another
// page, or any name in Greek or Cyrillic on a Western one, would arrive
// damaged and be "no such file". There the arguments are read again from
// the wide command line the system keeps (argv itself where that cannot be
// had), so that every path reaches the layers' UTF-8 file calls whole.
//
// Main thread, once, at start. Values() is shaped like main()'s argv (Count()
// strings, then a null) and lives as long as the object.
#pragma once

#include <string>
#include <vector>

class Arguments {
  public:
    Arguments(int argc, char** argv);
    Arguments(const Arguments&) = delete;
    Arguments& operator=(const Arguments&) = delete;

    int Count() const { return static_cast<int>(m_values.size()); }
    char** Values() { return m_pointers.data(); }

  private:
    std::vector<std::string> m_values;
    std::vector<char*> m_pointers;
};
