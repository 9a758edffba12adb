// CCommandLineInfo — what the command line asks for: a new document (no
// arguments) or opening the file named by the first argument that is not an
// option. Options (arguments starting with '-') are recorded and otherwise
// ignored: the application defines none.
#pragma once

#include "platform/base/CString.h"

class CCommandLineInfo {
  public:
    enum { FileNew, FileOpen, FileNothing };

    virtual ~CCommandLineInfo() = default;
    virtual void ParseParam(const char* param, bool isFlag, bool isLast);

    int m_nShellCommand = FileNew;
    CString m_strFileName;
};
