// Pixel checks of the drawing surface: memory device contexts drawing into
// bitmaps, exactly as the displays use them.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/gdi/CBitmap.h"
#include "platform/gdi/CDC.h"
#include "platform/gdi/CFont.h"
#include "platform/gdi/CPen.h"
#include "platform/gdi/PictureMemory.h"

namespace {

constexpr COLORREF kBlack = 0x000000;
constexpr COLORREF kWhite = 0xFFFFFF;

// 0xBBGGRR of a pixel.
COLORREF At(const CBitmap& bitmap, int x, int y) {
    const QRgb p = bitmap.Image()->pixel(x, y);
    return RGB(qRed(p), qGreen(p), qBlue(p));
}

// A memory context with a w x h bitmap selected, filled white.
class DrawingSurfaceTest : public ::testing::Test {
  protected:
    void Make(int w, int h) {
        dc.CreateCompatibleDC(nullptr);
        bitmap.CreateCompatibleBitmap(&dc, w, h);
        old = dc.SelectObject(&bitmap);
        dc.FillSolidRect(0, 0, w, h, kWhite);
    }
    void TearDown() override {
        if (old != nullptr) {
            dc.SelectObject(old);
        }
        dc.DeleteDC();
    }
    // Pixels of `color` in row y / column x.
    int CountInRow(int y, COLORREF color) {
        int n = 0;
        for (int x = 0; x < bitmap.Width(); ++x)
            n += At(bitmap, x, y) == color;
        return n;
    }
    int CountInColumn(int x, COLORREF color) {
        int n = 0;
        for (int y = 0; y < bitmap.Height(); ++y)
            n += At(bitmap, x, y) == color;
        return n;
    }

    CDC dc;
    CBitmap bitmap;
    CBitmap* old = nullptr;
};

TEST_F(DrawingSurfaceTest, SelectObjectReturnsWhatItReplaced) {
    CDC fresh;
    fresh.CreateCompatibleDC(nullptr);
    CPen pen;
    pen.CreatePen(PS_SOLID, 2, 0x646464);
    CFont font;
    font.CreateFont(20, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, FIXED_PITCH, "Arial");
    CBitmap bmp;
    bmp.CreateCompatibleBitmap(&fresh, 4, 4);

    CPen* stockPen = fresh.SelectObject(&pen);
    CFont* stockFont = fresh.SelectObject(&font);
    CBitmap* stockBitmap = fresh.SelectObject(&bmp);
    EXPECT_EQ(stockPen, CPen::Stock());
    EXPECT_EQ(stockFont, CFont::Stock());
    EXPECT_EQ(stockBitmap, CBitmap::Stock());
    EXPECT_EQ(fresh.SelectObject(stockPen), &pen);
    EXPECT_EQ(fresh.SelectObject(stockFont), &font);
    EXPECT_EQ(fresh.SelectObject(stockBitmap), &bmp);
    EXPECT_EQ(fresh.GetTextColor(), kBlack);
    EXPECT_EQ(fresh.GetBkColor(), kWhite);
    fresh.DeleteDC();
}

TEST_F(DrawingSurfaceTest, TwoPixelLinesAtTheirCoordinates) {
    Make(100, 80);
    CPen pen;
    pen.CreatePen(PS_SOLID, 2, 0xB4FFB4);  // red 180, green 255, blue 180
    CPen* previous = dc.SelectObject(&pen);
    dc.MoveTo(40, 10);
    dc.LineTo(40, 70);  // vertical
    dc.MoveTo(10, 30);
    dc.LineTo(90, 30);  // horizontal
    dc.SelectObject(previous);

    EXPECT_EQ(At(bitmap, 40, 50), 0xB4FFB4u);
    EXPECT_EQ(CountInRow(50, 0xB4FFB4), 2);  // two pixels wide
    EXPECT_EQ(At(bitmap, 60, 30), 0xB4FFB4u);
    EXPECT_EQ(CountInColumn(60, 0xB4FFB4), 2);
    EXPECT_EQ(At(bitmap, 43, 50), kWhite);
    EXPECT_EQ(At(bitmap, 40, 76), kWhite);  // nothing past the end
}

TEST_F(DrawingSurfaceTest, FillSolidRectLeavesItsColourAsTheTextBackground) {
    Make(200, 100);
    dc.FillSolidRect(0, 0, 0, 0, 0x00FF00);  // draws nothing, sets the background
    EXPECT_EQ(dc.GetBkColor(), 0x00FF00u);
    EXPECT_EQ(At(bitmap, 0, 0), kWhite);
}

TEST_F(DrawingSurfaceTest, TextCellsAreOpaqueAndAsHighAsTheFont) {
    for (int height : {20, 25, 50}) {
        Make(400, 120);
        CFont font;
        font.CreateFont(height, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, FIXED_PITCH,
                        "Arial");
        CFont* previous = dc.SelectObject(&font);
        dc.FillSolidRect(0, 0, 0, 0, 0x00FF00);  // green cells
        dc.SetTextColor(0x0000FF);               // red text
        dc.TextOut(10, 20, "50 Hz");
        dc.SelectObject(previous);

        EXPECT_EQ(At(bitmap, 10, 20), 0x00FF00u) << height;  // top-left corner of the cell
        EXPECT_EQ(CountInColumn(10, 0x00FF00) + CountInColumn(10, 0x0000FF), height) << height;
        EXPECT_EQ(At(bitmap, 10, 19), kWhite) << height;
        EXPECT_EQ(At(bitmap, 10, 20 + height), kWhite) << height;
        EXPECT_EQ(At(bitmap, 9, 25), kWhite) << height;
        int red = 0;
        for (int y = 20; y < 20 + height; ++y)
            red += CountInRow(y, 0x0000FF);
        EXPECT_GT(red, 10) << height;  // the text itself, not antialiased
        TearDown();
        bitmap.DeleteObject();
        old = nullptr;
    }
}

TEST_F(DrawingSurfaceTest, BitBltCopiesOneToOne) {
    Make(50, 40);
    dc.FillSolidRect(5, 5, 10, 10, 0x123456);
    CDC target;
    target.CreateCompatibleDC(&dc);
    CBitmap copy;
    copy.CreateCompatibleBitmap(&dc, 50, 40);
    CBitmap* previous = target.SelectObject(&copy);
    target.FillSolidRect(0, 0, 50, 40, kBlack);
    target.BitBlt(0, 0, 50, 40, &dc, 0, 0, SRCCOPY);
    target.SelectObject(previous);
    target.DeleteDC();
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 50; ++x) {
            ASSERT_EQ(At(copy, x, y), At(bitmap, x, y)) << x << "," << y;
        }
    }
}

