// Repaints the view from the back buffer; before the first frame the back
// buffer is made here and the intro screen drawn into it.
#include "doc/CTonescribeDoc.h"
#include "platform/gdi/CDC.h"

namespace {

struct IntroLine {
    int y;
    COLORREF color;  // 0: keep the colour of the line before
    const char* text;
};

constexpr IntroLine kIntro[] = {
    {10, 0xDC9696, "Tonescribe"},
    {40, 0x969696, "an audio oscilloscope designed for use in schools"},
    {90, 0, "click on play to start the display"},
    {120, 0, "page up and down change the timebase"},
    {150, 0, "use cursor arrows to change pitch and volume of the signal generator"},
    {180, 0, "alternatively you can connect a microphone or play a media file"},
    {250, 0x9696DC, "www.tonescribe.example"},
};

}  // namespace

void CTonescribeDoc::RepaintView(CDC* paintDC, CRect client) {
    CDC memory;
    memory.CreateCompatibleDC(paintDC);
    CBitmap* oldBitmap = nullptr;
    if (m_rectLast.right != 0) {
        oldBitmap = memory.SelectObject(&m_bmpBack);
    } else {
        m_rectLast = client;
        m_bmpBack.DeleteObject();
        m_bmpBack.CreateCompatibleBitmap(paintDC, client.Width(), client.Height());
        oldBitmap = memory.SelectObject(&m_bmpBack);
        memory.FillSolidRect(client, 0x000000);

        CFont intro;
        intro.CreateFont(25, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                         CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FIXED_PITCH, "Arial");
        CFont* oldFont = memory.SelectObject(&intro);
        for (const IntroLine& line : kIntro) {
            if (line.color != 0) {
                memory.SetTextColor(line.color);
            }
            memory.TextOut(10, line.y, line.text);
        }
        memory.SelectObject(oldFont);
        intro.DeleteObject();
    }

    if (m_rectLast != client) {
        paintDC->StretchBlt(0, 0, client.Width(), client.Height(), &memory, 0, 0,
                            m_rectLast.Width(), m_rectLast.Height(), SRCCOPY);
    } else {
        paintDC->BitBlt(0, 0, client.Width(), client.Height(), &memory, 0, 0, SRCCOPY);
    }
    memory.SelectObject(oldBitmap);
    memory.DeleteDC();
}
