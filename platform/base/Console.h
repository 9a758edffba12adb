// Console — the terminal a window program was started from, for what it
// prints there (--help, --version, --list-inputs, the log lines). On Linux
// the standard streams are the terminal's already. On Windows a program of
// the window subsystem starts with none: started from a console (cmd,
// PowerShell), its output and errors are attached to that console, unless
// they were redirected to a file or a pipe, which stay as they are. Started
// from the Start menu there is no console, and nothing changes.
// Main thread, once, before anything is printed.
#pragma once

class Console {
  public:
    static void AttachToParent();
};
