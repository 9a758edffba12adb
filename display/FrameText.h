// FrameText — the text helpers the large-type displays (the tuner, the level
// meter) share: a cell that grows with the view but never below a size that
// reads, the bold Arial they write in, and text measured and centred in a
// font. Over the drawing surface alone. User-interface thread (or the one
// thread that owns the device context).
#pragma once

#include <string>

class CDC;
class CFont;

namespace FrameText {

// `percent` of `height`, at least `least` pixels.
int CellOf(int height, int percent, int least);
// `font` made anew as bold proportional Arial with cells `height` pixels high.
void MakeBold(CFont& font, int height);
// The width of `text` (UTF-8) in `font`, in pixels.
int Advance(const CFont& font, const std::string& text);
// `text` written with its middle at `centre`, its cell's top at `top`.
void Centred(CDC* dc, const CFont& font, int centre, int top, const std::string& text);

}  // namespace FrameText
