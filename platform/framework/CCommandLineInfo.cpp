/*
 * Takes a non-option argument as the file while no name is set.
 */
#include "platform/framework/CCommandLineInfo.h"

void CCommandLineInfo::ParseParam(const char* param, bool isFlag, bool /*isLast*/) {
    if (!isFlag && m_strFileName.IsEmpty()) {
        m_strFileName = param;
        m_nShellCommand = FileOpen;
    }
}
