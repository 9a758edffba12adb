// Tonescribe's entry point: its own options, then the resources and the
// framework's start-up with the static application object. --help,
// --version and --list-inputs answer without a display.

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "analysis/NoteNames.h"
#include "app/CTonescribeApp.h"
#include "audio/Voice.h"
#include "display/DisplayRegistry.h"
#include "document/CTonescribeDoc.h"
#include "platform/base/Arguments.h"
#include "platform/base/Console.h"
#include "platform/framework/ResourceTable.h"
#include "platform/nls/Nls.h"
#include "platform/winmm/AudioSystem.h"
#include "platform/winmm/virtual/VirtualSoundCard.h"
#include "res/TonescribeResources.h"

namespace {

// QT_TRANSLATE_NOOP only marks the text for the translators; the lookup happens where main passes
// kHelp to Nls::Text, once the language is chosen. The context "main" has to be the same in both
// places.
constexpr const char* kHelp = QT_TRANSLATE_NOOP(
    "main",
    "Usage: tonescribe [OPTION]... [FILE]\n"
    "An audio oscilloscope, spectrum analyser and tone generator for the classroom.\n"
    "Press Play and watch what the computer plays or hears; the arrow keys switch\n"
    "the built-in tone on and change its pitch and volume.\n"
    "\n"
    "Options:\n"
    "  --input WHAT     what to record, kept for the next start:\n"
    "                     playback    what the computer plays (the default)\n"
    "                     microphone  the default input\n"
    "                     NAME        an input of the sound server (see --list-inputs)\n"
    "  --display WHAT   the display to start in: oscilloscope (the default),\n"
    "                   fourier, spectrogram (the last seconds, with the pitch\n"
    "                   and the notes held), tuner (the note, how many cents\n"
    "                   off, the pitch and the level) or level (a sound level\n"
    "                   meter in dB(A), dB(C) or dB(Z), Fast or Slow, with Leq\n"
    "                   and maximum); the display's context menu switches\n"
    "                   between all five\n"
    "  --history SECONDS  how many seconds the spectrogram shows (2 to 60; 10)\n"
    "  --notes NAMES    how the window names notes, kept for the next start:\n"
    "                     letters   C D E F G A B, A4 = 440 Hz\n"
    "                     german    the same with H for B and B for B flat\n"
    "                     solfege   Do Re Mi Fa Sol La Si, La3 = 440 Hz\n"
    "                     language  as the window's language does (the default)\n"
    "  --a4 HZ          the A4 to tune to, from 415 to 466 (440), kept for the next\n"
    "                   start: 442 or 443 for many orchestras, 415 for baroque\n"
    "  --transpose KEY  name notes as a transposing instrument's part writes them,\n"
    "                   kept for the next start: Bb (clarinet, trumpet), Eb (alto\n"
    "                   saxophone), F (horn), C (as they sound, the default), or\n"
    "                   semitones from -24 to 24; the context menu's Tuning\n"
    "                   changes both\n"
    "  --tone HZ        play the tone at HZ (10 to 22000, to a tenth) from the start;\n"
    "                   the arrow keys step on from there\n"
    "  --waveform WHAT  the tone's voice, kept for the next start: sine (the\n"
    "                   default, the one the arrow keys always played), square,\n"
    "                   triangle, sawtooth (band-limited), noise (white), pink\n"
    "                   or sweep (two octaves up and back in 10 s)\n"
    "  --beats HZ       a second tone HZ above the first (0.1 to 20; 0 for none),\n"
    "                   kept for the next start; the context menu's Tone chooses\n"
    "                   the voice, the beats and the frequency too\n"
    "  --scale N        draw the whole window N times larger (1 to 4), for a\n"
    "                   projector or the back of the room; lowered, with a line\n"
    "                   on stderr, where the screen cannot show it whole\n"
    "  --list-inputs    list the inputs the sound server offers, and exit\n"
    "  --help           show this help, and exit\n"
    "  --version        show the version and the libraries in use, and exit\n"
    "  FILE             a recording to play through the window as if it were\n"
    "                   recorded: a WAV, FLAC, Ogg or MP3 file, or any other the\n"
    "                   analyser reads; Pause, Home (to its start) and the context\n"
    "                   menu's Loop and Close the recording steer it\n"
    "Qt's own options (-platform, -style, -geometry, ...) are passed on to Qt.\n"
    "\n"
    "Environment:\n"
    "  TONESCRIBE_AUDIO=pulse|virtual  force the PulseAudio (or PipeWire) server or\n"
    "                   the built-in virtual sound card; by default the server is\n"
    "                   used when one answers within two seconds\n"
    "  QT_QPA_PLATFORM, DISPLAY, WAYLAND_DISPLAY  where the window is shown\n"
    "  LANGUAGE, LC_ALL, LC_MESSAGES, LANG  the language of the window and of\n"
    "                   these messages (English, German, French, Spanish,\n"
    "                   Brazilian Portuguese, Norwegian Bokmål, Italian)\n"
    "The input choice, the note names, the tuning, the tone's voice and the level\n"
    "meter's choices are kept in ~/.config/Quillmere/Tonescribe.conf (Sound/Input,\n"
    "Display/Notes, Display/A4, Display/Transpose, Tone/Voice, Tone/Beats,\n"
    "Level/Weighting, Level/Time, and each input's calibration under\n"
    "LevelCalibration); the display's context menu (right-click, the Menu key or\n"
    "Shift+F10) changes the input (\"Record from\"), the tuning, the level meter\n"
    "(and calibrates it: play a known level, type it) and the tone too.\n"
    "Ctrl+S saves the picture on the display (PNG) or the sound recorded since\n"
    "Play, at most its last 30 seconds, in whole 4096-sample buffers ending with\n"
    "the one on the screen (WAV, 16-bit 44100 Hz mono).\n"
    "\n"
    "Exit status: 0 when all went well, 1 for a wrong option, an input the sound\n"
    "server does not have, a document that cannot be opened, or when there is no\n"
    "graphical desktop to show the window on (run it under xvfb-run then).\n");

// Qt's own options that take a value, passed on with it.
constexpr const char* kQtOptionsWithValue[] = {
    "-platform",    "-platformpluginpath", "-platformtheme", "-plugin", "-qwindowgeometry",
    "-qwindowicon", "-qwindowtitle",       "-session",       "-style",  "-stylesheet",
    "-display",     "-geometry",           "-qmljsdebugger"};
// These are passed on alone. An option that takes a value belongs in the list above, or its value
// would be read as an argument in its own right.
constexpr const char* kQtOptionsAlone[] = {"-reverse", "-widgetcount", "-nograb", "-dograb",
                                           "-sync"};

// Compares whole words, case included: "-platform" is found, but "-platform=xcb" is not, and main
// then refuses it as an unknown option.
bool Among(const char* arg, const char* const* list, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        if (std::strcmp(arg, list[i]) == 0) {
            return true;
        }
    }
    return false;
}

