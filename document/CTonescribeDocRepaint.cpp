// A repaint of the view: the back buffer copied to the window (stretched when
// the window's size changed since the last frame); before the first frame
// the back buffer is made here and the intro screen drawn into it.
#include "display/IntroScreen.h"
#include "document/CTonescribeDoc.h"
#include "platform/gdi/CDC.h"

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
        DrawIntroScreen(memory, client);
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
