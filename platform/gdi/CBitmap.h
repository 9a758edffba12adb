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

#include "platform/base/AfxTypes.h"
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
    // Sets the pixels from `bits`: rows from the top, each pixel a 32-bit
    // 0x00RRGGBB (device pixels). At most `count` bytes are taken, and no
    // more than the bitmap holds; returns the bytes taken (0 while not
    // created). Do not call while a device context draws into the bitmap
    // without a Flush first.
    DWORD SetBitmapBits(DWORD count, const void* bits);
    // The pixels as a PNG file's bytes (device pixels, no scaling); empty
    // while not created.
    std::vector<unsigned char> EncodePng() const;
    // The same in another kind of picture file, named by its usual
    // extension without the dot ("jpg", "bmp"; any case); empty when the
    // kind is not one CanEncode names. JPEG at quality 95.
    std::vector<unsigned char> Encode(const char* kind) const;
    static BOOL CanEncode(const char* kind);

    // The 1 x 1 bitmap a fresh memory device context has selected.
    static CBitmap* Stock();

  private:
    std::unique_ptr<QImage> m_image;
};
