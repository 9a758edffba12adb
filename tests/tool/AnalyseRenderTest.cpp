// tonescribe-analyse --render: its pictures are the window's frames, pixel
// for pixel, for the buffers chosen, under the names promised.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QSet>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "AnalyseToolFixture.h"
#include "Signals.h"
#include "display/oscilloscope/OscilloscopeReadout.h"
#include "document/CTonescribeDoc.h"
#include "platform/gdi/CDC.h"

namespace {

// Four buffers that take the read-outs through fresh, stale and fresh again,
// and a short last one: a voice, silence, a 1 kHz tone, noise, 1000 samples.
std::vector<short> Lesson() {
    std::vector<short> all = testsignals::VoiceLike();
    all.resize(2 * 4096, 0);
    for (const auto& part : {testsignals::Sines({{1000, 12000}}), testsignals::Noise(6000, 7),
                             testsignals::Sines({{440, 9000}}, 1000)}) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

// The window's frames of each complete buffer, drawn by the document the
// way the capture hands it buffers, read-outs starting from a fresh program.
std::vector<QImage> WindowFrames(const std::vector<short>& samples, int mode, int width, int height,
                                 int timebase, bool labels) {
    auto doc = std::make_unique<CTonescribeDoc>();
    doc->m_nDisplayMode = mode;
    doc->m_nTimebase = timebase;
    doc->m_bShowLabels = labels ? 1 : 0;
    g_lastFrequency = 0.0;
    g_levelDb = 0.0;
    CDC client;
    client.CreateCompatibleDC(nullptr);
    CBitmap window;
    window.CreateCompatibleBitmap(&client, width, height);
    CBitmap* old = client.SelectObject(&window);
    std::vector<QImage> frames;
    std::vector<short> buffer(4096);
    for (size_t at = 0; at + 4096 <= samples.size(); at += 4096) {
        std::copy_n(samples.begin() + static_cast<long>(at), 4096, buffer.begin());
        WAVEHDR header{};
        header.lpData = reinterpret_cast<char*>(buffer.data());
        header.dwBufferLength = 8192;
        header.dwBytesRecorded = 8192;
        // Recording, as the window is when it draws a buffer: the added
        // displays mark a paused picture, which the analyser's never is.
        doc->m_bRecording = 1;
        doc->RenderBuffer(&client, CRect(0, 0, width, height), &header);
        doc->m_bRecording = 0;
        client.Flush();
        frames.push_back(window.Image()->copy());
    }
    client.SelectObject(old);
    return frames;
}

// The name the analyser gives the picture of buffer `frame`.
std::string PictureName(size_t frame) {
    char name[32];
    std::snprintf(name, sizeof name, "frame-%06zu.png", frame);
    return name;
}

// Pixels whose colour is `rgb`.
int Count(const QImage& image, QRgb rgb) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            n += (image.pixel(x, y) & 0xFFFFFFu) == (rgb & 0xFFFFFFu) ? 1 : 0;
        }
    }
    return n;
}

class AnalyseRender : public AnalyseTool {};

TEST_F(AnalyseRender, PicturesAreTheWindowsFrames) {
    struct Row {
        const char* name;
        std::vector<std::string> options;
        int mode, width, height, timebase;
        bool labels;
        QRgb curve;  // the trace's or the spectrum's colour; 0: a spectrogram's many
    };
    const Row rows[] = {
        {"oscilloscope_as_it_starts", {}, 0, 800, 600, 0, true, qRgb(180, 255, 180)},
        {"oscilloscope_250us_no_labels",
         {"--display", "oscilloscope", "--timebase", "250us", "--no-labels", "--size", "640x480"},
         0,
         640,
         480,
         1,
         false,
         qRgb(180, 255, 180)},
        {"fourier_1280x800",
         {"--display=fourier", "--size=1280x800"},
         1,
         1280,
         800,
         0,
         true,
         qRgb(255, 180, 180)},
        // The added displays: the spectrogram's history of every buffer so
        // far (its many colours), the tuner's read-outs (their silver).
        {"spectrogram_1280x800",
         {"--display", "spectrogram", "--size", "1280x800"},
         2,
         1280,
         800,
         0,
         true,
         0},
        {"tuner_800x600", {"--display=tuner"}, 3, 800, 600, 0, true, qRgb(192, 192, 192)},
        // The level meter's bar and line (its green), over every buffer so far.
        {"level_800x600", {"--display=level"}, 4, 800, 600, 0, true, qRgb(80, 208, 80)},
    };
    const auto samples = Lesson();
    const std::string file = WriteMono16("lesson.wav", samples);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const fs::path out = dir / row.name;
        std::vector<std::string> args = {"--render", out.string()};
        args.insert(args.end(), row.options.begin(), row.options.end());
        args.push_back(file);
        const Result r = Run(args);
        ASSERT_EQ(r.status, 0) << r.err;
        const auto want =
            WindowFrames(samples, row.mode, row.width, row.height, row.timebase, row.labels);
        ASSERT_EQ(want.size(), 4u);
        for (size_t i = 0; i < want.size(); ++i) {
            const QImage got(QString::fromStdString((out / PictureName(i)).string()));
            ASSERT_FALSE(got.isNull()) << "frame " << i;
            ASSERT_EQ(got.size(), want[i].size());
            EXPECT_EQ(got.convertToFormat(QImage::Format_RGB32), want[i]) << "frame " << i;
            // The grid's grey and the curve's colour are there: not a picture
            // that merely agrees with an empty one.
            if (row.mode <= 1) {
                EXPECT_GT(Count(got, qRgb(100, 100, 100)), 4 * row.width) << "frame " << i;
            }
            if (row.curve != 0) {
                EXPECT_GT(Count(got, row.curve), 100) << "frame " << i;
            } else {
                QSet<QRgb> colours;
                for (int y = 0; y < got.height(); y += 2) {
                    for (int x = 0; x < got.width(); x += 2) {
                        colours.insert(got.pixel(x, y));
                    }
                }
                EXPECT_GT(colours.size(), 40) << "frame " << i;
            }
        }
        EXPECT_FALSE(fs::exists(out / PictureName(4))) << "a short buffer is not drawn";
    }
}

