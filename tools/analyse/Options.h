// Options — tonescribe-analyse's command line: what to read, how to report
// it, and which pictures to draw; with the help text and the usage lines
// (the help's first lines), kept in one place.
//
// Parse reads argv without touching the file system or the terminal: a
// caller prints what it returns. Options are "--name value" or
// "--name=value"; "--" ends them; "-" is standard input. Any thread.
#pragma once

#include <optional>
#include <string>

#include "tools/analyse/FramePrinter.h"
#include "tools/analyse/PictureWriter.h"
#include "tools/analyse/PlotWriter.h"
#include "tools/analyse/ReportWriter.h"

struct Options {
    std::string path;  // the file to read; "-" for standard input
    ReportFormat format = ReportFormat::Text;
    bool summary = false;    // one summary line instead of a record per buffer
    bool heldNotes = false;  // the notes held instead of a record per buffer
    double a4Hz = 440.0;     // the A4 notes are named by (--a4)
    // The level in dB SPL of 0 dBFS (--calibrate): the weighted levels are
    // reported in dB SPL; none, in dBFS.
    std::optional<double> calibrationDb;
    bool render = false;  // pictures into picture.folder
    PictureWriter::Options picture;
    PictureChoice choice;
    bool plot = false;  // one picture of the whole span into plotOptions.file
    PlotWriter::Options plotOptions;
    // Whether a report goes to stdout: always but with --plot alone.
    bool Report() const { return !plot || reportAsked; }
    bool reportAsked = false;  // --format or --summary given

    enum class Outcome {
        Run,      // analyse `path`
        Help,     // print HelpText() to stdout, exit 0
        Version,  // print VersionText() to stdout, exit 0
        Usage,    // print the problem (if any) and UsageText() to stderr, exit 1
    };
    // Fills these options from argv; on Usage, `problem` says what is wrong
    // (empty when no file was named at all).
    Outcome Parse(int argc, char** argv, std::string& problem);
    // "tonescribe-analyse <version>" and a line feed.
    static std::string VersionText();

    static std::string HelpText();
    // The synopsis: the help's lines up to its first blank line.
    static std::string UsageText();
};