// A whole-picture copy may share pixels, but the two pictures stay apart:
// whatever is drawn on either afterwards (a fill covering all, a line, a
// partial fill) shows in that one only, and each keeps its own frame.
TEST_F(DrawingSurfaceTest, AWholeCopyKeepsBothPicturesApart) {
    Make(60, 40);
    CDC window;
    window.CreateCompatibleDC(&dc);
    CBitmap picture;
    picture.CreateCompatibleBitmap(&dc, 60, 40);
    CBitmap* previous = window.SelectObject(&picture);
    CPen red;
    red.CreatePen(PS_SOLID, 2, 0x0000FF);
    for (int frame = 0; frame < 3; ++frame) {
        SCOPED_TRACE(frame);
        const COLORREF background = frame == 1 ? 0x00FF00 : 0xFF0000;
        dc.FillSolidRect(0, 0, 60, 40, background);  // covers all: the next frame
        CPen* oldPen = dc.SelectObject(&red);
        dc.MoveTo(0, 10 + frame);
        dc.LineTo(60, 10 + frame);
        dc.SelectObject(oldPen);
        window.BitBlt(0, 0, 60, 40, &dc, 0, 0, SRCCOPY);
        window.Flush();
        EXPECT_EQ(At(picture, 30, 30), background);
        EXPECT_EQ(At(picture, 30, 10 + frame), 0x0000FFu);

        dc.FillSolidRect(0, 0, 10, 10, kBlack);        // drawn on the source only
        window.FillSolidRect(50, 30, 10, 10, kWhite);  // and on the copy only
        window.Flush();
        dc.Flush();
        EXPECT_EQ(At(picture, 5, 5), background);
        EXPECT_EQ(At(bitmap, 5, 5), kBlack);
        EXPECT_EQ(At(bitmap, 55, 35), background);
        EXPECT_EQ(At(picture, 55, 35), kWhite);
    }
    window.SelectObject(previous);
    window.DeleteDC();
}

