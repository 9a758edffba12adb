/*
 * Turns argv into an Options object, or into a request for help, the version or a usage message.
 * Parse walks the arguments with a Cursor, handles the general options itself and passes the rest
 * to ReadPictureOption, while Seen notes which dependent options appeared. Rules between options
 * wait for CheckTogether, after the last argument, because options may come in any order. HelpText
 * and UsageText build their texts from one translated help string by searching it for blank lines.
 */
#include "tools/analyse/Options.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <optional>
#include <utility>

#include "analysis/NoteNames.h"
#include "display/DisplayRegistry.h"
#include "platform/gdi/CMetaFileDC.h"
#include "platform/nls/Nls.h"

namespace {

// The layout of this text matters to code below, in translations too: the first blank line ends
// the synopsis that UsageText returns, and the blank line followed by "--a4 " is where HelpText
// inserts the sound levels. A blank line added among the usage lines would cut the synopsis short.
constexpr const char* kHelp = QT_TRANSLATE_NOOP(
    "Options",
    "usage: tonescribe-analyse [--format text|csv|json|jsonl] [--summary|--held-notes]\n"
    "         [--a4 HZ] [--render DIR\n"
    "         [--display oscilloscope|fourier|spectrogram|tuner|level] [--size WxH]\n"
    "         [--timebase 2.5ms|250us]\n"
    "         [--no-labels] [--every N] [--from S] [--to S]] [--help] [--version]\n"
    "         FILE\n"
    "       tonescribe-analyse --plot PICTURE [--title TEXT] [--size WxH] [--from S]\n"
    "         [--to S] [--a4 HZ] [--format ...] [--summary] FILE\n"
    "\n"
    "Analyses an audio file exactly as Tonescribe analyses what it records and\n"
    "prints the peak table of every buffer.\n"
    "\n"
    "FILE may be anything libsndfile reads (WAV, FLAC, Ogg, AIFF, ...); - reads\n"
    "standard input (any of those when redirected from a file), and a pipe is read\n"
    "as it is written (from a pipe, formats that need no seeking: WAV, AIFF, AU,\n"
    "W64, Ogg, MP3; not FLAC). Its channels are averaged to mono, a sample rate\n"
    "other than 44100 Hz is converted, samples become signed 16-bit, and the\n"
    "stream is cut into buffers of 4096 samples (the last may be shorter),\n"
    "analysed one after another. For each buffer:\n"
    "\n"
    "  frame <index from 0> samples <count> bins <bins> binwidth <Hz per bin> time <s>\n"
    "  peak <frequency in Hz> <strength>      (one line per peak, rising)\n"
    "  readout <Hz or -> Hz level <dB> dB <fresh, stale or none>\n"
    "  measures frequency_hz <Hz> pitch_hz <Hz> note <name> cents <c> peak_dbfs <dB> rms_dbfs "
    "<dB>\n"
    "           pitch_confidence <0..1>      (on the same line)\n"
    "\n"
    "The measures are beside the application's read-outs, which they do not change:\n"
    "frequency_hz, the strongest component refined between bins (within 0.1 Hz for a\n"
    "steady sine); pitch_hz, the pitch the ear hears (YIN: the period the sound\n"
    "repeats at, refined on its harmonics where they fit one; at any level down to\n"
    "-60 dBFS and below, with the right octave when the fundamental is weak or\n"
    "missing; none on noise or silence), with the nearest note (A4 = 440 Hz), cents\n"
    "from it and pitch_confidence (how clearly the sound repeats, 0 to 1); peak_dbfs\n"
    "and rms_dbfs, where 0 dBFS is a full-scale square and a full-scale sine has an\n"
    "RMS of -3.01 dBFS. - is none; a short last buffer has levels only.\n"
    "The output itself (keys, column names, note names, numbers with a point) is\n"
    "the same in every language: scripts read it.\n"
    "\n"
    "--format csv writes one row per buffer with these columns: frame, time_s,\n"
    "samples, bins, bin_width_hz, peaks (their number), readout_hz, readout_fresh,\n"
    "level_db, frequency_hz, pitch_hz, note, cents, peak_dbfs, rms_dbfs,\n"
    "pitch_confidence (empty for none). --format json writes one JSON document,\n"
    "{\"frames\": [...]}, with an object per buffer (a line each) with the same keys\n"
    "and peaks as a list of {\"hz\", \"strength\"} (null for none); --format jsonl the\n"
    "objects alone, one per line (JSON Lines). A file that fails half way still\n"
    "ends the JSON document, over the buffers read, with \"error\" saying why: a\n"
    "script keeps what was read, and the exit status is 2. --summary writes one\n"
    "line for the whole file instead: duration_s, frames, the most frequent fresh\n"
    "read-out, the lowest and highest RMS level of a buffer and the highest peak,\n"
    "in dBFS; then the notes held, as --held-notes lists them. --held-notes writes\n"
    "the notes the recording holds instead of the buffers, as the plot labels\n"
    "them (a glide is none): note, midi, start_s, length_s and cents, the median\n"
    "distance from the note (A4 = 440 Hz); a line, row or object each, or\n"
    "{\"notes\": [...]} in JSON.\n"
    "\n"
    "--a4 HZ names notes from that A4 instead of 440 Hz (415 to 466: 442 or 443\n"
    "for many orchestras, 415 for baroque): note and cents, the notes held, and\n"
    "the plot's notes and cents.\n"
    "\n"
    "time is where the buffer starts, in seconds. The read-out is what the\n"
    "oscilloscope shows: the frequency of the strongest peak, fresh when found in\n"
    "this buffer, stale when remembered from an earlier one (the window shows it\n"
    "darker), - and none before any was found; and the smoothed level.\n"
    "\n"
    "--render DIR also draws the picture the window would show for each buffer,\n"
    "with the application's own display code, and writes it into DIR (made when\n"
    "missing) as frame-000000.png, frame-000001.png, ... (numbered as the frames\n"
    "above; an existing file of that name is replaced). No display is needed.\n"
    "  --display oscilloscope|fourier|spectrogram|tuner|level   which picture\n"
    "                  (oscilloscope); the spectrogram shows the 10 s up to the\n"
    "                  buffer, the tuner its note, as the window shows them\n"
    "  --size WxH      its size in pixels (800x600; at most 7680x4320)\n"
    "  --timebase 2.5ms|250us   the oscilloscope's time per division (2.5ms)\n"
    "  --no-labels     without the read-outs and peak labels (the window's\n"
    "                  Display > Show Labels, unchecked)\n"
    "  --every N       every Nth of the chosen buffers, from the first (1)\n"
    "  --from S, --to S   only buffers that start from S to S seconds, inclusive\n"
    "A last buffer shorter than 4096 samples is not drawn: the window draws\n"
    "nothing for it either. The read-outs drawn are those printed.\n"
    "\n"
    "--plot PICTURE draws the whole file (or the span --from S --to S) as one\n"
    "picture: PNG, or SVG when the name ends in .svg (a name that ends in another\n"
    "kind's extension is refused). At the top the pitch (the pitch_hz above,\n"
    "every 46 ms, where the sound is voiced and louder than -60 dBFS RMS) on a\n"
    "musical axis spanning the notes played, a rule and a name for every\n"
    "semitone where there is room, the line broken at each change of note, and\n"
    "above each note held its median cents from the note (over 186 ms averages:\n"
    "vibrato evens out; a glide holds no note). Below it a spectrogram, frequency\n"
    "up on a logarithmic axis from 20 Hz (decade lines labelled), colour the\n"
    "level in dBFS (viridis, legend on the right), the same pitch track over it;\n"
    "then the peak and RMS level in dBFS, on the same time axis, in seconds.\n"
    "Text is 2.2 % of the picture's height. With --plot the report is printed\n"
    "only when --format or --summary asks for it.\n"
    "  --title TEXT    the picture's title (the file's name)\n"
    "  --size WxH      its size in pixels (1600x900; from 480x270 to 7680x4320)\n"
    "A long file is reduced to the picture's width as it is read: memory does not\n"
    "grow with its length.\n"
    "\n"
    "Rates other than 44100 Hz are converted with libsoxr at its high quality\n"
    "(20-bit precision, linear phase); rates from 1000 to 768000 Hz are read,\n"
    "others refused. The file is read, mixed down and converted\n"
    "block by block, so memory does not grow with its length; on a terminal,\n"
    "stderr shows the progress of files longer than ten seconds.\n"
    "\n"
    "Exit status: 0 on success, 1 for wrong usage, 2 when the file cannot be\n"
    "analysed (missing, unreadable, empty, not audio) or a picture or plot cannot\n"
    "be written. The file is never written: a plot named as the file, or as a\n"
    "device, a named pipe or anything else that is not a regular file, is refused.\n");

// A whole decimal number from `low` to `high`, nothing after it.
std::optional<long> WholeNumber(const char* text, long low, long high) {
    // errno is cleared first because strtol sets it on overflow but never resets it; an old error
    // would otherwise refuse a good number. With no digits `end` stays at `text`, and with "12x"
    // it stops at the x, so both give none.
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || errno != 0 || value < low || value > high) {
        return std::nullopt;
    }
    return value;
}

