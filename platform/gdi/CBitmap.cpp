#include "platform/gdi/CBitmap.h"

#include <QImage>

CBitmap::CBitmap() = default;
CBitmap::~CBitmap() = default;

int CBitmap::CreateCompatibleBitmap(CDC* /*dc*/, int width, int height) {
    if (m_bCreated) {
        return 0;
    }
    m_image = std::make_unique<QImage>();
    if (width > 0 && height > 0) {
        *m_image = QImage(width, height, QImage::Format_RGB32);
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
    return m_image ? m_image->width() : 0;
}
int CBitmap::Height() const {
    return m_image ? m_image->height() : 0;
}

CBitmap* CBitmap::Stock() {
    static CBitmap bitmap;
    if (!bitmap.IsCreated()) {
        bitmap.CreateCompatibleBitmap(nullptr, 1, 1);
        bitmap.Image()->fill(Qt::black);
    }
    return &bitmap;
}
