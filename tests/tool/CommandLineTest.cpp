// tonescribe's own command line, run as a user runs it: what answers without
// a display, what is refused, and the one line that replaces Qt's abort when
// there is no desktop.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RunCommand.h"

namespace {

using testrun::Result;

// Runs `tonescribe ARGS` with no display of any kind (and the virtual card).
Result Tonescribe(const std::string& args, const std::string& audio = "TONESCRIBE_AUDIO=virtual") {
    return testrun::RunCommand("env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM " + audio +
                               " '" + std::string(TONESCRIBE_EXE) + "' " + args +
                               " 2>&1 </dev/null");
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
    const Row rows[] = {
        {"german_help",
         "LANGUAGE=de",
         "--help",
         0,
         {"Aufruf: tonescribe", "--notes", "letters", "solfege", "--a4", "--transpose",
          "R\u00fcckgabewert"}},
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
        {"a4_outside_its_range",
         "LANGUAGE=en LANG=C",
         "--a4 500",
         1,
         {"--a4 takes the A4 to tune to, in Hz from 415 to 466"}},
        {"transpose_unknown",
         "LANGUAGE=en LANG=C",
         "--transpose G",
         1,
         {"--transpose takes Bb, Eb, F, C or semitones from -24 to 24"}},
        {"english_under_c",
         "LANGUAGE=en LANG=C",
         "--bogus",
         1,
         {"tonescribe: unknown option '--bogus'\nTry 'tonescribe --help' for more information.\n"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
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
