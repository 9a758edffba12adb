// CPen — a solid pen: style, width in pixels, colour (0xBBGGRR). Lines are
// drawn without antialiasing, with flat ends, centred on the line's
// coordinates (a 2-pixel vertical line at x covers columns x - 1 and x).
// User-interface thread only.
#pragma once

#include "platform/gdi/CGdiObject.h"
#include "platform/gdi/GdiTypes.h"

class CPen : public CGdiObject {
  public:
    CPen() = default;
    ~CPen() override = default;

    // Only PS_SOLID is drawn; a width below 1 draws 1 pixel wide. Returns
    // nonzero on success (always, for a pen that was empty).
    int CreatePen(int style, int width, COLORREF color);
    int DeleteObject() override;

    int Style() const { return m_nStyle; }
    int Width() const { return m_nWidth; }
    COLORREF Color() const { return m_color; }

    // The pen of a fresh device context: solid, 1 pixel, black.
    static CPen* Stock();

  private:
    int m_nStyle = PS_SOLID;
    int m_nWidth = 1;
    COLORREF m_color = 0;
};