// Prints the versions and returns the exit status. It registers the resources itself because the
// product version comes from the resource table, and main returns from here before reaching its
// own registration.
int Version() {
    RegisterTonescribeResources();
    std::printf("Tonescribe %s\n", ResourceTable::Instance().Version().productVersion.c_str());
    std::printf("Qt %s (built with %s)\n", qVersion(), QT_VERSION_STR);
    std::printf("%s\n", AudioSystem::LibraryVersions().c_str());
    // Output may still sit in the buffer, so the flush is where a failed write, such as to a full
    // disk, shows up; it turns the exit status into 1.
    return std::fflush(stdout) == 0 ? 0 : 1;
}

// The choices --input takes, a line each: its value, a tab and what it is,
// each line after `indent`.
void PrintChoices(std::FILE* out, const char* indent, const std::vector<InputDevice>& inputs) {
    // The value before the tab is what the user types after --input, so it stays untranslated;
    // only the description goes through Nls.
    std::fprintf(out, "%splayback\t%s\n", indent,
                 Nls::Text("main", "What the computer plays").c_str());
    std::fprintf(out, "%smicrophone\t%s\n", indent,
                 Nls::Text("main", "Microphone (the default input)").c_str());
    for (const InputDevice& input : inputs) {
        std::fprintf(out, "%s%s\t%s\n", indent, input.name.c_str(), input.description.c_str());
    }
}

// What --list-inputs prints: one line per choice, its --input value, a tab
// and what it is; which server answered goes to stderr, so that the list
// stays a list.
int ListInputs() {
    AudioSystem& sound = AudioSystem::Instance();
    std::vector<InputDevice> inputs;
    // A false result has two meanings, told apart by the backend's type: a real sound service that
    // did not answer is an error with status 1, while the built-in card is a normal state,
    // explained with status 0.
    if (!sound.ListInputs(inputs)) {
        // The system's sound service (PulseAudio, Windows'), not the card.
        if (dynamic_cast<VirtualSoundCard*>(&sound.Backend()) == nullptr) {
            std::printf("%s\n", Nls::Fill(Nls::Text("main", "No sound server answered (%1)."),
                                          {sound.Reason()})
                                    .c_str());
            return 1;
        }
        std::printf("%s\n", Nls::Fill(Nls::Text("main",
                                                "The built-in virtual sound card is in use "
                                                "(%1): Tonescribe records its own tone "
                                                "there."),
                                      {sound.Reason()})
                                .c_str());
        return std::fflush(stdout) == 0 ? 0 : 1;
    }
    std::fprintf(stderr, "%s\n",
                 Nls::Fill(Nls::Text("main", "Tonescribe: the inputs of %1 (%2):"),
                           {sound.Backend().ServerName(), sound.Reason()})
                     .c_str());
    PrintChoices(stdout, "", inputs);
    return std::fflush(stdout) == 0 ? 0 : 1;
}