// Seconds: a finite number, 0 or more.
std::optional<double> Seconds(const char* text) {
    // strtod also reads "inf" and "nan", which is why the value must be finite; a number too large
    // for a double becomes infinite and is refused by the same test. "1.5" gives 1.5, while "1.5s"
    // stops at the s and gives none.
    char* end = nullptr;
    const double value = std::strtod(text, &end);
    if (end == text || *end != '\0' || !std::isfinite(value) || value < 0.0) {
        return std::nullopt;
    }
    return value;
}

// The value `word` names among `names`, or none.
template <typename T>
std::optional<T> OneOf(const std::string& word,
                       std::initializer_list<std::pair<const char*, T>> names) {
    // The match is exact and case counts: "csv" is found, "CSV" is not. The texts are compared,
    // not the pointers, because `word` is a std::string.
    for (const auto& [name, value] : names) {
        if (word == name) {
            return value;
        }
    }
    return std::nullopt;
}

}  // namespace

// The sound levels' paragraph, a text of its own, goes before --a4's.
constexpr const char* kLevels = QT_TRANSLATE_NOOP(
    "Options",
    "Sound levels: each buffer's RMS level through the A and the C frequency\n"
    "weighting of a sound level meter (IEC 61672-1), rms_a_dbfs and rms_c_dbfs,\n"
    "follows pitch_confidence (on the measures line, as the last two CSV columns,\n"
    "as keys in JSON). The summary adds laeq_dbfs, the A-weighted equivalent\n"
    "level of the whole file, and lafmax_dbfs, its highest A-weighted level with\n"
    "Fast time weighting (125 ms). --calibrate DB gives them in dB SPL instead, and\n"
    "their names end in _dbspl: DB is the level in dB SPL that 0 dBFS is, as a\n"
    "calibrator or a sound level meter beside the microphone shows it.");

