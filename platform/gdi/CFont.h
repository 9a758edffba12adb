// CFont — a font chosen by a logical description, as CreateFont takes it.
//
// Height h > 0 is the height of the character cell in pixels: the font's pixel
// size is chosen so that its ascent plus descent is as close to h as it can
// be without exceeding it, and text drawn with it occupies cells exactly h
// pixels high. Faces resolve through fontconfig ("Arial" becomes Liberation
// Sans where that is installed); weight 700 and more is bold. Width,
// escapement, orientation, character set, precision, quality and pitch are
// recorded but do not change the face. The Qt font is made on first use, so
// a document can own fonts without a running GUI. User-interface thread only.
#pragma once

#include <memory>
#include <string>

#include "platform/gdi/CGdiObject.h"

class QFont;
class QPainter;
class QString;

class CFont : public CGdiObject {
  public:
    CFont();
    ~CFont() override;

    int CreateFont(int height, int width, int escapement, int orientation, int weight,
                   unsigned char italic, unsigned char underline, unsigned char strikeOut,
                   unsigned char charSet, unsigned char outPrecision, unsigned char clipPrecision,
                   unsigned char quality, unsigned char pitchAndFamily, const char* faceName);
    int DeleteObject() override;

    // Cell height in pixels; 0 for a font that is not created.
    int CellHeight() const { return m_nCellHeight; }
    // The Qt font behind it, made on first use; null while not created. For
    // the drawing surface, which runs inside a QGuiApplication.
    const QFont* QtFont() const;
    // The advance width of `text` and the font's ascent, in pixels, as Qt's
    // font metrics give them; 0 while not created. Advances are remembered
    // (up to a few hundred texts): a frame draws the same few texts again and
    // again, and shaping them anew each time cost more than drawing them.
    int Advance(const QString& text) const;
    int Ascent() const;
    // Draws `text` with its baseline's start at (x, baseline): the glyphs of
    // each text are found once and remembered beside its advance. On a
    // device that is not a picture (a vector file) the text is drawn as text.
    void Draw(QPainter& painter, int x, int baseline, const QString& text) const;

    // The font of a fresh device context: 16-pixel cells of the default face.
    static CFont* Stock();

  private:
    mutable std::unique_ptr<QFont> m_font;
    struct Text;
    struct Metrics;
    mutable std::unique_ptr<Metrics> m_metrics;  // made with m_font
    const Text& Remembered(const QString& text) const;
    std::string m_face;
    int m_nWeight = 400;
    bool m_bItalic = false, m_bUnderline = false, m_bStrikeOut = false;
    int m_nCellHeight = 0;
};