// --input NAME must name an input of the server that answers, or nothing is
// kept: a wrong name saved would make every later start record the default
// input without a word. Without a server (the virtual card) there is
// nothing to check against, and the name is kept for when one answers.
bool InputExists(const std::string& option) {
    const InputChoice choice = InputChoice::FromText(option);
    // Only a named input can be missing; the other kinds, such as playback, need no look at the
    // server.
    if (choice.kind != InputChoice::Kind::Named) {
        return true;
    }
    AudioSystem& sound = AudioSystem::Instance();
    std::vector<InputDevice> inputs;
    if (!sound.ListInputs(inputs)) {
        return true;
    }
    for (const InputDevice& input : inputs) {
        // The name has to match exactly, as the list prints it before the tab; a description is
        // not accepted in its place.
        if (input.name == choice.name) {
            return true;
        }
    }
    std::fprintf(stderr, "tonescribe: %s\n",
                 Nls::Fill(Nls::Text("main",
                                     "%1 has no input named '%2'; nothing was changed. "
                                     "Its inputs:"),
                           {sound.Backend().ServerName(), option})
                     .c_str());
    // The list goes to stderr with the complaint, indented beneath it, so standard output stays
    // empty on failure.
    PrintChoices(stderr, "  ", inputs);
    return false;
}

// --scale N: Qt's own scale factor, the path a HiDPI screen takes, so that
// every text, line and button grows and each frame is drawn at the finer
// pixels; times any factor the desktop already set. False for anything but
// 1 to 4.
bool ScaleBy(const char* value) {
    // The length test comes first, so an empty value, which main passes when --scale is the last
    // argument, and a longer one such as "10" are both refused.
    if (std::strlen(value) != 1 || value[0] < '1' || value[0] > '4') {
        return false;
    }
    const double desktop = qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
                               ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
                               : 1.0;
    // With a desktop factor of 1.5 and --scale 2 the result is 1.5 * 2 = 3.
    const double factor = (desktop > 0.0 ? desktop : 1.0) * (value[0] - '0');
    // Qt reads this variable when its application object starts, so it has to be set while the
    // options are parsed, before AfxWinMain.
    qputenv("QT_SCALE_FACTOR", QByteArray::number(factor));
    return true;
}

// The values --notes takes (CTonescribeApp turns them into a naming).
constexpr const char* kNoteNamings[] = {"letters", "german", "solfege", "language"};

// --history SECONDS: a number from 2 to 60.
bool HistoryOf(const char* value, double& seconds) {
    char* end = nullptr;
    // strtod sets errno on overflow but does not clear it on success, so an older error would
    // otherwise make a good number look wrong.
    errno = 0;
    const double v = std::strtod(value, &end);
    // Refuses text without a number, trailing text as in "10s", and values out of range. The range
    // is written as a negated test so that "nan", which fails every comparison, is refused too. On
    // refusal the caller's seconds stay untouched.
    if (end == value || *end != '\0' || errno != 0 || !(v >= 2.0 && v <= 60.0)) {
        return false;
    }
    seconds = v;
    return true;
}

// Expects the complaint already translated, writes it with a pointer to --help on stderr, and
// returns 1 so that main can end with "return Usage(...)".
int Usage(const std::string& complaint) {
    std::fprintf(stderr, "tonescribe: %s\n%s\n", complaint.c_str(),
                 Nls::Text("main", "Try 'tonescribe --help' for more information.").c_str());
    return 1;
}

}  // namespace