std::string Options::HelpText() {
    std::string help = Nls::Text("Options", kHelp);
    // The match begins at the line feed that ends the paragraph before --a4's. Inserting a blank
    // line and the levels there leaves the matched blank line to separate the levels from --a4.
    const std::size_t a4 = help.find("\n\n--a4 ");
    const std::string levels = Nls::Text("Options", kLevels);
    // A translation without that paragraph start still gets the levels, at its end; the added line
    // feed makes a blank line when the help ends in one already.
    if (a4 == std::string::npos) {
        return help + "\n" + levels + "\n";
    }
    return help.insert(a4, "\n\n" + levels);
}

std::string Options::UsageText() {
    const std::string help = HelpText();
    // find gives the first of the two line feeds, and the + 1 keeps it, so the synopsis ends with
    // its last line complete and without the blank line.
    return help.substr(0, help.find("\n\n") + 1);
}

namespace {

// Where Parse is in argv, and what an option's value is.
struct Cursor {
    int argc;
    char** argv;
    // Starts at 1 because argv[0] is the program's name.
    int i = 1;

    const char* Arg() const { return argv[i]; }
    // Whether the argument is `name`, alone or as "name=value".
    bool Takes(const char* name) const {
        // The character after the name decides: "--format" and "--format=csv" match "--format",
        // while "--formats" does not. Arg()[n] lies within the string, at the latest on its
        // terminator, because the first n characters have matched by then.
        const size_t n = std::strlen(name);
        return std::strncmp(Arg(), name, n) == 0 && (Arg()[n] == '\0' || Arg()[n] == '=');
    }
    // The value of `name`: after its '=', or the next argument (taken).
    const char* Value(const char* name) {
        // Call this only after Takes(name) was true, and once per option, since the second form
        // moves the cursor. "--size=800x600" returns the text after the '=' and leaves i alone;
        // "--size 800x600" advances i and returns that argument, whatever it looks like, even
        // another option. When nothing follows, the value is an empty string, which the caller
        // must judge.
        const size_t n = std::strlen(name);
        return Arg()[n] == '=' ? Arg() + n + 1 : (i + 1 < argc ? argv[++i] : "");
    }
};

// Options that need another to mean anything, as seen so far.
struct Seen {
    // Both names point at string literals, and a later option replaces an earlier one, so a
    // message from CheckTogether names the last one given.
    const char* pictureOption = nullptr;  // a picture option, which needs --render
    const char* spanOption = nullptr;     // --from or --to: --render or --plot
    bool sizeGiven = false;
    bool titleGiven = false;
};

// The options that choose pictures (--display, --size, --timebase,
// --no-labels, --every, --from, --to) at the cursor. True when it is one;
// `problem` is then set when its value is wrong.
bool ReadPictureOption(Options& o, Cursor& c, Seen& seen, std::string& problem) {
    // The return value says only whether the option was recognised. A wrong value still returns
    // true, with `problem` set, so that Parse can tell it from an unknown option. Each branch with
    // a value reads it through Value before checking it, which also moves the cursor past it.
    if (c.Takes("--display")) {
        seen.pictureOption = "--display";
        const std::string v = c.Value("--display");
        // A negative index means no display has that name. A valid one is stored and later picks
        // the entry of DisplayRegistry::Entries() that PictureWriter makes its display from, so
        // ModeOf and Entries must number the displays alike.
        const int chosen = display::DisplayRegistry::ModeOf(v);
        if (chosen < 0) {
            problem = Nls::Fill(
                Nls::Text(
                    "Options",
                    "--display takes oscilloscope, fourier, spectrogram, tuner or level, not '%1'"),
                {v});
        } else {
            o.picture.display = chosen;
        }
    } else if (c.Takes("--size")) {
        seen.sizeGiven = true;
        const std::string v = c.Value("--size");
        // Split at the first x: "800x600" gives 800 and 600. Without an x both parts are none;
        // "x600" fails on its empty width, and "800x600x2" on the height "600x2". The upper limits
        // also keep both numbers within the casts to int below.
        const size_t x = v.find('x');
        const auto w = x == std::string::npos
                           ? std::nullopt
                           : WholeNumber(v.substr(0, x).c_str(), 1, PictureWriter::kMaxWidth);
        const auto h = x == std::string::npos
                           ? std::nullopt
                           : WholeNumber(v.substr(x + 1).c_str(), 1, PictureWriter::kMaxHeight);
        if (!w || !h) {
            problem = Nls::Fill(
                Nls::Text("Options",
                          "--size takes WIDTHxHEIGHT in pixels, from 1x1 to 7680x4320, not '%1'"),
                {v});
        } else {
            // One --size serves the frames and the plot, as --render or --plot may still follow.
            // The plot's larger minimum is therefore left to CheckTogether.
            o.picture.width = o.plotOptions.width = static_cast<int>(*w);
            o.picture.height = o.plotOptions.height = static_cast<int>(*h);
        }
    } else if (c.Takes("--timebase")) {
        seen.pictureOption = "--timebase";
        const std::string v = c.Value("--timebase");
        // The numbers are the timebase settings that PictureWriter passes on to
        // FrameInputs::Settings, not times.
        const auto chosen = OneOf<int>(v, {{"2.5ms", 0}, {"250us", 1}});
        if (!chosen) {
            problem =
                Nls::Fill(Nls::Text("Options", "--timebase takes 2.5ms or 250us, not '%1'"), {v});
        } else {
            o.picture.timebase = *chosen;
        }
    } else if (std::strcmp(c.Arg(), "--no-labels") == 0) {
        // Compared whole, without Takes, because it has no value: "--no-labels=1" matches no
        // branch here and ends as an unknown option.
        seen.pictureOption = "--no-labels";
        o.picture.labels = false;
    } else if (c.Takes("--every")) {
        seen.pictureOption = "--every";
        const std::string v = c.Value("--every");
        // The upper limit is that of int, since long may be wider and the result is cast below.
        // Zero is refused, so the step between chosen buffers is at least 1.
        const auto n = WholeNumber(v.c_str(), 1, std::numeric_limits<int>::max());
        if (!n) {
            problem = Nls::Fill(
                Nls::Text("Options", "--every takes a whole number of 1 or more, not '%1'"), {v});
        } else {
            o.choice.every = static_cast<int>(*n);
        }
    } else if (c.Takes("--from") || c.Takes("--to")) {
        // The option's name is settled once, then used for the value, for the message and for
        // CheckTogether. Value needs the exact name that matched, as it looks for the '=' right
        // after that many characters.
        const bool from = c.Takes("--from");
        seen.spanOption = from ? "--from" : "--to";
        const std::string v = c.Value(seen.spanOption);
        const auto seconds = Seconds(v.c_str());
        if (!seconds) {
            problem = Nls::Fill(Nls::Text("Options", "%1 takes seconds (0 or more), not '%2'"),
                                {seen.spanOption, v});
        } else {
            (from ? o.choice.from : o.choice.to) = *seconds;
        }
    } else {
        // Nothing matched, so the cursor has not moved and Parse can still name the argument.
        return false;
    }
    return true;
}

// What is wrong with the options taken together; empty when nothing is.
std::string CheckTogether(const Options& o, const Seen& seen) {
    // Only the first problem found is returned. --size, --from and --to are not recorded in
    // pictureOption because --plot accepts them too; the next check covers them.
    if (seen.pictureOption != nullptr && !o.render) {
        return Nls::Fill(Nls::Text("Options", "%1 chooses pictures: it needs --render DIR"),
                         {seen.pictureOption});
    }
    // When both a size and a span were given, the message names --size. The test on sizeGiven also
    // ensures that spanOption is not null where it is used.
    if ((seen.sizeGiven || seen.spanOption != nullptr) && !o.render && !o.plot) {
        return Nls::Fill(
            Nls::Text("Options", "%1 chooses pictures: it needs --render DIR or --plot PICTURE"),
            {seen.sizeGiven ? "--size" : seen.spanOption});
    }
    if (seen.titleGiven && !o.plot) {
        return Nls::Text("Options", "--title names the plot: it needs --plot PICTURE");
    }
    // Checked only when --size was given, so the plot's default size is not measured against the
    // minimum. A size of 400x200 passes ReadPictureOption, whose lower limit is 1x1, but is
    // refused here when --plot is present, even if --render is too.
    if (o.plot && seen.sizeGiven &&
        (o.plotOptions.width < PlotWriter::kMinWidth ||
         o.plotOptions.height < PlotWriter::kMinHeight)) {
        return Nls::Fill(
            Nls::Text("Options", "--size for --plot takes at least %1, not %2"),
            {std::to_string(PlotWriter::kMinWidth) + "x" + std::to_string(PlotWriter::kMinHeight),
             std::to_string(o.plotOptions.width) + "x" + std::to_string(o.plotOptions.height)});
    }
    // Both set reportAsked but ask for different reports, so neither is allowed to win by its
    // position on the command line.
    if (o.summary && o.heldNotes) {
        return Nls::Text("Options",
                         "--summary lists the notes held with the summary; --held-notes lists "
                         "them alone: give one");
    }
    // Equal values pass, because the span includes both ends: --from 5 --to 5 still chooses a
    // buffer that starts at exactly 5 s.
    if (o.choice.from > o.choice.to) {
        return Nls::Text("Options", "--from comes after --to: no buffer would be drawn");
    }
    // The plot's name says what the file holds: PNG (the extension, or
    // none) or SVG; a name promising another kind is not written as a PNG.
    const std::string extension = o.plotOptions.file.extension().string();
    // Whether SVG can be written depends on the build, so this is asked here, before a long file
    // is analysed, and only for a plot whose name asks for SVG.
    if (o.plot && PlotWriter::IsSvg(o.plotOptions.file) && !CMetaFileDC::Available()) {
        return Nls::Text("Options",
                         "this build of the analyser writes no SVG pictures: end the picture's "
                         "name in .png");
    }
    // "take.jpg" is refused and the message says 'jpg': substr(1) drops the dot, which a non-empty
    // extension begins with. A name without an extension passes.
    if (o.plot && !extension.empty() && !PlotWriter::IsSvg(o.plotOptions.file) &&
        !PlotWriter::IsPng(o.plotOptions.file)) {
        return Nls::Fill(Nls::Text("Options",
                                   "--plot writes PNG or SVG, not '%1': end the "
                                   "picture's name in .png or .svg"),
                         {extension.substr(1)});
    }
    return {};
}

}  // namespace

