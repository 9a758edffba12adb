// PictureMemory — where the pixels of new pictures (bitmaps, and the fresh
// memory a covering fill takes) come from.
//
// By default the heap. A window system may install a source whose memory it
// can show without copying it first: the X11 layer hands out shared memory the
// X server reads, so that a frame drawn into a bitmap reaches the screen with
// no copy on our side. A source may decline (return a null image), and then the
// heap is used; pictures from any source behave alike (implicitly shared
// QImages, deep-copied on a write while shared). The source is asked only for
// pictures of at least kMinimumPixels, where the saving is worth a mapping.
// User-interface thread only.
#pragma once

#include <QImage>
#include <functional>

class PictureMemory {
  public:
    // A width x height picture in `format`, pixels undefined; or a null image
    // to leave it to the heap.
    using Source = std::function<QImage(int width, int height, QImage::Format format)>;

    static constexpr long long kMinimumPixels = 64 * 64;

    // Installs `source` (an empty function: the heap only).
    static void Install(Source source);

    // A new picture of width x height device pixels in `format`, with the
    // given device pixel ratio; a null image for an empty size.
    static QImage New(int width, int height, QImage::Format format, qreal ratio);
};
