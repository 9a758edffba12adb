/*
 * Copies argv, then builds a null-terminated pointer list into the copies, which must stay
 * unmoved.
 */
#include "platform/base/Arguments.h"

Arguments::Arguments(int argc, char** argv) : m_values(argv, argv + argc) {
    for (std::string& value : m_values) {
        m_pointers.push_back(value.data());
    }
    m_pointers.push_back(nullptr);
}