// Fills the members in place and resets only `problem`, so it expects a newly made Options: a path
// left from an earlier call would make the next FILE count as a second one. A repeated option
// overwrites its earlier value. On Usage, the options read before the error stay set.
Options::Outcome Options::Parse(int argc, char** argv, std::string& problem) {
    problem.clear();
    bool optionsEnded = false;
    Seen seen;
    const auto Fail = [&](const std::string& what) {
        problem = what;
        return Outcome::Usage;
    };
    // The loop's own step moves past the option, or past its value when Value has already advanced
    // c.i to it.
    for (Cursor c{argc, argv}; c.i < argc; ++c.i) {
        const char* arg = c.Arg();
        // A lone "-" counts as the FILE, standard input, not as an option. arg[1] is read only
        // when arg[0] is '-', so an empty argument is not read past its terminator.
        if (optionsEnded || arg[0] != '-' || arg[1] == '\0') {
            if (!path.empty()) {
                return Fail(Nls::Text("Options", "only one FILE may be given"));
            }
            path = arg;
        } else if (std::strcmp(arg, "--") == 0) {
            // From here on each argument is taken as a FILE, which lets a name that begins with
            // '-' be given: "-- -take.wav".
            optionsEnded = true;
        } else if (std::strcmp(arg, "--summary") == 0) {
            summary = true;
            // Makes Report() true even with --plot, which otherwise silences the report.
            reportAsked = true;
        } else if (std::strcmp(arg, "--held-notes") == 0) {
            heldNotes = true;
            reportAsked = true;
        } else if (std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0) {
            // Returns at once, with later arguments unread and no check of the options together.
            // An error before it wins: "--help --bogus" gives the help, "--bogus --help" the
            // usage.
            return Outcome::Help;
        } else if (std::strcmp(arg, "--version") == 0) {
            return Outcome::Version;
        } else if (c.Takes("--format")) {
            const std::string v = c.Value("--format");
            const auto chosen = OneOf<ReportFormat>(v, {{"text", ReportFormat::Text},
                                                        {"csv", ReportFormat::Csv},
                                                        {"json", ReportFormat::Json},
                                                        {"jsonl", ReportFormat::JsonLines}});
            if (!chosen) {
                return Fail(Nls::Fill(
                    Nls::Text("Options", "--format takes text, csv, json or jsonl, not '%1'"),
                    {v}));
            }
            format = *chosen;
            reportAsked = true;
        } else if (c.Takes("--a4")) {
            const std::string v = c.Value("--a4");
            const auto hz = analysis::A4OfText(v);
            if (!hz) {
                return Fail(
                    Nls::Fill(Nls::Text("Options",
                                        "--a4 takes the A4 to name notes by, in Hz from 415 to "
                                        "466, not '%1'"),
                              {v}));
            }
            // Stored twice because PictureWriter is given only its own options, while the report
            // uses the member here. Both must change together, or pictures and report would name
            // notes differently; the same holds for the calibration below.
            a4Hz = *hz;
            picture.a4Hz = *hz;
        } else if (c.Takes("--calibrate")) {
            const std::string v = c.Value("--calibrate");
            char* end = nullptr;
            const double db = std::strtod(v.c_str(), &end);
            // An empty value needs its own test, because strtod then leaves `end` on the
            // terminator as if all had been read. The range is written as a negated "within" so
            // that NaN, for which both comparisons are false, is refused too. "94" passes; "94dB"
            // stops at the d.
            if (v.empty() || end == nullptr || *end != '\0' || !(db >= 1 && db <= 200)) {
                return Fail(Nls::Fill(Nls::Text("Options",
                                                "--calibrate takes the level in dB SPL that 0 "
                                                "dBFS is, from 1 to 200, not '%1'"),
                                      {v}));
            }
            calibrationDb = db;
            picture.calibrationDb = db;
        } else if (c.Takes("--plot")) {
            const std::string v = c.Value("--plot");
            // Empty when --plot is the last argument or is written "--plot=".
            if (v.empty()) {
                return Fail(
                    Nls::Text("Options", "--plot takes the picture to write (.png or .svg)"));
            }
            plotOptions.file = v;
            plot = true;
        } else if (c.Takes("--title")) {
            seen.titleGiven = true;
            plotOptions.title = c.Value("--title");
        } else if (c.Takes("--render")) {
            const std::string v = c.Value("--render");
            if (v.empty()) {
                return Fail(
                    Nls::Text("Options", "--render takes the folder to write the pictures into"));
            }
            picture.folder = v;
            render = true;
        } else if (!ReadPictureOption(*this, c, seen, problem)) {
            // Reached only after the general options and the picture options have all declined the
            // argument, so an option added to Parse must be tested before this branch.
            return Fail(Nls::Fill(Nls::Text("Options", "unknown option '%1'"), {arg}));
        } else if (!problem.empty()) {
            // ReadPictureOption has already written the message; `problem` was cleared at the
            // start, so text in it here comes from this option.
            return Outcome::Usage;
        }
    }
    if (path.empty()) {
        // Without a FILE the caller gets an empty problem and so prints the usage lines alone.
        // This comes before CheckTogether, so a clash between options is not reported until a FILE
        // is named.
        problem.clear();
        return Outcome::Usage;
    }
    problem = CheckTogether(*this, seen);
    if (!problem.empty()) {
        return Outcome::Usage;
    }
    if (plot) {
        // Copied after the loop because FILE may stand after --plot on the command line.
        plotOptions.input = path;
    }
    return Outcome::Run;
}

std::string Options::VersionText() {
    // The sum starts from a std::string because two string literals cannot be joined with +.
    return std::string("tonescribe-analyse ") + TONESCRIBE_VERSION + "\n";
}
