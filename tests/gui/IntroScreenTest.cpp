// The intro screen in every language, drawn into a picture of its own.
#include <gtest/gtest.h>

#include <QImage>
#include <QString>

#include "display/IntroScreen.h"
#include "platform/gdi/CBitmap.h"
#include "platform/gdi/CDC.h"
#include "platform/nls/Nls.h"

namespace {

// The intro's instructions in each language reach no further right than the
// English ones do: a window that shows them whole in English shows them
// whole in every language.
TEST(IntroScreen, EveryLanguagesLinesAreNoWiderThanTheEnglish) {
    const auto rightmost = [](const char* language) {
        Nls::Choose({QString::fromUtf8(language)}, QStringLiteral(TONESCRIBE_TRANSLATIONS));
        CDC dc;
        dc.CreateCompatibleDC(nullptr);
        CBitmap picture;
        picture.CreateCompatibleBitmap(&dc, 1600, 300);
        CBitmap* old = dc.SelectObject(&picture);
        DrawIntroScreen(dc, CRect(0, 0, 1600, 300));
        dc.SelectObject(old);
        const QImage& image = *picture.Image();
        int right = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = right; x < image.width(); ++x) {
                if ((image.pixel(x, y) & 0xFFFFFF) != 0) {
                    right = x;
                }
            }
        }
        return right;
    };
    const int english = rightmost("en");
    EXPECT_GT(english, 500);
    for (const char* language : {"de", "es", "fr", "it", "nb", "pt_BR"}) {
        EXPECT_LE(rightmost(language), english) << language;
    }
    Nls::Choose({QStringLiteral("en")}, QStringLiteral(TONESCRIBE_TRANSLATIONS));
}

}  // namespace
