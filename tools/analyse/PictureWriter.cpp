/*
 * Draws analysed buffers off screen with a display from the registry and writes each as a PNG into
 * one folder. Prepare must succeed before the first Write, since it opens the folder that Write
 * saves into. Write lends its arguments to the members while the display draws; the display
 * receives the writer itself and gets its input through it, with Frame packing the settings and
 * the analysis. Take hands samples to the display without drawing or writing a picture.
 */
#include "tools/analyse/PictureWriter.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>
#include <vector>

#include "analysis/BufferAnalysis.h"
#include "analysis/NoteNames.h"
#include "display/DisplayRegistry.h"
#include "platform/base/Files.h"
#include "platform/base/SafeFile.h"
#include "platform/nls/Nls.h"

namespace fs = std::filesystem;

namespace {

// Whether the picture has at most 256 colours, so that an 8-bit palette holds
// it exactly. Frames are drawn without antialiasing in a handful of colours;
// most pixels repeat the one before.
bool FitsAPalette(const QImage& image) {
    // Reads each pixel as a 32-bit QRgb, so the image must have a 32-bit format. The list of
    // colours is searched from its start, which stays cheap because it never exceeds 256 entries.
    std::vector<QRgb> seen;
    QRgb last = 0;
    bool any = false;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = line[x];
            // `any` is needed for the first pixel: `last` starts as 0, itself a possible pixel
            // value, which would otherwise be skipped without being counted.
            if (any && p == last) {
                continue;
            }
            any = true;
            last = p;
            if (std::find(seen.begin(), seen.end(), p) == seen.end()) {
                // Exactly 256 colours still fit; the 257th different one ends the scan.
                if (seen.size() == 256) {
                    return false;
                }
                seen.push_back(p);
            }
        }
    }
    return true;
}

}  // namespace

PictureWriter::PictureWriter(const Options& options)
    : m_options(options), m_naming(analysis::NoteNamingOfLanguage(Nls::Language())) {
    m_level.offsetDb = m_options.calibrationDb;
    if (m_level.offsetDb) {
        char said[48];
        // A calibration of 94 gives "0 dBFS = 94 dB SPL".
        std::snprintf(said, sizeof said, "0 dBFS = %g dB SPL", *m_level.offsetDb);
        m_level.input = m_level.inputName = said;
    }
    CreateFramePens(m_trace, m_spectrum, m_grid);
    CreateFrameFonts(m_small, m_large);
    // The window's spectrogram span by default.
    m_display = display::DisplayRegistry::Entries()
                    .at(static_cast<std::size_t>(m_options.display))
                    .make(display::DisplaySettings{});
    m_dc.CreateCompatibleDC(nullptr);
    m_picture.CreateCompatibleBitmap(&m_dc, m_options.width, m_options.height);
    // The bitmap selected before is kept because the destructor must put it back: GDI does not let
    // a bitmap be deleted while it is selected into a device context.
    m_oldBitmap = m_dc.SelectObject(&m_picture);
}

PictureWriter::~PictureWriter() {
    m_dc.SelectObject(m_oldBitmap);
    m_dc.DeleteDC();
    Files::Close(m_folder);
}

bool PictureWriter::Prepare(std::string& error) {
    std::error_code code;
    // Success is judged by whether a folder is there afterwards, so one that already existed is
    // accepted. The error code only chooses between the two messages.
    fs::create_directories(m_options.folder, code);
    if (!fs::is_directory(m_options.folder)) {
        error = code ? Nls::Fill(Nls::Text("PictureWriter",
                                           "cannot make the folder '%1' for the pictures (%2)"),
                                 {m_options.folder.string(), code.message()})
                     : Nls::Fill(Nls::Text("PictureWriter",
                                           "cannot make the folder '%1' for the "
                                           "pictures: a file has that name"),
                                 {m_options.folder.string()});
        return false;
    }
    Files::FolderProblem problem = Files::FolderProblem::None;
    std::string cause;
    m_folder = Files::OpenFolder(m_options.folder.string(), problem, cause);
    if (m_folder < 0) {
        error = Nls::Fill(
            Nls::Text("PictureWriter", "cannot open the folder '%1' for the pictures (%2)"),
            {m_options.folder.string(), cause});
        return false;
    }
    return true;
}

std::string PictureWriter::FileName(int frame) {
    char name[32];
    // Frame 42 becomes frame-000042.png. Numbers above 999999 simply take more digits, and the
    // buffer has room for the widest int.
    std::snprintf(name, sizeof name, "frame-%06d.png", frame);
    return name;
}

FrameInputs PictureWriter::Frame() {
    FrameInputs in;
    in.Tools(m_grid, m_trace, m_spectrum, m_small, m_large)
        .Settings(m_options.timebase, m_options.labels, kCaptureBufferBlocks);
    in.frequency = m_frequency;
    in.levelDb = m_levelDb;
    // m_analysis is set only while Write draws. At other times, as during Take, the analysis is
    // left out, while the read-out and level are those of the last Write.
    if (m_analysis != nullptr) {
        const analysis::BufferAnalysis& a = *m_analysis;
        in.Analysis(a.peakFreq, a.peakAmp, a.peaks, a.smoothed, a.bins, a.binWidth);
    }
    return in;
}

void PictureWriter::Take(const short* samples) {
    m_samples = samples;
    m_display->Take(*this);
}

bool PictureWriter::Write(int frame, const short* samples, const analysis::BufferAnalysis& a,
                          const FrequencyReadout& frequency, int levelDb,
                          const analysis::FrameMeasures& measures, std::string& error) {
    m_samples = samples;
    m_analysis = &a;
    m_frequency = frequency;
    m_levelDb = levelDb;
    m_measures = &measures;
    m_display->Draw(&m_dc, CRect(0, 0, m_options.width, m_options.height), *this);
    // These point at the caller's objects, so they are dropped as soon as the drawing is done and
    // no later call can reach them.
    m_analysis = nullptr;
    m_measures = nullptr;
    // Drawing must be finished before the bitmap's image is read below.
    m_dc.Flush();

    const std::string name = FileName(frame);
    const fs::path path = m_options.folder / name;
    // With a palette where the colours fit one: the same pixels, a third of
    // the file and less than half the time (libpng's row filters dominate).
    const QImage& picture = *m_picture.Image();
    // Encoded in memory first, so a picture that cannot be encoded leaves the folder untouched,
    // and SafeFile::Write receives the complete bytes.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(FitsAPalette(picture)
                          ? picture.convertToFormat(QImage::Format_Indexed8, Qt::AvoidDither)
                          : picture)) {
        error = Nls::Fill(Nls::Text("PictureWriter", "cannot make the picture '%1' (%2)"),
                          {path.string(), writer.errorString().toStdString()});
        return false;
    }

    std::string reason;
    if (SafeFile::Write(m_folder, name, png.constData(), static_cast<std::size_t>(png.size()),
                        reason)) {
        return true;
    }
    error = Nls::Fill(Nls::Text("PictureWriter", "cannot write the picture '%1' (%2)"),
                      {path.string(), reason});
    return false;
}
