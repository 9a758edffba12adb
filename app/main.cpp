// Tonescribe's entry point: its own options, then the resources and the
// framework's start-up with the static application object.
//
//   --input playback|microphone|NAME   what to record (kept for next time)
//   --input=...                        the same
//   --list-inputs                      the inputs the sound server offers
// Everything else goes to the framework's command line (a file name).
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "app/CTonescribeApp.h"
#include "platform/winmm/AudioSystem.h"
#include "res/TonescribeResources.h"

namespace {

// What --list-inputs prints: one line per choice, its --input value, a tab
// and what it is.
int ListInputs() {
    std::vector<InputDevice> inputs;
    if (!AudioSystem::Instance().ListInputs(inputs)) {
        std::puts(
            "No sound server was found: Tonescribe records its own tone on its built-in "
            "virtual sound card.");
        return 0;
    }
    std::puts("playback\tWhat the computer plays");
    std::puts("microphone\tMicrophone (the default input)");
    for (const InputDevice& input : inputs) {
        std::printf("%s\t%s\n", input.name.c_str(), input.description.c_str());
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<char*> passed{argv[0]};
    bool list = false;
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        if (std::strcmp(arg, "--list-inputs") == 0) {
            list = true;
        } else if (std::strcmp(arg, "--input") == 0) {
            if (i + 1 >= argc || argv[i + 1][0] == '\0') {
                std::fputs(
                    "tonescribe: --input needs a value: playback, microphone or an input's "
                    "name (tonescribe --list-inputs shows them)\n",
                    stderr);
                return 1;
            }
            theApp.m_strInputOption = argv[++i];
        } else if (std::strncmp(arg, "--input=", 8) == 0 && arg[8] != '\0') {
            theApp.m_strInputOption = arg + 8;
        } else {
            passed.push_back(argv[i]);
        }
    }
    if (list) {
        return ListInputs();
    }
    passed.push_back(nullptr);
    RegisterTonescribeResources();
    return AfxWinMain(static_cast<int>(passed.size()) - 1, passed.data());
}