TEST_F(AnalyseRender, ChoosesTheBuffersToDraw) {
    // Buffers start every 4096 / 44100 = 0.0929 s.
    // No buffer in the span is a failure said on stderr, as for --plot.
    struct Row {
        const char* name;
        std::vector<std::string> options;
        std::vector<int> frames;
        int status = 0;
    };
    const Row rows[] = {
        {"all", {}, {0, 1, 2, 3}},
        {"every_second", {"--every", "2"}, {0, 2}},
        {"from", {"--from", "0.1"}, {2, 3}},
        {"to", {"--to", "0.09"}, {0}},
        {"from_is_inclusive", {"--from", "0", "--to", "0"}, {0}},
        {"span_then_every", {"--from=0.05", "--to=0.3", "--every=2"}, {1, 3}},
        {"beyond_the_end", {"--from", "60"}, {}, 2},
    };
    const std::string file = WriteMono16("lesson.wav", Lesson());
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const fs::path out = dir / "deep" / row.name;  // made with its parents
        std::vector<std::string> args = {"--render", out.string(), "--size", "64x48"};
        args.insert(args.end(), row.options.begin(), row.options.end());
        args.push_back(file);
        const Result r = Run(args);
        ASSERT_EQ(r.status, row.status) << r.err;
        EXPECT_EQ(r.err.find("no whole buffer") != std::string::npos, row.status != 0) << r.err;
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(out)) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        std::vector<std::string> expected;
        for (int f : row.frames) {
            expected.push_back(PictureName(f));
        }
        EXPECT_EQ(names, expected);
        // Pictures change nothing that is printed.
        EXPECT_EQ(r.out, Run({file}).out);
    }
}

// Links someone left in the folder are replaced, never written through: a
// file outside keeps its bytes and no file appears where a dangling link
// pointed. A picture that cannot be put in place stops the run with exit 2.
TEST_F(AnalyseRender, PicturesAreNewFilesInTheFolder) {
    const std::string file = WriteMono16("lesson.wav", Lesson());
    const fs::path out = dir / "pictures", outside = dir / "outside";
    fs::create_directories(out);
    fs::create_directories(outside);
    std::ofstream(outside / "precious.txt") << "keep me\n";
    fs::create_symlink(outside / "precious.txt", out / PictureName(0));
    fs::create_symlink(outside / "planted.png", out / PictureName(1));
    std::ofstream(out / PictureName(2)) << "an old picture";

    const Result r = Run({"--render", out.string(), "--size", "64x48", file});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(Slurp(outside / "precious.txt"), "keep me\n");
    EXPECT_FALSE(fs::exists(outside / "planted.png"));
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(out)) {
        names.push_back(entry.path().filename().string());
        EXPECT_TRUE(entry.is_regular_file() && !entry.is_symlink()) << names.back();
        EXPECT_FALSE(QImage(QString::fromStdString(entry.path().string())).isNull())
            << names.back();
    }
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{PictureName(0), PictureName(1), PictureName(2),
                                               PictureName(3)}));

    // A folder where the second picture should go: it cannot be replaced.
    const fs::path blocked = dir / "blocked";
    fs::create_directories(blocked / PictureName(1) / "inside");
    const Result failed = Run({"--render", blocked.string(), "--size", "64x48", file});
    EXPECT_EQ(failed.status, 2);
    EXPECT_NE(failed.err.find("cannot write the picture '" + (blocked / PictureName(1)).string()),
              std::string::npos)
        << failed.err;
    EXPECT_TRUE(fs::is_directory(blocked / PictureName(1) / "inside"));
    for (const auto& entry : fs::directory_iterator(blocked)) {
        EXPECT_NE(entry.path().filename().string().front(), '.') << "left behind";
    }
}

}  // namespace
