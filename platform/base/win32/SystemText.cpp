/*
 * Converts between UTF-8 and wide strings and puts system error codes into words. Each conversion
 * asks the system for the length first, then fills a string of that size.
 */
#include "platform/base/win32/SystemText.h"

#include <windows.h>

std::wstring SystemText::Wide(const std::string& utf8) {
    // MultiByteToWideChar fails on a length of 0, so empty text is answered here.
    if (utf8.empty()) {
        return {};
    }
    const int length =
        MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(),
                        length);
    return wide;
}

std::string SystemText::Utf8(const wchar_t* wide) {
    if (wide == nullptr || *wide == L'\0') {
        return {};
    }
    const int length = WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
    // With -1 the length counts the terminator: "abc" gives 4, so the string holds 3 and the
    // terminator falls on its own closing null.
    std::string text(static_cast<std::size_t>(length > 0 ? length - 1 : 0), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide, -1, text.data(), length, nullptr, nullptr);
    return text;
}

std::string SystemText::ErrorWords(unsigned long code) {
    char* words = nullptr;
    const DWORD length = FormatMessageA(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, 0, reinterpret_cast<char*>(&words), 0, nullptr);
    std::string text = length > 0 && words != nullptr ? std::string(words, length)
                                                      : "error " + std::to_string(code);
    // The system allocated this buffer; after a failure the pointer is still null, which LocalFree
    // accepts.
    LocalFree(words);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ' ||
                             text.back() == '.')) {
        text.pop_back();
    }
    return text;
}
