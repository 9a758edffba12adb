/*
 * Paints a fixed table of text lines over a black rectangle. The table is walked from top to
 * bottom, because an entry may take its colour from the one before it. Strings pass through
 * Nls::Text at drawing time, so the table itself holds only the untranslated source text.
 */
#include "display/IntroScreen.h"

#include "platform/gdi/CDC.h"
#include "platform/gdi/CFont.h"
#include "platform/nls/Nls.h"

namespace {

struct IntroLine {
    int y;
    COLORREF color;  // 0: keep the colour of the line before
    const char* text;
};

constexpr IntroLine kIntro[] = {
    {10, 0xDC9696, "Tonescribe"},
    {40, 0x969696,
     QT_TRANSLATE_NOOP("IntroScreen", "an audio oscilloscope designed for use in schools")},
    {90, 0, QT_TRANSLATE_NOOP("IntroScreen", "click on play to start the display")},
    {120, 0, QT_TRANSLATE_NOOP("IntroScreen", "page up and down change the timebase")},
    {150, 0,
     QT_TRANSLATE_NOOP("IntroScreen",
                       "use cursor arrows to change pitch and volume of the signal generator")},
    {180, 0,
     QT_TRANSLATE_NOOP("IntroScreen",
                       "alternatively you can connect a microphone or play a media file")},
    {250, 0x9696DC, "www.tonescribe.example"},
};

}  // namespace

void DrawIntroScreen(CDC& dc, CRect client) {
    dc.FillSolidRect(client, 0x000000);

    CFont intro;
    intro.CreateFont(25, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                     CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FIXED_PITCH, "Arial");
    // The old font is kept so that it can go back before the local one is deleted; dc must not
    // hold a deleted font.
    CFont* oldFont = dc.SelectObject(&intro);
    for (const IntroLine& line : kIntro) {
        // The lines at y 90 to 180 thus stay in the 0x969696 set at y 40.
        if (line.color != 0) {
            dc.SetTextColor(line.color);
        }
        dc.TextOut(10, line.y, Nls::Text("IntroScreen", line.text).c_str());
    }
    dc.SelectObject(oldFont);
    intro.DeleteObject();
}
