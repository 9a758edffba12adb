// Clipboard — puts a picture on the desktop's clipboard, for pasting into a
// document or a slide: the bitmap's pixels as they are (device pixels, no
// scaling), offered as image/png and the other picture formats Qt offers.
// User-interface thread; a QGuiApplication must exist.
#pragma once

class CBitmap;

// False when the bitmap holds no picture.
bool AfxSetClipboardPicture(const CBitmap& bitmap);
