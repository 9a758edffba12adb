// CBitmap — an off-screen picture a memory device context can draw into.
//
// CreateCompatibleBitmap makes a width x height picture in the colour format
// of the given context (32-bit RGB); its pixels are undefined until drawn.
// Sizes and coordinates are logical pixels; the picture has the device pixel
// ratio of the context's target (a window's on a HiDPI screen), so what is
// drawn into it is as sharp as the screen. At a ratio of 1 a logical pixel is
// one pixel.
// A bitmap of zero width or height is valid and draws nothing. The pixels
// live until DeleteObject or destruction; do not delete a bitmap while a
// device context has it selected. User-interface thread only.
#pragma once

#include <memory>
#include <vector>

#include "platform/gdi/CGdiObject.h"

class CDC;
class QImage;

class CBitmap : public CGdiObject {
  public:
    CBitmap();
    ~CBitmap() override;

    int CreateCompatibleBitmap(CDC* dc, int width, int height);
    int DeleteObject() override;

    int Width() const;
    int Height() const;
    // The pixels; null while not created. For the drawing surface and tests.
    QImage* Image() const { return m_image.get(); }
    // The pixels as a PNG file's bytes (device pixels, no scaling); empty
    // while not created.
    std::vector<unsigned char> EncodePng() const;

    // The 1 x 1 bitmap a fresh memory device context has selected.
    static CBitmap* Stock();

  private:
    std::unique_ptr<QImage> m_image;
};
