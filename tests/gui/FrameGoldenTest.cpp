// Every frame's pixels, bit for bit, at several window sizes for both
// displays: a digest of each frame as Tonescribe draws it today, so that no
// change to the drawing path (faster lines, shared pixels, fewer copies)
// alters a single pixel. The digests were recorded from the straightforward
// drawing path; a digest that changes needs a reason, not a new number.
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "ScriptedDocument.h"
#include "Signals.h"
#include "display/oscilloscope/OscilloscopeReadout.h"
#include "platform/gdi/CDC.h"

namespace {

// FNV-1a over the visible pixels, row by row, 24-bit colour only.
std::uint64_t Digest(const QImage& image) {
    std::uint64_t h = 1469598103934665603ull;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = line[x] & 0xFFFFFFu;
            for (int b = 0; b < 3; ++b) {
                h ^= (p >> (8 * b)) & 0xFF;
                h *= 1099511628211ull;
            }
        }
    }
    return h;
}

struct Row {
    const char* name;
    int width, height;
    int mode;  // 0 oscilloscope, 1 Fourier, 2 spectrogram, 3 tuner
    std::uint64_t digest;
};

void PrintTo(const Row& row, std::ostream* out) {
    *out << row.name;
}

class FrameGolden : public ScriptedDocument, public ::testing::WithParamInterface<Row> {};

TEST_P(FrameGolden, PixelsAreAsRecorded) {
    const Row& row = GetParam();
    Create();
    auto samples = testsignals::VoiceLike();
    WAVEHDR header{};
    header.lpData = reinterpret_cast<char*>(samples.data());
    header.dwBufferLength = 8192;
    header.dwBytesRecorded = 8192;
    CDC client;
    client.CreateCompatibleDC(nullptr);
    CBitmap window;
    window.CreateCompatibleBitmap(&client, row.width, row.height);
    CBitmap* old = client.SelectObject(&window);
    doc->m_nDisplayMode = row.mode;
    // Two frames, the second with a remembered read-out and a smoothed level,
    // so that both the first frame's path and the steady one are covered.
    for (int frame = 0; frame < 2; ++frame) {
        g_lastFrequency = frame == 0 ? 0.0 : 123.0;
        g_levelDb = frame == 0 ? 0.0 : 30.0;
        doc->RenderBuffer(&client, CRect(0, 0, row.width, row.height), &header);
    }
    client.SelectObject(old);
    client.DeleteDC();
    const std::uint64_t got = Digest(*window.Image());
    EXPECT_EQ(got, row.digest) << std::hex << "0x" << got;
}

const Row kRows[] = {
    {"oscilloscope_640x480", 640, 480, 0, 0x1442c9636ed79c14},
    {"oscilloscope_800x600", 800, 600, 0, 0x63f11baf5973218e},
    {"oscilloscope_1280x800", 1280, 800, 0, 0x722125c0a46940c0},
    {"oscilloscope_1920x1080", 1920, 1080, 0, 0x681f078b02f538ef},
    {"oscilloscope_3840x2160", 3840, 2160, 0, 0x9e3af397c8ec242c},
    {"fourier_640x480", 640, 480, 1, 0x532c79a93111ff46},
    {"fourier_800x600", 800, 600, 1, 0x27db06f5da9e7f99},
    {"fourier_1280x800", 1280, 800, 1, 0x966361c32b5761ed},
    {"fourier_1920x1080", 1920, 1080, 1, 0x3f11ae0ba7555999},
    {"fourier_3840x2160", 3840, 2160, 1, 0xa3f2ac6dcbeb566d},
    // The displays added beside the two: two buffers of the spectrogram's
    // history, the tuner's note of the second.
    {"spectrogram_640x480", 640, 480, 2, 0x1ece148a43387fb1},
    {"spectrogram_1280x800", 1280, 800, 2, 0x7c1a6d538f801be3},
    {"spectrogram_1920x1080", 1920, 1080, 2, 0x4a820624fe3e3426},
    {"tuner_640x480", 640, 480, 3, 0x4151c37bef04725},
    {"tuner_1280x800", 1280, 800, 3, 0x63173957cad2e725},
    {"tuner_1920x1080", 1920, 1080, 3, 0x5c2698931610702e},
};

INSTANTIATE_TEST_SUITE_P(Sizes, FrameGolden, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
