// CDC — a device context: draws lines, filled rectangles and text into a
// picture, and copies pictures between contexts.
//
// A memory context (CreateCompatibleDC) draws into the bitmap selected into
// it; it starts with default settings: the stock 1 x 1 bitmap, a 1-pixel
// black pen, the default font, black text on a white background, current
// position (0, 0). A window context (CClientDC, CPaintDC) draws into the
// window's client picture; a metafile context (CMetaFileDC) records into a
// vector picture. Coordinates are pixels, origin top left, y down.
// Colours are 0xBBGGRR. Nothing is antialiased.
//
// SelectObject returns the object it replaced, which the caller selects back
// before it releases the context; the context never owns what is selected.
// Text is placed by the top-left corner of its character cell, and the cell
// (the text's advance width by the font's cell height) is filled with the
// background colour first. FillSolidRect leaves its colour as the background
// colour. Drawing into a picture of zero width or height does nothing.
// User-interface thread only.
#pragma once

#include <array>
#include <memory>

#include "platform/base/AfxTypes.h"
#include "platform/base/CRect.h"
#include "platform/base/CString.h"
#include "platform/gdi/GdiTypes.h"

class CBitmap;
class CFont;
class CPen;
class QImage;
class QPaintDevice;
class QPainter;

class CDC {
  public:
    CDC();
    virtual ~CDC();
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    // Makes this an empty memory context with default settings. `compatible`
    // (may be null) only names the format, which is always 32-bit RGB.
    BOOL CreateCompatibleDC(CDC* compatible);
    // Releases the context; afterwards it draws nothing.
    BOOL DeleteDC();

    CPen* SelectObject(CPen* pen);
    CFont* SelectObject(CFont* font);
    CBitmap* SelectObject(CBitmap* bitmap);

    void FillSolidRect(const CRect& rect, COLORREF color);
    void FillSolidRect(int x, int y, int cx, int cy, COLORREF color);
    POINT MoveTo(int x, int y);
    BOOL LineTo(int x, int y);

    COLORREF SetTextColor(COLORREF color);
    COLORREF GetTextColor() const { return m_textColor; }
    COLORREF SetBkColor(COLORREF color);
    COLORREF GetBkColor() const { return m_bkColor; }
    BOOL TextOut(int x, int y, const CString& text);

    // Copies width x height pixels from `source` at (xSrc, ySrc) to (x, y).
    BOOL BitBlt(int x, int y, int width, int height, CDC* source, int xSrc, int ySrc, DWORD rop);
    // Copies the source rectangle scaled to the destination rectangle
    // (nearest pixel, like the default stretching mode).
    BOOL StretchBlt(int x, int y, int width, int height, CDC* source, int xSrc, int ySrc,
                    int srcWidth, int srcHeight, DWORD rop);

    // The picture drawn into: the selected bitmap's or the window's; may be null.
    QImage* TargetImage() const { return m_target; }
    CPen* CurrentPen() const { return m_pen; }
    CFont* CurrentFont() const { return m_font; }
    CBitmap* CurrentBitmap() const { return m_bitmap; }

    // Ends the open painter, so that every drawn pixel is in the picture: for
    // whoever reads the picture directly (a block copy does it itself).
    void Flush();

  protected:
    // Window contexts draw into a picture they do not own.
    void AttachPicture(QImage* picture);
    // A metafile context draws onto a device that is not a picture (a vector
    // file); block copies onto it draw the source's pixels as an image.
    void AttachDevice(QPaintDevice* device);

  private:
    // The painter, with the pending lines drawn: for every operation but LineTo.
    QPainter* Painter();
    QPainter* OpenPainter();
    void DrawPendingLines();
    void ResetDefaults();

    QImage* m_target = nullptr;
    QPaintDevice* m_device = nullptr;  // drawn on when there is no m_target
    std::unique_ptr<QPainter> m_painter;
    CPen* m_pen;
    CFont* m_font;
    CBitmap* m_bitmap = nullptr;  // only memory contexts select bitmaps
    COLORREF m_textColor = 0x000000;
    COLORREF m_bkColor = 0xFFFFFF;
    POINT m_position;
    bool m_penDirty = true;
    // Segments of LineTo not drawn yet, all with the current pen; drawn
    // before anything else touches the picture or the pen.
    struct Segment {
        int x1, y1, x2, y2;
    };
    std::array<Segment, 256> m_lines;
    int m_lineCount = 0;
};
