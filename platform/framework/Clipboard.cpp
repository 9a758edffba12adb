#include "platform/framework/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <vector>

#include "platform/gdi/CBitmap.h"

bool AfxSetClipboardPicture(const CBitmap& bitmap) {
    const QImage* image = bitmap.Image();
    if (image == nullptr || image->isNull()) {
        return false;
    }
    // A deep copy: the bitmap is drawn into again at the next frame.
    QImage picture = image->copy();
    picture.setDevicePixelRatio(1.0);
    // As a PNG file's bytes too, which documents and slides paste as they are.
    const std::vector<unsigned char> png = bitmap.EncodePng();
    auto* data = new QMimeData;
    data->setImageData(picture);
    data->setData(QStringLiteral("image/png"), QByteArray(reinterpret_cast<const char*>(png.data()),
                                                          static_cast<qsizetype>(png.size())));
    QGuiApplication::clipboard()->setMimeData(data);  // the clipboard owns it
    return true;
}
