// DisplayServer — what the program needs to know of the system's display
// before Qt starts, and of what Qt's platform says about it: whether there is
// a desktop to show a window on, whether Qt may be kept from loading OpenGL,
// and which of Qt's messages about the display are ours to handle. On Linux
// (DisplayServer.cpp) that is an X server or a Wayland compositor; on
// Windows (win32/DisplayServer.cpp) the desktop is always there and Qt draws
// with GDI, so there is nothing to find and nothing to avoid.
//
// Find and AvoidOpenGL: the user-interface thread, before the QApplication.
// Judge: any thread (Qt's message handler).
#pragma once

#include <QString>
#include <string>

class DisplayServer {
  public:
    // Whether a graphical desktop can be reached: a platform named in
    // QT_QPA_PLATFORM, a Wayland socket, or an X display that accepts a
    // connection. When none can, `why` says so in a phrase.
    static bool Find(std::string& why);
    // Tells Qt's platform, before the QApplication, to load no OpenGL driver
    // where no window needs one (see CWinApp.h's AfxAvoidOpenGL).
    static void AvoidOpenGL();

    enum class Verdict {
        Pass,  // not about the display: the next handler's
        Drop,  // expected noise of what AvoidOpenGL asked for
        Lost,  // the connection to the display broke
    };
    // What a message of Qt's (its logging category may be null) means.
    static Verdict Judge(const char* category, const QString& text);
};
