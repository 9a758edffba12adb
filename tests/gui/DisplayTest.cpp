// Frames drawn into real device contexts: an 800 x 600 client picture stands
// for the view's window.
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <functional>

#include "ScriptedDocument.h"
#include "Signals.h"
#include "display/IntToText.h"
#include "display/IntroScreen.h"
#include "display/oscilloscope/OscilloscopeReadout.h"
#include "platform/gdi/CBitmap.h"
#include "platform/gdi/CDC.h"
#include "platform/nls/Nls.h"

namespace {

constexpr COLORREF kGrid = 0x646464, kTrace = 0xB4FFB4, kSpectrum = 0xB4B4FF;
constexpr COLORREF kFresh = 0xFF8080, kStale = 0x804040, kBlack = 0, kWhite = 0xFFFFFF;

COLORREF At(const QImage& image, int x, int y) {
    const QRgb p = image.pixel(x, y);
    return RGB(qRed(p), qGreen(p), qBlue(p));
}

// Pixels of `color` inside [x0, x1) x [y0, y1).
int Count(const QImage& image, COLORREF color, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = std::max(0, y0); y < std::min(image.height(), y1); ++y)
        for (int x = std::max(0, x0); x < std::min(image.width(), x1); ++x)
            n += At(image, x, y) == color;
    return n;
}

// A capture buffer of 4096 samples with its header.
struct Buffer {
    explicit Buffer(std::vector<short> s) : samples(std::move(s)) {
        samples.resize(4096);
        header.lpData = reinterpret_cast<char*>(samples.data());
        header.dwBufferLength = 8192;
        header.dwBytesRecorded = 8192;
    }
    std::vector<short> samples;
    WAVEHDR header{};
};

class Display : public ScriptedDocument {
  protected:
    void SetUp() override {
        ScriptedDocument::SetUp();
        Create();
        g_lastFrequency = 0.0;
        g_levelDb = 0.0;
        Client(800, 600);
    }
    void TearDown() override {
        client.SelectObject(oldBitmap);
        client.DeleteDC();
        ScriptedDocument::TearDown();
    }
    // A client area of w x h logical pixels, on a screen with `ratio`
    // device pixels to a logical one.
    void Client(int w, int h, int ratio = 1) {
        if (oldBitmap != nullptr)
            client.SelectObject(oldBitmap);
        client.DeleteDC();
        picture.DeleteObject();
        client.CreateCompatibleDC(nullptr);
        picture.CreateCompatibleBitmap(&client, w, h);
        if (ratio != 1) {
            *picture.Image() = QImage(w * ratio, h * ratio, QImage::Format_RGB32);
            picture.Image()->setDevicePixelRatio(ratio);
        }
        oldBitmap = client.SelectObject(&picture);
        client.FillSolidRect(0, 0, w, h, kWhite);
        rect = CRect(0, 0, w, h);
    }
    void Render(Buffer& buffer) { doc->RenderBuffer(&client, rect, &buffer.header); }
    const QImage& Image() const { return *picture.Image(); }

    CDC client;
    CBitmap picture;
    CBitmap* oldBitmap = nullptr;
    CRect rect;
};

TEST_F(Display, OscilloscopeGridTraceAndTimebase) {
    // A rising crossing at sample 1, then half scale: a flat trace at y = 150.
    std::vector<short> s(4096, 16384);
    s[0] = -100;
    Buffer buffer(s);
    doc->m_bShowLabels = 0;
    Render(buffer);
    const QImage& img = Image();
    for (int i = 1; i <= 9; ++i) {
        EXPECT_EQ(At(img, 80 * i, 450), kGrid) << "vertical " << i;
        EXPECT_EQ(At(img, 700, 60 * i), kGrid) << "horizontal " << i;
    }
    EXPECT_EQ(At(img, 0, 450), kBlack);  // no outer border
    EXPECT_EQ(At(img, 400, 150), kTrace);
    EXPECT_EQ(At(img, 790, 150), kTrace);
    EXPECT_EQ(At(img, 420, 100), kBlack);
    // "2.5ms" and "per div" in grey on black cells, bottom left.
    EXPECT_GT(Count(img, 0x808080, 5, 542, 80, 562), 10);
    EXPECT_GT(Count(img, 0x808080, 5, 560, 100, 580), 10);
    EXPECT_EQ(At(img, 5, 542), kBlack);  // the cells are opaque black
}

