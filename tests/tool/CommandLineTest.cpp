// tonescribe's own command line, run as a user runs it: what answers without
// a display, what is refused, and the one line that replaces Qt's abort when
// there is no desktop.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// What one run left behind, for a test to compare with its row. The command has ended by the time
// a test sees it, so status and out belong to the same finished run.
struct Result {
    // Stays -1 when popen gives no pipe. No row expects -1, so a command that could not be started
    // fails its row.
    int status = -1;
    std::string out;  // stdout and stderr together
};

// Runs `tonescribe ARGS` with no display of any kind (and the virtual card).
Result Tonescribe(const std::string& args, const std::string& audio = "TONESCRIBE_AUDIO=virtual") {
    // The shell splits audio and args, as neither is quoted: audio may hold several assignments,
    // and "--scale 2" arrives as two arguments. A caller's audio replaces the default altogether,
    // so it must name TONESCRIBE_AUDIO itself to get the virtual card.
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM " + audio +
                                " '" + std::string(TONESCRIBE_EXE) + "' " + args +
                                " 2>&1 </dev/null";
    Result r;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        std::size_t got = 0;
        // Reads to the end of the output before pclose waits; a program with more to write than
        // the pipe holds could not finish otherwise. fread adds no terminating zero, so got bounds
        // each append.
        while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) {
            r.out.append(buffer, got);
        }
        const int raw = pclose(pipe);
        // pclose gives a wait status, not an exit code. Exit 1 becomes 1; death by SIGABRT, signal
        // 6, becomes 128 + 6 = 134, so an abort can't pass for the status 1 of a refusal.
        r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
    }
    return r;
}

