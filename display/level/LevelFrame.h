// LevelFrame — the window's sound level meter: the level very large (its
// digits a third of the view's height; narrowed only where the view is too
// narrow for them) over its unit, dB(A), dB(C) or dB(Z), relative to full
// scale ("dB(A) FS") or, calibrated, in dB SPL; a bar under it from 90 dB below the top
// of its scale to the top, filled to the level, with the maximum since Play
// marked; the time weighting, Leq and maximum in words; and the last
// seconds of the level as a line over the same scale. Uncalibrated, the top
// right corner says "Relative to full scale"; calibrated, "Calibrated for"
// the input. Nothing measured shows a dash; paused, the last reading stays,
// dimmed, marked "Paused". Without labels the number, the bar and the line
// stay; the words and the scale's numbers go.
//
// Drawing changes nothing but the picture. User-interface thread (or the one
// thread that owns `dc`).
#pragma once

#include <optional>
#include <string>

#include "display/LevelChoice.h"
#include "display/level/LevelMeters.h"
#include "platform/base/CRect.h"
#include "platform/gdi/CFont.h"
#include "platform/gdi/CPen.h"

class CDC;

// The level's fonts and pens follow the view's size: made anew when it
// changed since the last frame. Owned by the caller.
struct LevelTools {
    CFont number;  // the level
    CFont unit;    // its unit under it
    CFont text;    // the read-outs
    CFont small;   // the scale's numbers
    CPen line;     // the history's line
    CPen grid;     // the scale's lines
    int height = -1;
    int width = -1;
};

struct LevelInputs {
    const display::LevelMeters* meters = nullptr;  // what was measured since Play
    display::LevelChoice choice;
    bool paused = false;
    std::string place;  // a recording's place ("0:12 / 0:45") after "Paused", or empty
    bool showLabels = true;
};

// Where the parts of the frame lie in `client`.
struct LevelLayout {
    CRect number;  // the level's cell
    CRect bar;
    int textTop = 0;
    int textHeight = 0;
    CRect graph;  // the line's box
    static LevelLayout Of(const CRect& client);
};

// The top of the scale (a multiple of 10 dB at or above the calibrated full
// scale; 0 dB FS uncalibrated) and its span.
int LevelScaleTop(const display::LevelChoice& choice);
inline constexpr int kLevelScaleSpan = 90;

// The level's unit as the frame writes it: "dB(A)" calibrated, "dB(A) FS"
// relative to full scale.
std::string LevelUnit(const display::LevelChoice& choice);

void DrawLevelFrame(CDC* dc, CRect client, const LevelInputs& in, LevelTools& tools);