// On a HiDPI screen (two device pixels to a logical one) a frame is drawn at
// the screen's resolution: every line stands where it stands at ratio 1,
// twice as many pixels wide, and the text is drawn with the finer pixels
// rather than in 2 x 2 blocks.
TEST_F(Display, AtTwiceTheDevicePixelsFramesAreSharpAndInPlace) {
    std::vector<short> s(4096, 16384);
    s[0] = -100;
    Buffer buffer(s);
    g_lastFrequency = 440;  // a read-out to draw
    Client(800, 600, 2);    // the first frame makes the back buffer for this screen
    Render(buffer);
    const QImage& fine = Image();
    ASSERT_EQ(fine.size(), QSize(1600, 1200));
    for (int i = 1; i <= 9; ++i) {
        SCOPED_TRACE(i);
        for (int d = 0; d < 4; ++d) {  // 2 logical pixels wide, as at ratio 1
            EXPECT_EQ(At(fine, 160 * i - 2 + d, 900), kGrid) << "vertical";
            EXPECT_EQ(At(fine, 1400, 120 * i - 2 + d), kGrid) << "horizontal";
        }
        EXPECT_EQ(At(fine, 160 * i + 2, 900), kBlack);
    }
    EXPECT_EQ(At(fine, 800, 300), kTrace);
    EXPECT_EQ(At(fine, 801, 301), kTrace);
    // The read-out's text: some 2 x 2 blocks of device pixels are not of one colour.
    int mixed = 0;
    for (int y = 0; y < 110; y += 2) {
        for (int x = 0; x < 400; x += 2) {
            const COLORREF a = At(fine, x, y);
            mixed +=
                a != At(fine, x + 1, y) || a != At(fine, x, y + 1) || a != At(fine, x + 1, y + 1);
        }
    }
    EXPECT_GT(mixed, 20);
}

TEST_F(Display, TraceExtremesAndTheFastTimebase) {
    std::vector<short> s(4096, 0);
    s[0] = -1;
    s[1] = 32767;  // trigger at 1
    s[2] = -32768;
    Buffer buffer(s);
    doc->m_bShowLabels = 0;
    doc->m_nTimebase = 1;  // 250 us: x in steps of 10
    Render(buffer);
    const QImage& img = Image();
    // The stroke from (0, 1) down to (0, 600) at x = 0, then on at y = 300.
    EXPECT_EQ(At(img, 0, 1), kTrace);
    EXPECT_EQ(At(img, 0, 599), kTrace);
    EXPECT_EQ(At(img, 789, 300), kTrace);  // up to the last point, x = 790 ...
    EXPECT_EQ(At(img, 791, 300), kGrid);   // ... and nothing past it: the grid shows
}

TEST_F(Display, NoTriggerRunsFree) {
    std::vector<short> s(4096, 0);
    s[0] = -5, s[1] = 0, s[2] = 7;  // the zero breaks the strict crossing
    for (int i = 3; i < 4096; ++i)
        s[static_cast<size_t>(i)] = 8192;
    Buffer buffer(s);
    doc->m_bShowLabels = 0;
    Render(buffer);
    // From sample 0: the trace starts at y = 300 (sample -5), then 225 after x = 1.
    EXPECT_EQ(At(Image(), 400, 225), kTrace);
}

