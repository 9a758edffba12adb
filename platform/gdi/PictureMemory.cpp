/*
 * Allocates pictures from the installed source when they are large enough, falling back to the
 * heap.
 */
#include "platform/gdi/PictureMemory.h"

#include <utility>

namespace {

PictureMemory::Source& Installed() {
    static PictureMemory::Source source;
    return source;
}

}  // namespace

void PictureMemory::Install(Source source) {
    Installed() = std::move(source);
}

QImage PictureMemory::New(int width, int height, QImage::Format format, qreal ratio) {
    if (width <= 0 || height <= 0) {
        return QImage();
    }
    QImage picture;
    // Widened before multiplying so large sizes cannot overflow int. 64 x 64 = 4096 qualifies; 64
    // x 63 = 4032 does not.
    if (Installed() && static_cast<long long>(width) * height >= kMinimumPixels) {
        picture = Installed()(width, height, format);
    }
    if (picture.isNull()) {
        picture = QImage(width, height, format);
    }
    picture.setDevicePixelRatio(ratio);
    return picture;
}
