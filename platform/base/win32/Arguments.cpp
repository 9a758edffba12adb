#include "platform/base/Arguments.h"

#include <windows.h>

#include <shellapi.h>

#include "platform/base/win32/SystemText.h"

Arguments::Arguments(int argc, char** argv) {
    int count = 0;
    if (wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count)) {
        for (int i = 0; i < count; ++i) {
            m_values.push_back(SystemText::Utf8(wide[i]));
        }
        LocalFree(wide);
    }
    // Never fewer than main() was given: a command line that cannot be read
    // again is taken as main() had it.
    if (static_cast<int>(m_values.size()) != argc) {
        m_values.assign(argv, argv + argc);
    }
    for (std::string& value : m_values) {
        m_pointers.push_back(value.data());
    }
    m_pointers.push_back(nullptr);
}
