/*
 * Draws a finished RecordingPlot through PlotPicture and puts the result in a file, as SVG or PNG
 * by the file's name. Prepare must succeed before Write: it opens the folder whose handle both the
 * checks and the final write use, and it notes the input's identity. Write draws into memory
 * first, checks the target once more and only then hands the bytes to SafeFile. Each failure comes
 * back as false with one translated line in `error`.
 */
#include "tools/analyse/PlotWriter.h"

#include <cctype>
#include <vector>

#include "platform/base/SafeFile.h"
#include "platform/gdi/CBitmap.h"
#include "platform/gdi/CDC.h"
#include "platform/gdi/CMetaFileDC.h"
#include "platform/nls/Nls.h"
#include "tools/analyse/RecordingPlot.h"

namespace fs = std::filesystem;

PlotWriter::PlotWriter(const Options& options)
    : m_options(options),
      m_svg(IsSvg(options.file)),
      m_picture(options.width, options.height, options.title) {}

PlotWriter::~PlotWriter() {
    Files::Close(m_folder);
}

bool PlotWriter::Prepare(std::string& error) {
    fs::path folder = m_options.file.parent_path();
    // A bare name such as "plot.png" has no parent path; it goes into the current folder.
    if (folder.empty()) {
        folder = ".";
    }
    Files::FolderProblem problem = Files::FolderProblem::None;
    std::string cause;
    m_folder = Files::OpenFolder(folder.string(), problem, cause);
    if (m_folder < 0) {
        error = Nls::Fill(
            problem == Files::FolderProblem::Missing
                ? Nls::Text("PlotWriter",
                            "cannot write the plot '%1': the folder '%2' does not exist")
            : problem == Files::FolderProblem::NotAFolder
                ? Nls::Text("PlotWriter",
                            "cannot write the plot '%1': the folder '%2' is not a folder")
                : Nls::Text("PlotWriter",
                            "cannot write the plot '%1': the folder '%2' cannot be opened (%3)"),
            {m_options.file.string(), folder.string(), cause});
        return false;
    }
    // From here on the file is named relative to `m_folder`, so the last part of the path has to
    // be a real name: "plots/" leaves it empty.
    const std::string name = m_options.file.filename().string();
    if (name.empty() || name == "." || name == "..") {
        error = Nls::Fill(Nls::Text("PlotWriter", "cannot write the plot '%1': it names a folder"),
                          {m_options.file.string()});
        return false;
    }
    // The input is compared by identity rather than by path, so another spelling of its path is
    // still recognised. When no identity can be had, Replaceable leaves that comparison out and
    // relies on SafeFile::Check alone.
    m_inputKnown = !m_options.input.empty() && Files::IdentityOf(m_options.input, m_input);
    return Replaceable(error);
}

// An empty `refusal` means the name may be written. Needs the folder Prepare opened.
bool PlotWriter::Replaceable(std::string& error) const {
    const std::string name = m_options.file.filename().string();
    std::string refusal = SafeFile::Check(m_folder, name);
    if (refusal.empty() && m_inputKnown && SafeFile::IsFile(m_folder, name, m_input)) {
        refusal = Nls::Text("PlotWriter", "it is the recording being read");
    }
    if (!refusal.empty()) {
        error = Nls::Fill(Nls::Text("PlotWriter", "will not write the plot over '%1': %2"),
                          {m_options.file.string(), refusal});
        return false;
    }
    return true;
}

namespace {
bool HasExtension(const std::filesystem::path& file, const char* wanted) {
    std::string extension = file.extension().string();
    for (char& c : extension) {
        // The cast to unsigned char matters: std::tolower is undefined for a negative char, which
        // a byte of a UTF-8 name can be.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return extension == wanted;
}
}  // namespace

bool PlotWriter::IsSvg(const std::filesystem::path& file) {
    return HasExtension(file, ".svg");
}

bool PlotWriter::IsPng(const std::filesystem::path& file) {
    return HasExtension(file, ".png");
}

bool PlotWriter::Write(const RecordingPlot& plot, const Heading& heading, std::string& error) {
    const std::string name = m_options.file.filename().string();
    // ColumnAt needs at least one slot, so an empty plot is turned away before any drawing.
    if (plot.Samples() == 0 || plot.SlotCount() == 0) {
        error =
            Nls::Fill(Nls::Text("PlotWriter", "cannot draw the plot '%1': no audio in the span"),
                      {m_options.file.string()});
        return false;
    }
    std::vector<unsigned char> bytes;
    const CRect bounds(0, 0, m_options.width, m_options.height);
    const std::string title = m_options.title.empty() ? heading.name : m_options.title;
    // Both branches run the same drawing code; only the device context differs.
    if (m_svg) {
        CMetaFileDC svg;
        svg.CreateEnhanced(nullptr, nullptr, &bounds, title.c_str());
        m_picture.Draw(svg, plot, heading);
        bytes = svg.CloseEnhanced();
    } else {
        CDC dc;
        dc.CreateCompatibleDC(nullptr);
        CBitmap picture;
        picture.CreateCompatibleBitmap(&dc, m_options.width, m_options.height);
        CBitmap* old = dc.SelectObject(&picture);
        m_picture.Draw(dc, plot, heading);
        // `picture` is destroyed before `dc`, being declared after it, and GDI does not delete a
        // bitmap still selected into a DC. Selecting the old one back also frees it for encoding.
        dc.SelectObject(old);
        bytes = picture.EncodePng();
    }
    // Drawing takes time, and the name may have come to stand for something else since Prepare.
    if (!Replaceable(error)) {
        return false;
    }
    // This reason stands when `bytes` is empty, as SafeFile::Write is then not called; otherwise
    // Write is given it to fill in.
    std::string reason = Nls::Text("PlotWriter", "it could not be encoded");
    if (!bytes.empty() && SafeFile::Write(m_folder, name, bytes.data(), bytes.size(), reason)) {
        return true;
    }
    error = Nls::Fill(Nls::Text("PlotWriter", "cannot write the plot '%1' (%2)"),
                      {m_options.file.string(), reason});
    return false;
}