// Reads the arguments once from left to right, sorting them into options for theApp or static
// state, and words collected in passed for the framework. The first wrong option ends the program,
// and --help and --version answer as soon as they are met: "--version --bogus" prints the version,
// "--bogus --version" complains. The input list, the input check and the start-up wait until the
// whole line has been read.
int main(int argc, char** argv) {
    Arguments arguments(argc, argv);  // every file name whole, on Windows too
    argc = arguments.Count();
    argv = arguments.Values();
    Console::AttachToParent();
    // Comes before the loop because the help and the complaints in it are looked up by Nls::Text
    // as they are printed.
    Nls::Choose();
    // Begins with the program's name, as an argument vector must. It holds pointers taken from
    // argv, not copies of the text; arguments stays in scope until main returns.
    std::vector<char*> passed{argv[0]};
    bool list = false;
    bool filesOnly = false;
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        // A lone "-" and an empty argument count as file names here, as does everything after
        // "--", even a word that begins with a dash.
        if (filesOnly || arg[0] != '-' || std::strcmp(arg, "-") == 0) {
            passed.push_back(argv[i]);
        } else if (std::strcmp(arg, "--") == 0) {
            // The "--" itself is not passed on: "-- -take.wav" adds only "-take.wav" to passed.
            filesOnly = true;
        } else if (std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0) {
            std::fputs(Nls::Text("main", kHelp).c_str(), stdout);
            return std::fflush(stdout) == 0 ? 0 : 1;
        } else if (std::strcmp(arg, "--version") == 0) {
            return Version();
        } else if (std::strcmp(arg, "--list-inputs") == 0) {
            // Only noted here, so a wrong option later on the line is still reported instead of
            // the list.
            list = true;
        } else if (std::strcmp(arg, "--scale") == 0 || std::strncmp(arg, "--scale=", 8) == 0) {
            // "--scale" has 7 characters, so arg[7] is either '=' with the value from arg + 8, or
            // the terminator. In the second case ++i takes the next argument and keeps the loop
            // from reading it again; with none left the value is empty and is refused below. The
            // options that follow use the same pattern with their own lengths.
            const char* value = arg[7] == '=' ? arg + 8 : (i + 1 < argc ? argv[++i] : "");
            if (!ScaleBy(value)) {
                return Usage(Nls::Text("main", "--scale takes 1, 2, 3 or 4"));
            }
            // ScaleBy has accepted exactly one digit, so the subtraction gives 1 to 4: '3' - '0'
            // is 3.
            theApp.m_nScale = value[0] - '0';
        } else if (std::strcmp(arg, "--display") == 0 || std::strncmp(arg, "--display=", 10) == 0) {
            const char* value = arg[9] == '=' ? arg + 10 : (i + 1 < argc ? argv[++i] : "");
            theApp.m_nDisplayOption = display::DisplayRegistry::ModeOf(value);
            // InitInstance takes a negative mode to mean that no display was asked for, so an
            // unknown name has to stop here or it would be ignored without a word.
            if (theApp.m_nDisplayOption < 0) {
                return Usage(Nls::Text(
                    "main", "--display takes oscilloscope, fourier, spectrogram, tuner or level"));
            }
        } else if (std::strcmp(arg, "--history") == 0 || std::strncmp(arg, "--history=", 10) == 0) {
            const char* value = arg[9] == '=' ? arg + 10 : (i + 1 < argc ? argv[++i] : "");
            double seconds = 0;
            if (!HistoryOf(value, seconds)) {
                return Usage(Nls::Text("main", "--history takes a number of seconds from 2 to 60"));
            }
            // Reached only with a checked number; the setting is static because no document exists
            // yet.
            CTonescribeDoc::SetHistorySeconds(seconds);
        } else if (std::strcmp(arg, "--notes") == 0 || std::strncmp(arg, "--notes=", 8) == 0) {
            const char* value = arg[7] == '=' ? arg + 8 : (i + 1 < argc ? argv[++i] : "");
            // Checked here because ApplyNoteNaming does not complain: it would store an unknown
            // word and fall back to the language's naming.
            if (!Among(value, kNoteNamings, std::size(kNoteNamings))) {
                return Usage(
                    Nls::Text("main", "--notes takes letters, german, solfege or language"));
            }
            theApp.m_strNotesOption = value;
        } else if (std::strcmp(arg, "--a4") == 0 || std::strncmp(arg, "--a4=", 5) == 0) {
            const char* value = arg[4] == '=' ? arg + 5 : (i + 1 < argc ? argv[++i] : "");
            theApp.m_a4Option = analysis::A4OfText(value);
            // An empty optional means the text was refused. Since that ends the program,
            // InitInstance can read an empty m_a4Option as "not given" and keep the stored tuning.
            if (!theApp.m_a4Option) {
                return Usage(
                    Nls::Text("main", "--a4 takes the A4 to tune to, in Hz from 415 to 466"));
            }
        } else if (std::strcmp(arg, "--transpose") == 0 ||
                   std::strncmp(arg, "--transpose=", 12) == 0) {
            const char* value = arg[11] == '=' ? arg + 12 : (i + 1 < argc ? argv[++i] : "");
            theApp.m_transposeOption = analysis::TransposeOfText(value);
            // Tests whether there is a value, not whether it is zero, so a transposition of 0
            // semitones is accepted and can replace a kept one.
            if (!theApp.m_transposeOption) {
                return Usage(Nls::Text(
                    "main", "--transpose takes Bb, Eb, F, C or semitones from -24 to 24"));
            }
        } else if (std::strcmp(arg, "--tone") == 0 || std::strncmp(arg, "--tone=", 7) == 0) {
            const char* value = arg[6] == '=' ? arg + 7 : (i + 1 < argc ? argv[++i] : "");
            theApp.m_toneOption = audio::ToneHzOfText(value);
            if (!theApp.m_toneOption) {
                return Usage(Nls::Text(
                    "main", "--tone takes the frequency to play, in Hz from 10 to 22000"));
            }
        } else if (std::strcmp(arg, "--waveform") == 0 ||
                   std::strncmp(arg, "--waveform=", 11) == 0) {
            const char* value = arg[10] == '=' ? arg + 11 : (i + 1 < argc ? argv[++i] : "");
            // The result is an optional too, so ApplyVoiceAndLevel changes the kept waveform only
            // when this option was given.
            theApp.m_waveformOption = audio::WaveformOfKey(value);
            if (!theApp.m_waveformOption) {
                return Usage(Nls::Text("main",
                                       "--waveform takes sine, square, triangle, sawtooth, "
                                       "noise, pink or sweep"));
            }
        } else if (std::strcmp(arg, "--beats") == 0 || std::strncmp(arg, "--beats=", 8) == 0) {
            const char* value = arg[7] == '=' ? arg + 8 : (i + 1 < argc ? argv[++i] : "");
            theApp.m_beatsOption = audio::BeatsHzOfText(value);
            // As with the transposition, 0 is a real value: "--beats 0" passes this test and
            // replaces the kept beats, which switches the second tone off.
            if (!theApp.m_beatsOption) {
                return Usage(Nls::Text("main", "--beats takes a number of Hz from 0 to 20"));
            }
        } else if (std::strcmp(arg, "--input") == 0) {
            // An empty m_strInputOption stands for "no option given" later on, so a missing or
            // empty value is refused here rather than silently dropped.
            if (i + 1 >= argc || argv[i + 1][0] == '\0') {
                return Usage(Nls::Text("main",
                                       "--input needs a value: playback, microphone or an input's "
                                       "name (tonescribe --list-inputs shows them)"));
            }
            theApp.m_strInputOption = argv[++i];
        } else if (std::strncmp(arg, "--input=", 8) == 0 && arg[8] != '\0') {
            // A bare "--input=" fails the condition above and falls through to the unknown option
            // complaint.
            theApp.m_strInputOption = arg + 8;
        } else if (Among(arg, kQtOptionsWithValue, std::size(kQtOptionsWithValue)) &&
                   i + 1 < argc) {
            // The option and its value go on as two entries. Taking both at once matters for a
            // value that begins with a dash, which would otherwise be looked up as an option and
            // refused. With no value after it, the option itself ends up as unknown.
            passed.push_back(argv[i]);
            passed.push_back(argv[++i]);
        } else if (Among(arg, kQtOptionsAlone, std::size(kQtOptionsAlone))) {
            passed.push_back(argv[i]);
        } else {
            return Usage(Nls::Fill(Nls::Text("main", "unknown option '%1'"), {arg}));
        }
    }
    // Comes before the input check, so "--input NAME --list-inputs" shows the list whether or not
    // NAME exists, and nothing is stored.
    if (list) {
        return ListInputs();
    }
    // Has to run before AfxWinMain, since InitInstance stores the choice. Without --input the
    // server is not asked here.
    if (!theApp.m_strInputOption.IsEmpty() && !InputExists(theApp.m_strInputOption.str())) {
        return 1;
    }
    std::vector<char*> args = passed;
    // An argument vector ends with a null pointer that its count leaves out: for "tonescribe
    // a.wav" args holds 3 entries and the count passed below is 2.
    args.push_back(nullptr);
    // The document template made in InitInstance refers to its resources by number, so they are
    // registered before the framework starts.
    RegisterTonescribeResources();
    // Hands over to the framework, which runs theApp; args is a local of main and so outlives the
    // call that uses its pointers.
    return AfxWinMain(static_cast<int>(passed.size()), args.data());
}