// Text is drawn from glyphs shaped once per text; the pixels must be those of
// Qt's own drawText, for the application's fonts and every text it draws.
TEST(DrawingSurfaceGlyphs, SameAsQtsOwnText) {
    const char* texts[] = {"2.5ms",
                           "250us",
                           "per div",
                           "-32 dB",
                           "0 dB",
                           "1234567890 Hz",
                           "10Hz",
                           "100Hz",
                           "1kHz",
                           "10kHz",
                           "100kHz",
                           "441",
                           "Tonescribe",
                           "use cursor arrows to change pitch and volume of the signal generator",
                           "www.tonescribe.example",
                           "-2147483648"};
    for (const int cell : {20, 25, 50}) {
        CFont font;
        font.CreateFont(cell, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                        CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FIXED_PITCH, "Arial");
        for (const char* text : texts) {
            SCOPED_TRACE(std::to_string(cell) + " " + text);
            const QString s = QString::fromUtf8(text);
            QImage want(1400, 80, QImage::Format_RGB32), got(1400, 80, QImage::Format_RGB32);
            want.fill(Qt::black);
            got.fill(Qt::black);
            for (int twice = 0; twice < 2; ++twice) {  // the second time from memory
                for (QImage* image : {&want, &got}) {
                    QPainter p(image);
                    p.setRenderHint(QPainter::TextAntialiasing, false);
                    p.setFont(*font.QtFont());
                    p.setPen(QColor(255, 128, 128));
                    if (image == &want) {
                        p.drawText(3 + 700 * twice, 7 + font.Ascent(), s);
                    } else {
                        font.Draw(p, 3 + 700 * twice, 7 + font.Ascent(), s);
                    }
                }
            }
            EXPECT_EQ(got, want);
        }
    }
}

// Where new pixels come from: a source the window system installs (shared
// memory on X11) for pictures worth it, the heap otherwise. A steady run of
// frames (covering fill, draw, whole copy to the window) keeps every picture
// in the source's memory and asks it for nothing more after the first frames.
TEST(DrawingSurfacePictureMemory, FramesStayInTheSourcesMemory) {
    std::set<const uchar*> made;
    int asked = 0;
    bool decline = false;
    PictureMemory::Install([&](int width, int height, QImage::Format format) {
        ++asked;
        if (decline) {
            return QImage();
        }
        QImage picture(width, height, format);
        made.insert(picture.constBits());
        return picture;
    });
    const auto fromSource = [&](const CBitmap& b) {
        return made.count(b.Image()->constBits()) == 1;
    };

    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap small;
    small.CreateCompatibleBitmap(&dc, 63, 64);  // under 64 x 64: never asked
    EXPECT_EQ(asked, 0);
    EXPECT_FALSE(small.Image()->isNull());

    CBitmap back, window;
    back.CreateCompatibleBitmap(&dc, 100, 80);
    window.CreateCompatibleBitmap(&dc, 100, 80);
    EXPECT_TRUE(fromSource(back));
    EXPECT_TRUE(fromSource(window));
    CDC client;
    client.CreateCompatibleDC(nullptr);
    CBitmap* oldBack = dc.SelectObject(&back);
    CBitmap* oldWindow = client.SelectObject(&window);
    int askedAfterTwoFrames = 0;
    for (int frame = 0; frame < 6; ++frame) {
        SCOPED_TRACE(frame);
        dc.FillSolidRect(0, 0, 100, 80, frame % 2 == 0 ? 0xFF0000 : 0x00FF00);
        client.BitBlt(0, 0, 100, 80, &dc, 0, 0, SRCCOPY);
        client.Flush();
        EXPECT_TRUE(fromSource(back));
        EXPECT_TRUE(fromSource(window));
        EXPECT_EQ(window.Image()->constBits(), back.Image()->constBits());  // shared, not copied
        if (frame == 1) {
            askedAfterTwoFrames = asked;
        }
    }
    EXPECT_EQ(asked, askedAfterTwoFrames);

    decline = true;  // a source that declines: the heap
    CBitmap declined;
    declined.CreateCompatibleBitmap(&dc, 100, 80);
    EXPECT_FALSE(declined.Image()->isNull());
    EXPECT_FALSE(fromSource(declined));

    dc.SelectObject(oldBack);
    client.SelectObject(oldWindow);
    PictureMemory::Install({});
}

