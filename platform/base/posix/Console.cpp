#include "platform/base/Console.h"

// The standard streams are the terminal's, or what the shell redirected.
void Console::AttachToParent() {}
