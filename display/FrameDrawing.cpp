/*
 * Creates the drawing tools both frames share, in objects the caller owns.
 */
#include "display/FrameDrawing.h"

#include "platform/gdi/CFont.h"
#include "platform/gdi/CPen.h"

void CreateFramePens(CPen& trace, CPen& spectrum, CPen& grid) {
    // A COLORREF holds red in its lowest byte, then green, then blue, so 0xB4B4FF below is light
    // red, not light blue.
    trace.CreatePen(PS_SOLID, 2, 0xB4FFB4);
    spectrum.CreatePen(PS_SOLID, 2, 0xB4B4FF);
    grid.CreatePen(PS_SOLID, 2, 0x646464);
}

void CreateFrameFonts(CFont& small, CFont& large) {
    small.CreateFont(20, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                     CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FIXED_PITCH, "Arial");
    large.CreateFont(50, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                     CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FIXED_PITCH, "Arial");
}
