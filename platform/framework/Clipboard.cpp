#include "platform/framework/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>

#include "platform/gdi/CBitmap.h"

bool AfxSetClipboardPicture(const CBitmap& bitmap) {
    const QImage* image = bitmap.Image();
    if (image == nullptr || image->isNull()) {
        return false;
    }
    // A deep copy: the bitmap is drawn into again at the next frame.
    QImage picture = image->copy();
    picture.setDevicePixelRatio(1.0);
    QGuiApplication::clipboard()->setImage(picture);
    return true;
}
