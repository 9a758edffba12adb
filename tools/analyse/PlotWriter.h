// PlotWriter — writes a whole recording's picture (PlotPicture) as a PNG
// file, or as an SVG file when the name ends in ".svg". The file is written
// by SafeFile: whole or not at all, over nothing but a regular file or a
// link, never over the recording being read. One thread.
#pragma once

#include <filesystem>
#include <string>

#include "platform/base/Files.h"
#include "tools/analyse/PlotPicture.h"

class RecordingPlot;

class PlotWriter {
  public:
    static constexpr int kDefaultWidth = PlotPicture::kDefaultWidth;
    static constexpr int kDefaultHeight = PlotPicture::kDefaultHeight;
    static constexpr int kMinWidth = 480;
    static constexpr int kMinHeight = 270;

    struct Options {
        std::filesystem::path file;
        int width = kDefaultWidth;
        int height = kDefaultHeight;
        std::string title;  // empty: the file's name
        // The recording read ("-": standard input), never to be written over.
        std::string input;
    };
    using Heading = PlotPicture::Heading;
    using Layout = PlotPicture::Layout;

    explicit PlotWriter(const Options& options);
    ~PlotWriter();
    PlotWriter(const PlotWriter&) = delete;
    PlotWriter& operator=(const PlotWriter&) = delete;

    // Opens the folder the file goes into. False, with `error` set to one
    // line, when it does not exist, is not a folder or cannot be opened, or
    // when the name is the input itself or something other than a regular
    // file (a device, a pipe, a socket, a folder): those are never replaced.
    bool Prepare(std::string& error);
    const Layout& GetLayout() const { return m_picture.GetLayout(); }

    // Draws `plot` (finished) and writes the file. False, with `error` set,
    // when the plot is empty or the file cannot be written.
    bool Write(const RecordingPlot& plot, const Heading& heading, std::string& error);

    // Whether the picture's name ends in ".svg" / ".png" (any case).
    static bool IsSvg(const std::filesystem::path& file);
    static bool IsPng(const std::filesystem::path& file);

  private:
    bool Replaceable(std::string& error) const;

    Options m_options;
    bool m_svg = false;
    bool m_inputKnown = false;  // m_input names the input
    Files::Identity m_input;
    PlotPicture m_picture;
    int m_folder = -1;
};
