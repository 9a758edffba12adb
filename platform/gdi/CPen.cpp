/*
 * Keeps a pen as plain values: a created pen must be deleted before CreatePen accepts new ones,
 * and Stock recreates its shared pen if deleted.
 */
#include "platform/gdi/CPen.h"

int CPen::CreatePen(int style, int width, COLORREF color) {
    if (m_bCreated) {
        return 0;
    }
    m_nStyle = style;
    m_nWidth = width < 1 ? 1 : width;
    m_color = color & 0xFFFFFFu;
    m_bCreated = true;
    return 1;
}

int CPen::DeleteObject() {
    const bool held = m_bCreated;
    m_bCreated = false;
    return held ? 1 : 0;
}

CPen* CPen::Stock() {
    static CPen pen;
    if (!pen.IsCreated()) {
        pen.CreatePen(PS_SOLID, 1, 0);
    }
    return &pen;
}
