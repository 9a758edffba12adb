/*
 * Keeps an off-screen picture in device pixels while callers give and read sizes in logical ones.
 * CreateCompatibleBitmap takes the ratio from the context's target and gets the memory from
 * PictureMemory; Width and Height divide by that ratio again. SetBitmapBits and Encode work on
 * device pixels and do nothing without a picture that has some.
 */
#include "platform/gdi/CBitmap.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageWriter>
#include <cstdint>
#include <cstring>

#include "platform/gdi/CDC.h"
#include "platform/gdi/PictureMemory.h"

CBitmap::CBitmap() = default;
CBitmap::~CBitmap() = default;

int CBitmap::CreateCompatibleBitmap(CDC* dc, int width, int height) {
    // A bitmap that is already created is left alone; DeleteObject must come first.
    if (m_bCreated) {
        return 0;
    }
    const QImage* like = dc != nullptr ? dc->TargetImage() : nullptr;
    const qreal ratio = like != nullptr ? like->devicePixelRatio() : 1.0;
    m_image = std::make_unique<QImage>();
    // At a ratio of 1.5, 100 logical pixels become 150. With a zero or negative size the image
    // stays null, yet the bitmap counts as created.
    if (width > 0 && height > 0) {
        *m_image = PictureMemory::New(qRound(width * ratio), qRound(height * ratio),
                                      QImage::Format_RGB32, ratio);
    }
    m_bCreated = true;
    return 1;
}

int CBitmap::DeleteObject() {
    const bool held = m_bCreated;
    m_image.reset();
    m_bCreated = false;
    return held ? 1 : 0;
}

int CBitmap::Width() const {
    return m_image ? qRound(m_image->width() / m_image->devicePixelRatio()) : 0;
}
int CBitmap::Height() const {
    return m_image ? qRound(m_image->height() / m_image->devicePixelRatio()) : 0;
}

CBitmap* CBitmap::Stock() {
    static CBitmap bitmap;
    if (!bitmap.IsCreated()) {
        bitmap.CreateCompatibleBitmap(nullptr, 1, 1);
        // New pixels are undefined, so the stock bitmap is given a known colour.
        bitmap.Image()->fill(Qt::black);
    }
    return &bitmap;
}

DWORD CBitmap::SetBitmapBits(DWORD count, const void* bits) {
    if (m_image == nullptr || m_image->isNull() || bits == nullptr) {
        return 0;
    }
    const auto rowBytes = static_cast<DWORD>(m_image->width()) * 4;
    const auto* from = static_cast<const unsigned char*>(bits);
    DWORD taken = 0;
    // Only whole rows are taken: at width 10 a row is 40 bytes, so a count of 100 fills two rows
    // and returns 80. The unsigned difference cannot wrap, since `taken` grows only when a full
    // row remains.
    for (int y = 0; y < m_image->height() && count - taken >= rowBytes; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(m_image->scanLine(y));
        std::memcpy(row, from + taken, rowBytes);
        for (int x = 0; x < m_image->width(); ++x) {
            row[x] |= 0xFF000000u;  // opaque, whatever the caller's top byte
        }
        taken += rowBytes;
    }
    return taken;
}

std::vector<unsigned char> CBitmap::EncodePng() const {
    return Encode("png");
}

BOOL CBitmap::CanEncode(const char* kind) {
    return kind != nullptr && *kind != '\0' &&
                   QImageWriter::supportedImageFormats().contains(QByteArray(kind).toLower())
               ? TRUE
               : FALSE;
}

std::vector<unsigned char> CBitmap::Encode(const char* kind) const {
    if (m_image == nullptr || m_image->isNull() || !CanEncode(kind)) {
        return {};
    }
    // Resetting the ratio on a copy leaves the bitmap's own ratio alone, which Width and Height
    // rely on.
    QImage picture = m_image->copy();
    picture.setDevicePixelRatio(1.0);
    QByteArray bytes;
    QBuffer out(&bytes);
    out.open(QIODevice::WriteOnly);
    const QByteArray format = QByteArray(kind).toLower();
    QImageWriter writer(&out, format);
    if (format == "jpg" || format == "jpeg") {
        writer.setQuality(95);  // the grid's thin lines stay sharp
    }
    if (!writer.write(picture)) {
        return {};
    }
    return {bytes.begin(), bytes.end()};
}
