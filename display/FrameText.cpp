/*
 * Sizes, makes and places text for displays whose type scales with the view.
 */
#include "display/FrameText.h"

#include <QString>
#include <algorithm>

#include "platform/gdi/CDC.h"
#include "platform/gdi/CFont.h"

namespace FrameText {

int CellOf(int height, int percent, int least) {
    // At 5 percent and a least of 20, a height of 600 gives 30, and 300 gives 15, raised to 20.
    return std::max(least, height * percent / 100);
}

void MakeBold(CFont& font, int height) {
    // Releases the font made earlier, so the same object can be remade at another height.
    font.DeleteObject();
    font.CreateFont(height, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                    CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, VARIABLE_PITCH, "Arial");
}

int Advance(const CFont& font, const std::string& text) {
    return font.Advance(QString::fromUtf8(text.c_str()));
}

void Centred(CDC* dc, const CFont& font, int centre, int top, const std::string& text) {
    dc->TextOut(centre - Advance(font, text) / 2, top, text.c_str());
}

}  // namespace FrameText
