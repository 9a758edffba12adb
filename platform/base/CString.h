// CString — a value string of 8-bit characters (UTF-8 where it reaches Qt).
//
// Copyable, comparable, and convertible to `const char*` for as long as the
// string is neither changed nor destroyed. Any thread, one object per thread.
#pragma once

#include <string>

class CString {
  public:
    CString() = default;
    CString(const char* text)
        : m_text(text != nullptr ? text : "") {}            // NOLINT: implicit by design
    CString(std::string text) : m_text(std::move(text)) {}  // NOLINT
    CString(const char* text, int length) : m_text(text, static_cast<size_t>(length)) {}

    int GetLength() const { return static_cast<int>(m_text.size()); }
    bool IsEmpty() const { return m_text.empty(); }
    void Empty() { m_text.clear(); }
    const char* GetString() const { return m_text.c_str(); }
    operator const char*() const { return m_text.c_str(); }  // NOLINT: implicit by design
    const std::string& str() const { return m_text; }

    // printf-style formatting; replaces the contents. Returns *this.
    CString& Format(const char* format, ...) __attribute__((format(printf, 2, 3)));

    // Index of the first `ch` at or after `start`, or -1.
    int Find(char ch, int start = 0) const;
    CString Left(int count) const;
    CString Mid(int first) const;
    CString Mid(int first, int count) const;

    CString& operator+=(const CString& other) {
        m_text += other.m_text;
        return *this;
    }
    friend CString operator+(const CString& a, const CString& b) {
        return CString(a.m_text + b.m_text);
    }
    friend CString operator+(const CString& a, const char* b) { return CString(a.m_text + b); }
    friend CString operator+(const char* a, const CString& b) { return CString(a + b.m_text); }
    friend bool operator==(const CString& a, const CString& b) { return a.m_text == b.m_text; }
    friend bool operator==(const CString& a, const char* b) { return a.m_text == b; }

  private:
    std::string m_text;
};