TEST(CommandLine, AnswersWithoutADisplay) {
    struct Row {
        const char* name;
        const char* args;
        int status;
        std::vector<const char*> says;
    };
    // The "_taken" rows prove a value good by what comes next: the run gets as far as the missing
    // desktop, which also ends with status 1. Only the text tells "--scale 2" from "--scale 5".
    const Row rows[] = {
        {"help",
         "--help",
         0,
         {"Usage: tonescribe", "--input", "--display", "--history", "--scale", "TONESCRIBE_AUDIO",
          "since\nPlay", "Exit status"}},
        {"version", "--version", 0, {"Tonescribe 1.0.0.1", "Qt 6.", "PulseAudio client library"}},
        {"list_inputs_on_the_virtual_card",
         "--list-inputs",
         0,
         {"built-in virtual sound card is in use (TONESCRIBE_AUDIO=virtual)"}},
        {"unknown_option", "--bogus", 1, {"unknown option '--bogus'", "--help"}},
        {"input_without_a_value", "--input", 1, {"--input needs a value"}},
        {"scale_out_of_range", "--scale 5", 1, {"--scale takes 1, 2, 3 or 4"}},
        {"scale_not_a_number", "--scale=big", 1, {"--scale takes 1, 2, 3 or 4"}},
        {"scale_without_a_value", "--scale", 1, {"--scale takes 1, 2, 3 or 4"}},
        {"scale_taken", "--scale 2", 1, {"graphical desktop"}},
        {"display_unknown",
         "--display piano",
         1,
         {"--display takes oscilloscope, fourier, spectrogram or tuner"}},
        {"display_without_a_value", "--display", 1, {"--display takes"}},
        {"display_taken", "--display=tuner", 1, {"graphical desktop"}},
        {"history_too_short",
         "--history 1",
         1,
         {"--history takes a number of seconds from 2 to 60"}},
        {"history_not_a_number", "--history=ten", 1, {"--history takes"}},
        {"history_taken", "--history 30", 1, {"graphical desktop"}},
        {"no_desktop", "", 1, {"graphical desktop", "xvfb-run tonescribe"}},
        {"no_desktop_with_a_file", "lesson.txt", 1, {"xvfb-run"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Result r = Tonescribe(row.args);
        EXPECT_EQ(r.status, row.status) << r.out;
        for (const char* text : row.says) {
            EXPECT_NE(r.out.find(text), std::string::npos) << text << " in:\n" << r.out;
        }
    }
}

// The help and the messages in the user's language, as the environment of a
// desktop session chooses it; the values a user types stay as they are.
TEST(CommandLine, AnswersInTheUsersLanguage) {
    struct Row {
        const char* name;
        const char* env;
        const char* args;
        int status;
        std::vector<const char*> says;
    };
    // The French row sets LANG=C as well, so LANGUAGE must win over it; the Spanish row empties
    // LANGUAGE, which leaves the choice to LANG.
    const Row rows[] = {
        {"german_help",
         "LANGUAGE=de",
         "--help",
         0,
         {"Aufruf: tonescribe", "--notes", "letters", "solfege", "R\u00fcckgabewert"}},
        {"french_unknown_option",
         "LANGUAGE=fr LANG=C",
         "--bogus",
         1,
         {"option inconnue \u00ab --bogus \u00bb", "Essayez \u00ab tonescribe --help \u00bb"}},
        {"spanish_from_lang",
         "LANGUAGE= LANG=es_ES.UTF-8",
         "--scale 7",
         1,
         {"--scale admite 1, 2, 3 o 4"}},
        {"brazilian_no_desktop",
         "LANGUAGE=pt_BR",
         "",
         1,
         {"n\u00e3o h\u00e1 \u00e1rea de trabalho gr\u00e1fica", "xvfb-run tonescribe"}},
        {"norwegian_virtual_card",
         "LANGUAGE=nb",
         "--list-inputs",
         0,
         {"Det innebygde virtuelle lydkortet er i bruk"}},
        {"italian_notes",
         "LANGUAGE=it",
         "--notes do-re-mi",
         1,
         {"--notes accetta letters, german, solfege o language"}},
        {"english_under_c",
         "LANGUAGE=en LANG=C",
         "--bogus",
         1,
         {"tonescribe: unknown option '--bogus'\nTry 'tonescribe --help' for more information.\n"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // An empty LC_ALL counts as unset, so one exported by whoever runs the tests can't
        // override a row's LANG. The virtual card is named again because this argument replaces
        // the default.
        const Result r =
            Tonescribe(row.args, std::string("TONESCRIBE_AUDIO=virtual LC_ALL= ") + row.env);
        EXPECT_EQ(r.status, row.status) << r.out;
        for (const char* text : row.says) {
            EXPECT_NE(r.out.find(text), std::string::npos) << text << " in:\n" << r.out;
        }
    }
}

// --list-inputs names what answered, and never lists a server's inputs when
// none answered; an unknown backend name is said, and the automatic choice
// made.
TEST(CommandLine, ListInputsSaysWhatAnswered) {
    // A socket path that isn't there keeps a sound server running on the test machine from
    // answering. The space at the end separates this assignment from the one each row appends.
    const std::string noServer = "PULSE_SERVER=unix:/nonexistent/native ";
    struct Row {
        const char* name;
        std::string audio;
        int status;
        std::vector<const char*> says;
    };
    // "Virtual" with a capital is an unknown name, so the match is exact. The automatic choice
    // then finds no server and ends at the virtual card, with status 0 where the forced pulse
    // gives 1.
    const Row rows[] = {
        {"pulse_forced_without_a_server",
         noServer + "TONESCRIBE_AUDIO=pulse",
         1,
         {"No sound server answered (TONESCRIBE_AUDIO=pulse, but"}},
        {"unknown_value_falls_back_automatically",
         noServer + "TONESCRIBE_AUDIO=Virtual",
         0,
         {"TONESCRIBE_AUDIO=Virtual is not known (pulse or virtual)",
          "built-in virtual sound card is in use"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Result r = Tonescribe("--list-inputs", row.audio);
        EXPECT_EQ(r.status, row.status) << r.out;
        for (const char* text : row.says) {
            EXPECT_NE(r.out.find(text), std::string::npos) << text << " in:\n" << r.out;
        }
        // The tab limits this to a listed entry; a sentence that merely has the word playback
        // would not match.
        EXPECT_EQ(r.out.find("playback\t"), std::string::npos) << r.out;
    }
}

}  // namespace