// After the window is resized, nothing keeps the old size's pixels: a source
// that can hand out only a few pictures (a compositor's buffers) gets every
// one of them back. As at start-up: one frame is drawn before the window is
// on screen, then the window is resized and its new picture shown at once; as
// a compositor does, the window system holds each picture shown until the
// next one replaces it.
TEST(DrawingSurfacePictureMemory, AResizeGivesTheOldSizesPicturesBack) {
    std::map<int, int> live;  // pictures of the source alive, by width
    struct Lease {
        std::map<int, int>* live;
        int width;
        std::unique_ptr<uchar[]> pixels;
    };
    PictureMemory::Install([&live](int width, int height, QImage::Format format) {
        const qsizetype line = static_cast<qsizetype>(width) * 4;
        auto* lease = new Lease{&live, width,
                                std::make_unique<uchar[]>(static_cast<std::size_t>(line * height))};
        ++live[width];
        return QImage(
            lease->pixels.get(), width, height, line, format,
            [](void* info) {
                auto* ended = static_cast<Lease*>(info);
                --(*ended->live)[ended->width];
                delete ended;
            },
            lease);
    });
    {
        CDC dc, client;
        dc.CreateCompatibleDC(nullptr);
        client.CreateCompatibleDC(nullptr);
        CBitmap back, window;
        QImage onScreen;
        const struct {
            int width;
            int frames;
            bool shownAtOnce;
        } sizes[] = {{100, 1, false}, {120, 4, true}};
        for (const auto& [width, frames, shownAtOnce] : sizes) {
            SCOPED_TRACE(width);
            back.DeleteObject();
            window.DeleteObject();
            back.CreateCompatibleBitmap(&dc, width, 80);
            window.CreateCompatibleBitmap(&dc, width, 80);
            if (shownAtOnce) {
                onScreen = *window.Image();
            }
            CBitmap* oldBack = dc.SelectObject(&back);
            CBitmap* oldWindow = client.SelectObject(&window);
            for (int frame = 0; frame < frames; ++frame) {
                dc.FillSolidRect(0, 0, width, 80, frame % 2 == 0 ? 0xFF0000 : 0x00FF00);
                client.BitBlt(0, 0, width, 80, &dc, 0, 0, SRCCOPY);
                client.Flush();
                onScreen = *window.Image();
            }
            dc.SelectObject(oldBack);
            client.SelectObject(oldWindow);
        }
        EXPECT_EQ(live[100], 0) << "pictures of the old size still held";
        EXPECT_LE(live[120], 3);
    }
    PictureMemory::Install({});
}

TEST_F(DrawingSurfaceTest, StretchBltScales) {
    Make(10, 10);
    dc.FillSolidRect(0, 0, 5, 10, 0x0000FF);  // left half red
    CDC target;
    target.CreateCompatibleDC(&dc);
    CBitmap big;
    big.CreateCompatibleBitmap(&dc, 40, 20);
    CBitmap* previous = target.SelectObject(&big);
    target.StretchBlt(0, 0, 40, 20, &dc, 0, 0, 10, 10, SRCCOPY);
    target.SelectObject(previous);
    target.DeleteDC();
    EXPECT_EQ(At(big, 0, 0), 0x0000FFu);
    EXPECT_EQ(At(big, 19, 19), 0x0000FFu);
    EXPECT_EQ(At(big, 20, 0), kWhite);
    EXPECT_EQ(At(big, 39, 19), kWhite);
}

TEST_F(DrawingSurfaceTest, ZeroSizedBitmapsDrawNothing) {
    CDC zero;
    zero.CreateCompatibleDC(nullptr);
    CBitmap empty;
    EXPECT_TRUE(empty.CreateCompatibleBitmap(&zero, 0, 600));
    CBitmap* previous = zero.SelectObject(&empty);
    zero.FillSolidRect(0, 0, 10, 10, kBlack);
    zero.MoveTo(0, 0);
    zero.LineTo(5, 5);
    zero.TextOut(0, 0, "x");
    Make(10, 10);
    dc.BitBlt(0, 0, 10, 10, &zero, 0, 0, SRCCOPY);  // copies nothing
    EXPECT_EQ(At(bitmap, 5, 5), kWhite);
    zero.SelectObject(previous);
    zero.DeleteDC();
}

}  // namespace
