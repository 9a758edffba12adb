// tonescribe-analyse's command line as Options::Parse reads it: what each
// option sets, and the combinations it refuses with a reason.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/DisplayRegistry.h"
#include "platform/gdi/CMetaFileDC.h"
#include "tools/analyse/Options.h"

namespace {

// Feeds argument lists written as plain strings to the real option parser and checks the outcome,
// the fields it filled and the wording of any complaint. Parse turns a list into an argc and argv
// pair, runs the parser on a fresh Options and hands everything back in one Parsed, so no state
// passes from one case to the next. The tests cover command lines that are accepted, those
// answered with help, version or bare usage, and a table of refusals matched by a piece of their
// message.
struct Parsed {
    Options options;
    Options::Outcome outcome;
    std::string problem;
};

// The list is taken by value because the parser is given pointers to writable characters, and
// these belong to this copy. The program name goes in first, as argv[0], so callers write just
// what follows it.
Parsed Parse(std::vector<std::string> args) {
    args.insert(args.begin(), "tonescribe-analyse");
    std::vector<char*> argv;
    for (std::string& a : args) {
        // Pointers are gathered once the list has its final size: an insertion after this could
        // move the strings and leave argv dangling. No null pointer closes argv, so its end is
        // known from argc alone.
        argv.push_back(a.data());
    }
    Parsed p;
    p.outcome = p.options.Parse(static_cast<int>(argv.size()), argv.data(), p.problem);
    return p;
}

TEST(AnalyseOptions, EachOptionSetsWhatItSays) {
    {
        // Here the value is joined to its option by an equals sign; later cases pass it as a
        // separate argument, so both spellings are covered.
        const Parsed p = Parse({"--format=csv", "--summary", "in.wav"});
        ASSERT_EQ(p.outcome, Options::Outcome::Run) << p.problem;
        EXPECT_EQ(p.options.path, "in.wav");
        EXPECT_EQ(p.options.format, ReportFormat::Csv);
        EXPECT_TRUE(p.options.summary);
        EXPECT_TRUE(p.options.Report());
        EXPECT_EQ(p.options.a4Hz, 440.0);
        EXPECT_FALSE(p.options.calibrationDb.has_value()) << "levels in dBFS unless asked";
    }
    {
        const Parsed p = Parse({"--a4", "442.5", "--calibrate=120.5", "--render", "out", "in.wav"});
        ASSERT_EQ(p.outcome, Options::Outcome::Run) << p.problem;
        // 442.5 and 120.5 have exact binary forms, so comparing with plain equality is sound. The
        // single --a4 must reach both the analysis and the picture settings.
        EXPECT_EQ(p.options.a4Hz, 442.5);
        EXPECT_EQ(p.options.picture.a4Hz, 442.5);
        EXPECT_EQ(p.options.calibrationDb, 120.5);
    }
    {
        const Parsed p = Parse({"--render", "out", "--display", "tuner", "--size", "640x480",
                                "--timebase", "250us", "--no-labels", "--every", "3", "-"});
        ASSERT_EQ(p.outcome, Options::Outcome::Run) << p.problem;
        EXPECT_EQ(p.options.path, "-");
        EXPECT_TRUE(p.options.render);
        EXPECT_EQ(p.options.picture.folder, "out");
        // The expected mode is looked up by name, so renumbering the displays does not break this
        // check.
        EXPECT_EQ(p.options.picture.display, display::DisplayRegistry::ModeOf("tuner"));
        EXPECT_EQ(p.options.picture.width, 640);
        EXPECT_EQ(p.options.picture.height, 480);
        // The field does not hold the 250 that was typed: 250us is stored as 1.
        EXPECT_EQ(p.options.picture.timebase, 1);
        EXPECT_FALSE(p.options.picture.labels);
        EXPECT_EQ(p.options.choice.every, 3);
    }
    {
        // SVG where this build draws it (the Windows build's Qt has no SVG
        // module, and refuses it below).
        const char* picture = CMetaFileDC::Available() ? "tune.svg" : "tune.png";
        const Parsed p = Parse({"--plot", picture, "--title", "A tune", "--from", "1.5", "--to",
                                "4", "--", "-odd name.wav"});
        ASSERT_EQ(p.outcome, Options::Outcome::Run) << p.problem;
        EXPECT_EQ(p.options.path, "-odd name.wav") << "after --, a name that starts with -";
        EXPECT_TRUE(p.options.plot);
        EXPECT_FALSE(p.options.Report()) << "a plot alone prints no report";
        EXPECT_EQ(p.options.plotOptions.title, "A tune");
        EXPECT_EQ(p.options.plotOptions.input, "-odd name.wav")
            << "the plot never writes over what it reads";
        EXPECT_DOUBLE_EQ(p.options.choice.from, 1.5);
        EXPECT_DOUBLE_EQ(p.options.choice.to, 4);
    }
    if (!CMetaFileDC::Available()) {
        const Parsed p = Parse({"--plot", "tune.svg", "in.wav"});
        EXPECT_EQ(p.outcome, Options::Outcome::Usage);
        EXPECT_NE(p.problem.find("no SVG pictures"), std::string::npos) << p.problem;
    }
}

TEST(AnalyseOptions, HelpAndVersionAnswerWhateverElseIsGiven) {
    EXPECT_EQ(Parse({"--help"}).outcome, Options::Outcome::Help);
    EXPECT_EQ(Parse({"in.wav", "-h"}).outcome, Options::Outcome::Help);
    EXPECT_EQ(Parse({"--version", "in.wav"}).outcome, Options::Outcome::Version);
    const Parsed none = Parse({});
    EXPECT_EQ(none.outcome, Options::Outcome::Usage);
    EXPECT_TRUE(none.problem.empty()) << "no file at all is the usage, with no complaint";
}

// Each row is one command line that must end in Usage. For example, 8000x100 is refused for its
// width alone, since 8000 exceeds 7680 while 100 is within 4320, and a trailing --calibrate is
// reported with an empty value.
TEST(AnalyseOptions, RefusesWhatCannotBeDoneWithAReason) {
    const struct {
        const char* name;
        std::vector<std::string> args;
        const char* says;  // part of the problem
    } rows[] = {
        {"two_files", {"a.wav", "b.wav"}, "only one FILE"},
        {"unknown_option", {"--colour", "a.wav"}, "unknown option '--colour'"},
        {"format_unknown", {"--format", "xml", "a.wav"}, "not 'xml'"},
        {"display_unknown", {"--render", "d", "--display", "radar", "a.wav"}, "not 'radar'"},
        {"size_too_large", {"--render", "d", "--size", "8000x100", "a.wav"}, "7680x4320"},
        {"size_not_a_size", {"--render", "d", "--size", "big", "a.wav"}, "not 'big'"},
        {"every_zero", {"--render", "d", "--every", "0", "a.wav"}, "not '0'"},
        {"seconds_negative", {"--plot", "p.png", "--from", "-1", "a.wav"}, "not '-1'"},
        {"picture_option_without_render", {"--display", "tuner", "a.wav"}, "--render DIR"},
        {"span_without_pictures", {"--from", "2", "a.wav"}, "--plot PICTURE"},
        {"title_without_plot", {"--title", "T", "a.wav"}, "--title"},
        {"plot_too_small", {"--plot", "p.png", "--size", "100x100", "a.wav"}, "480x270"},
        {"from_after_to", {"--plot", "p.png", "--from", "5", "--to", "2", "a.wav"}, "--from"},
        {"plot_of_another_kind", {"--plot", "p.jpg", "a.wav"}, "not 'jpg'"},
        {"render_without_folder", {"--render=", "a.wav"}, "--render"},
        {"summary_and_held_notes", {"--summary", "--held-notes", "a.wav"}, "give one"},
        {"a4_too_low", {"--a4", "400", "a.wav"}, "not '400'"},
        {"a4_not_a_number", {"--a4=A", "a.wav"}, "415 to 466"},
        {"calibration_missing", {"a.wav", "--calibrate"}, "from 1 to 200, not ''"},
        {"calibration_not_a_number", {"--calibrate", "94dB", "a.wav"}, "not '94dB'"},
        {"calibration_of_nothing", {"--calibrate", "0", "a.wav"}, "dB SPL that 0 dBFS is"},
        {"calibration_beyond_any_sound", {"--calibrate", "300", "a.wav"}, "not '300'"},
        {"calibration_not_finite", {"--calibrate", "nan", "a.wav"}, "not 'nan'"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const Parsed p = Parse(row.args);
        EXPECT_EQ(p.outcome, Options::Outcome::Usage);
        // No expected piece is empty, so a refusal that gives no reason fails here too.
        EXPECT_NE(p.problem.find(row.says), std::string::npos) << p.problem;
    }
}

}  // namespace