TEST_F(Display, FrequencyReadoutFreshStaleAndAbsent) {
    Buffer silence(std::vector<short>(4096, 0));
    Render(silence);
    EXPECT_EQ(Count(Image(), kFresh, 0, 0, 400, 60) + Count(Image(), kStale, 0, 0, 400, 60), 0);

    Buffer tone(testsignals::Sines({{1000, 10000}}));
    Render(tone);
    EXPECT_GT(Count(Image(), kFresh, 0, 0, 400, 60), 50);
    EXPECT_EQ(g_lastFrequency, 1001.2939453125);

    Render(silence);  // no peaks: the last fresh value, darker
    EXPECT_GT(Count(Image(), kStale, 0, 0, 400, 60), 50);
    EXPECT_EQ(Count(Image(), kFresh, 0, 0, 400, 60), 0);
    EXPECT_GT(Count(Image(), kFresh, 600, 0, 800, 60), 20);  // the level, always fresh
}

TEST_F(Display, LevelReadout) {
    struct Row {
        const char* name;
        int high, low;
        double start;
        int shown;
        double after;
    };
    const Row rows[] = {
        {"span_40_is_0_dB", 20, -20, 0.0, 0, 0.0},
        {"span_400_is_20_dB", 200, -200, 20.0, 20, 20.0},
        {"full_scale_first_frame", 32767, -32767, 0.0, 3, 0.06 * 20 * std::log10(65534 / 40.0)},
        {"quiet_is_held_at_0", 5, -5, 0.0, 0, 0.06 * 20 * std::log10(10 / 40.0)},
        {"silence_stays_finite", 0, 0, 0.0, 0, 0.06 * 20 * std::log10(1 / 40.0)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::vector<short> s(4096, 0);
        s[10] = static_cast<short>(row.high);
        s[20] = static_cast<short>(row.low);
        s[3000] = 30000;  // only samples 0..2047 count
        g_levelDb = row.start;
        EXPECT_EQ(UpdateLevelReadout(s.data()), row.shown) << row.name;
        EXPECT_NEAR(g_levelDb, row.after, 1e-9) << row.name;
    }
    // After a long silence the read-out follows the sound again.
    std::vector<short> silent(4096, 0), loud(4096, 0);
    loud[0] = 20000, loud[1] = -20000;
    g_levelDb = 0.0;
    for (int i = 0; i < 500; ++i)
        UpdateLevelReadout(silent.data());
    EXPECT_TRUE(std::isfinite(g_levelDb));
    int shown = 0;
    for (int i = 0; i < 200; ++i)
        shown = UpdateLevelReadout(loud.data());
    EXPECT_EQ(shown, 59);  // approaches 20 log10(40000 / 40) = 60 from below
}

TEST_F(Display, FourierPlotLabelsSpectrumAndArrows) {
    doc->m_nDisplayMode = 1;
    Buffer tone(testsignals::Sines({{1000, 10000}}));
    Render(tone);
    const QImage& img = Image();
    // Plot 100..700 x 75..525: five vertical and eleven horizontal lines.
    for (int i : {0, 1, 3, 4})
        EXPECT_EQ(At(img, 100 + 150 * i, 300), kGrid) << i;  // 2: the peak
    for (int i = 0; i <= 10; ++i)
        EXPECT_EQ(At(img, 600, 75 + 45 * i), kGrid) << i;
    EXPECT_GT(Count(img, 0xC0C0C0, 90, 527, 160, 547), 10);   // "10Hz"
    EXPECT_GT(Count(img, 0xC0C0C0, 690, 527, 790, 547), 10);  // "100kHz"
    // The peak at 1001 Hz: x = 400, an arrow from y = 55 to 70, its number at (407, 55).
    EXPECT_EQ(At(img, 400, 62), kSpectrum);
    EXPECT_GT(Count(img, kFresh, 407, 55, 460, 75), 10);
    // The spectrum rises above the plot at the peak (3.67e6 > 1e6) and lies on
    // the base line far from it.
    EXPECT_GT(Count(img, kSpectrum, 395, 0, 406, 75), 10);
    EXPECT_EQ(At(img, 260, 523), kSpectrum);  // trunc(525 - tiny) = 524

    doc->m_bShowLabels = 0;
    Render(tone);
    EXPECT_EQ(Count(Image(), kFresh, 400, 40, 460, 75), 0);
}

TEST_F(Display, IntroScreenThenFramesThenStretchedRepaints) {
    doc->RepaintView(&client, rect);
    const QImage& img = Image();
    EXPECT_GT(Count(img, 0xDC9696, 10, 10, 300, 35), 30);  // the title
    EXPECT_GT(Count(img, 0x969696, 10, 40, 700, 65), 30);
    EXPECT_GT(Count(img, 0x969696, 10, 180, 790, 205), 30);
    EXPECT_GT(Count(img, 0x9696DC, 10, 250, 700, 275), 30);  // the web address
    EXPECT_EQ(doc->m_rectLast, rect);

    // A frame at a smaller size remakes the back buffer; a repaint at the old
    // size stretches it.
    Client(400, 300);
    std::vector<short> s(4096, 16384);
    s[0] = -100;
    Buffer buffer(s);
    doc->m_bShowLabels = 0;
    Render(buffer);
    EXPECT_EQ(doc->m_rectLast, CRect(0, 0, 400, 300));
    EXPECT_EQ(doc->m_bmpBack.Width(), 400);
    EXPECT_EQ(At(Image(), 200, 75), kTrace);  // 300/2 - 300*16384/65536
    Client(800, 600);
    doc->RepaintView(&client, rect);
    EXPECT_EQ(At(Image(), 400, 151), kTrace);
    EXPECT_EQ(doc->m_rectLast, CRect(0, 0, 400, 300));  // a repaint does not remake it
}

TEST_F(Display, ZeroWidthFrameBringsTheIntroBack) {
    std::vector<short> s(4096, 100);
    Buffer buffer(s);
    doc->RenderBuffer(&client, CRect(0, 0, 0, 600), &buffer.header);
    EXPECT_EQ(doc->m_rectLast.right, 0);
    doc->RepaintView(&client, rect);
    EXPECT_GT(Count(Image(), 0xDC9696, 10, 10, 300, 35), 30);
}

// Only a complete buffer is drawn: an empty one, and one cut short by Pause
// (whose count is no power of two, so its transform is no spectrum of its
// samples), leave the picture and the read-out on the last complete frame.
// Every buffer is still handed back while recording, and none after.
TEST_F(Display, OnlyCompleteBuffersAreDrawnAndEveryOneIsHandedBack) {
    card->SetInput(VirtualSoundCard::kPlaybackMixLine, testsignals::Sines({{1000, 12000}}, 4410));
    doc->OnPlayPause();
    ASSERT_EQ(doc->m_bRecording, 1);
    card->Advance(4096);
    ASSERT_TRUE(doc->m_waveHdr1.dwFlags & WHDR_DONE);
    Drain();
    doc->RenderBuffer(&client, rect, &doc->m_waveHdr1);
    const QImage complete = Image().copy();
    const double readout = g_lastFrequency;
    EXPECT_NEAR(readout, 1000, 11);
    EXPECT_GT(Count(complete, kBlack, 0, 0, 800, 600), 1000);

    doc->m_waveHdr1.dwBytesRecorded = 0;  // arrived empty
    doc->RenderBuffer(&client, rect, &doc->m_waveHdr1);
    EXPECT_EQ(Image(), complete);                         // not drawn
    EXPECT_TRUE(doc->m_waveHdr1.dwFlags & WHDR_INQUEUE);  // but handed back

    card->SetInput(VirtualSoundCard::kPlaybackMixLine, testsignals::Sines({{5785, 12000}}, 4410));
    card->Advance(1000);
    doc->StopRecording();  // Pause: buffer 2 comes back part-filled, buffer 1 empty
    const auto late = Drain();
    ASSERT_EQ(late.size(), 2u);
    for (const MSG& msg : late) {
        auto* header = reinterpret_cast<WAVEHDR*>(msg.lParam);
        doc->RenderBuffer(&client, rect, header);
        EXPECT_FALSE(header->dwFlags & WHDR_INQUEUE);
    }
    EXPECT_EQ(Image(), complete);  // the picture stays on the last complete frame
    EXPECT_EQ(g_lastFrequency, readout);
}

}  // namespace
