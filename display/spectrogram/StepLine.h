// DrawStepLine — a line through one height per pixel column, as the
// analyser's plot draws its pitch tracks and level lines: each height held
// across its column, a step up or down within the column it reaches, and
// runs at one height drawn as one segment (the same pixels as a segment a
// column, a fraction of the segments in an SVG). Draws with the pen
// selected in `dc`; the thread that owns `dc`.
#pragma once

#include <optional>

#include "platform/gdi/CDC.h"

// Columns `left` to `left + width - 1`: `heightAt(x)` gives column x's row (none:
// a gap), each height held across its column, a step going up or down
// within the column it reaches, unless `joins(x)` says column x does not
// continue from the one before (the line breaks there). A run at one height
// is one segment: the same pixels as a segment a column, a fraction of the
// segments in an SVG.
template <typename HeightAt, typename Joins>
void DrawStepLine(CDC& dc, int left, int width, HeightAt heightAt, Joins joins) {
    bool drawing = false;  // the pen is down
    bool pending = false;  // a run ends at (runEnd, runY), not drawn yet
    int runY = 0, runEnd = 0;
    for (int x = 0; x < width; ++x) {
        const std::optional<int> y = heightAt(x);
        const int px = left + x;
        if (y && drawing && !joins(x)) {
            if (pending) {
                dc.LineTo(runEnd, runY);
            }
            drawing = pending = false;
        }
        if (!y) {
            if (pending) {
                dc.LineTo(runEnd, runY);
            }
            drawing = pending = false;
        } else if (!drawing) {
            dc.MoveTo(px, *y);
            drawing = pending = true;
            runY = *y;
            runEnd = px + 1;
        } else if (*y == runY) {
            pending = true;
            runEnd = px + 1;
        } else {
            if (pending) {
                dc.LineTo(runEnd, runY);
            }
            dc.LineTo(px + 1, *y);
            pending = false;
            runY = *y;
            runEnd = px + 1;
        }
    }
    if (pending) {
        dc.LineTo(runEnd, runY);
    }
}
