/*
 * Format measures its text before writing it, while the search and the cuts answer out-of-range
 * positions with -1, an empty string or a clamped start.
 */
#include "platform/base/CString.h"

#include <cstdarg>
#include <cstdio>

CString& CString::Format(const char* format, ...) {
    va_list args;
    va_start(args, format);
    // Measuring uses up its argument list, so it gets a copy and args stays fresh for the writing
    // pass.
    va_list copy;
    va_copy(copy, args);
    const int needed = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (needed < 0) {
        m_text.clear();
    } else {
        // One place more for the zero vsnprintf writes, trimmed off afterwards.
        m_text.resize(static_cast<size_t>(needed) + 1);
        std::vsnprintf(m_text.data(), m_text.size(), format, args);
        m_text.resize(static_cast<size_t>(needed));
    }
    va_end(args);
    return *this;
}

int CString::Find(char ch, int start) const {
    if (start < 0 || start > GetLength()) {
        return -1;
    }
    const size_t at = m_text.find(ch, static_cast<size_t>(start));
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

CString CString::Left(int count) const {
    if (count <= 0) {
        return CString();
    }
    return CString(m_text.substr(0, static_cast<size_t>(count)));
}

CString CString::Mid(int first) const {
    if (first < 0) {
        first = 0;
    }
    if (first >= GetLength()) {
        return CString();
    }
    return CString(m_text.substr(static_cast<size_t>(first)));
}

CString CString::Mid(int first, int count) const {
    // A negative first counts as 0 and leaves count unshortened.
    return Mid(first).Left(count);
}
