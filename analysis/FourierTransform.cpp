// The spectrum transform: an in-place radix-2 transform with the positive
// exponent over re/im, then the scaled power of the lower half.
//
// Results are bit-identical to the plain triple loop (stage, twiddle index m,
// group) because every butterfly does the same arithmetic on the same
// operands: only the order in which the independent butterflies of one stage
// are visited differs. The twiddle factors depend only on the stage, never on
// the samples, so the recurrence of every stage runs once per process into a
// table; for a power of two the first two stages are done while the samples
// are loaded and the later ones two at a time, each group walked with a
// contiguous inner loop the compiler vectorises. Build with -ffp-contract=off: a fused multiply-add
// would change the bits and can move a peak.
#include <algorithm>
#include <cmath>

#include "analysis/Analysis.h"
#include "analysis/BinPower.h"
#include "analysis/TargetClones.h"

namespace analysis {
namespace {

constexpr double kTwoPi = 6.28318530717959;  // 15 significant digits, as the results depend on it

// The twiddle factors of every stage, in the order the recurrence makes them:
// stage `half` starts at entry half - 1 and has `half` entries (4095 in all).
struct TwiddleTable {
    double wr[kMaxSamples - 1];
    double wi[kMaxSamples - 1];

    TwiddleTable() {
        for (int half = 1; half < kMaxSamples; half *= 2) {
            const double theta = kTwoPi / (4 * half);
            const double sinTheta = std::sin(theta);
            const double wpr = -2.0 * (sinTheta * sinTheta);
            const double wpi = std::sin(2.0 * theta);
            double r = 1.0;
            double i = 0.0;
            for (int m = 0; m < half; ++m) {
                wr[half - 1 + m] = r;
                wi[half - 1 + m] = i;
                const double t = r;
                r = (r * wpr - i * wpi) + r;
                i = (i * wpr + t * wpi) + i;
            }
        }
    }
};

// Built on first use, thread-safe; static storage, so no call allocates.
const TwiddleTable& Twiddles() {
    static const TwiddleTable table;
    return table;
}

// One butterfly, exactly as the algorithm defines it: (a, b) becomes
// (a + w b, a - w b), with the products and sums in this order. T is a
// double, or a vector of them whose lanes are independent butterflies.
template <typename T>
inline void Butterfly(T& ra, T& ia, T& rb, T& ib, double wr, double wi) {
    const T tr = wr * rb - wi * ib;
    const T ti = wr * ib + wi * rb;
    rb = ra - tr;
    ib = ia - ti;
    ra = tr + ra;
    ia = ti + ia;
}

// ---- Any count: one stage at a time ----

// `count` butterflies of one group: lower halves (ri, ii), upper halves
// (rj, ij). The ranges never overlap, so the compiler vectorises the loop.
inline void Butterflies(double* __restrict ri, double* __restrict ii, double* __restrict rj,
                        double* __restrict ij, const double* __restrict wr,
                        const double* __restrict wi, int count) {
    for (int m = 0; m < count; ++m) {
        Butterfly(ri[m], ii[m], rj[m], ij[m], wr[m], wi[m]);
    }
}

// Stages half = 2, 4, ... below n, for a count that is not a power of two:
// the last group of a stage is cut at n, and its upper halves may still reach
// up to the next power of two.
void LaterStagesAnyCount(double* re, double* im, int n, const TwiddleTable& tw) {
    for (int half = 2; half < n; half *= 2) {
        for (int group = 0; group < n; group += 2 * half) {
            Butterflies(re + group, im + group, re + group + half, im + group + half,
                        tw.wr + (half - 1), tw.wi + (half - 1), std::min(half, n - group));
        }
    }
}

// ---- A power of two: two stages per pass ----

// Positions m of the four quarters (r0..r3, i0..i3) of one group of stages h
// and 2h. The quarters never overlap, so the compiler vectorises the loop.
inline void QuadButterflies(double* __restrict r0, double* __restrict r1, double* __restrict r2,
                            double* __restrict r3, double* __restrict i0, double* __restrict i1,
                            double* __restrict i2, double* __restrict i3,
                            const double* __restrict w1r, const double* __restrict w1i,
                            const double* __restrict w2r, const double* __restrict w2i,
                            const double* __restrict w3r, const double* __restrict w3i, int h) {
    for (int m = 0; m < h; ++m) {
        double ar = r0[m], ai = i0[m], br = r1[m], bi = i1[m];
        double cr = r2[m], ci = i2[m], dr = r3[m], di = i3[m];
        Butterfly(ar, ai, br, bi, w1r[m], w1i[m]);
        Butterfly(cr, ci, dr, di, w1r[m], w1i[m]);
        Butterfly(ar, ai, cr, ci, w2r[m], w2i[m]);
        Butterfly(br, bi, dr, di, w3r[m], w3i[m]);
        r0[m] = ar, i0[m] = ai, r1[m] = br, i1[m] = bi;
        r2[m] = cr, i2[m] = ci, r3[m] = dr, i3[m] = di;
    }
}

// Stages h and 2h over the groups of 4h positions starting in [from, to).
// Each position is loaded once, goes through both stages in registers and is
// stored once: half the memory traffic of one stage per pass. Per position m
// of a group: stage h pairs (m, m+h) and (m+2h, m+3h) with twiddle m of that
// stage; stage 2h pairs (m, m+2h) with twiddle m and (m+h, m+3h) with m+h.
template <int kH>
inline void TwoStages(double* re, double* im, int h, int from, int to, const TwiddleTable& tw) {
    if constexpr (kH != 0) {
        h = kH;
    }
    const double* w1r = tw.wr + (h - 1);
    const double* w1i = tw.wi + (h - 1);
    const double* w2r = tw.wr + (2 * h - 1);
    const double* w2i = tw.wi + (2 * h - 1);
    for (int group = from; group < to; group += 4 * h) {
        QuadButterflies(re + group, re + group + h, re + group + 2 * h, re + group + 3 * h,
                        im + group, im + group + h, im + group + 2 * h, im + group + 3 * h, w1r,
                        w1i, w2r, w2i, w2r + h, w2i + h, h);
    }
}

// Stages half = 4, 8, ... below n (a power of two; stages 1 and 2 are done
// while loading). Stage pairs whose groups fit a block of kBlock positions
// run block by block while the block (re and im) stays in the level-1 cache,
// wider pairs over the whole array, and a last odd stage on its own. The AVX2
// clone is chosen once at load time where the processor has it.
TONESCRIBE_TARGET_CLONES void LaterStagesPowerOfTwo(double* re, double* im, int n,
                                                    const TwiddleTable& tw) {
    constexpr int kBlock = 1024;
    const int blockSize = std::min(n, kBlock);
    for (int block = 0; block < n; block += blockSize) {
        const int end = block + blockSize;
        for (int h = 4; 4 * h <= blockSize; h *= 4) {
            switch (h) {
                case 4:
                    TwoStages<4>(re, im, h, block, end, tw);
                    break;
                case 16:
                    TwoStages<16>(re, im, h, block, end, tw);
                    break;
                default:
                    TwoStages<0>(re, im, h, block, end, tw);
            }
        }
    }
    int half = 4;
    while (4 * half <= blockSize) {
        half *= 4;
    }
    for (; 4 * half <= n; half *= 4) {
        TwoStages<0>(re, im, half, 0, n, tw);
    }
    if (half < n) {
        for (int group = 0; group < n; group += 2 * half) {
            Butterflies(re + group, im + group, re + group + half, im + group + half,
                        tw.wr + (half - 1), tw.wi + (half - 1), half);
        }
    }
}

// ---- Loading: the samples in bit-reversed order, with stages 1 and 2 ----

typedef double Vec4 __attribute__((vector_size(32)));
typedef long long Index4 __attribute__((vector_size(32)));
typedef int Int4 __attribute__((vector_size(16)));

// Lanes i0..i3 of a and b side by side (a's 0-3, b's 4-7): GCC's shuffle, or
// clang's for the fuzz build; the same lanes either way.
#if defined(__clang__)
#define TONESCRIBE_SHUFFLE(a, b, i0, i1, i2, i3) __builtin_shufflevector(a, b, i0, i1, i2, i3)
#else
#define TONESCRIBE_SHUFFLE(a, b, i0, i1, i2, i3) __builtin_shuffle(a, b, Index4{i0, i1, i2, i3})
#endif

// Stages 1 and 2 of one group of four positions (a, b, c, d) whose imaginary
// parts start at 0: the butterflies of the plain loop, in its order.
template <typename T>
inline void FirstTwoStages(T& ar, T& ai, T& br, T& bi, T& cr, T& ci, T& dr, T& di,
                           const TwiddleTable& tw) {
    const double w1r = tw.wr[0], w1i = tw.wi[0];
    Butterfly(ar, ai, br, bi, w1r, w1i);
    Butterfly(cr, ci, dr, di, w1r, w1i);
    Butterfly(ar, ai, cr, ci, tw.wr[1], tw.wi[1]);
    Butterfly(br, bi, dr, di, tw.wr[2], tw.wi[2]);
}

// Four groups side by side, one in each lane of the vectors: positions
// g..g+15, group j at g + 4j. Their samples are gathered through the table
// (the buffer and the table stay in the level-1 cache), both stages run on
// whole vectors, and a 4 x 4 transpose turns the lanes back into positions,
// so the results are stored as four contiguous runs instead of sixteen
// single values each for re and im. Every butterfly does the same arithmetic
// on the same operands as one group at a time would: the same bits. The AVX2
// clone is chosen at load time.
TONESCRIBE_TARGET_CLONES void LoadFirstTwoStages(const short* samples, int n, const int* table,
                                                 double* re, double* im, const TwiddleTable& tw) {
    // (x0 y0 x2 y2), (x1 y1 x3 y3), then the rows of the transpose, stored.
    const auto store = [](double* out, const Vec4& a, const Vec4& b, const Vec4& c, const Vec4& d) {
        const Vec4 t0 = TONESCRIBE_SHUFFLE(a, b, 0, 4, 2, 6);
        const Vec4 t1 = TONESCRIBE_SHUFFLE(a, b, 1, 5, 3, 7);
        const Vec4 t2 = TONESCRIBE_SHUFFLE(c, d, 0, 4, 2, 6);
        const Vec4 t3 = TONESCRIBE_SHUFFLE(c, d, 1, 5, 3, 7);
        const Vec4 row0 = TONESCRIBE_SHUFFLE(t0, t2, 0, 1, 4, 5);
        const Vec4 row1 = TONESCRIBE_SHUFFLE(t1, t3, 0, 1, 4, 5);
        const Vec4 row2 = TONESCRIBE_SHUFFLE(t0, t2, 2, 3, 6, 7);
        const Vec4 row3 = TONESCRIBE_SHUFFLE(t1, t3, 2, 3, 6, 7);
        __builtin_memcpy(out, &row0, sizeof(Vec4));
        __builtin_memcpy(out + 4, &row1, sizeof(Vec4));
        __builtin_memcpy(out + 8, &row2, sizeof(Vec4));
        __builtin_memcpy(out + 12, &row3, sizeof(Vec4));
    };
    // The samples of position g + k of each of the four groups. (Vectors are
    // passed by reference: the baseline clone has no AVX registers to return
    // them in.)
    const auto lanes = [&](int g, int k, Vec4& out) {
        const Int4 values = {samples[table[g + k]], samples[table[g + 4 + k]],
                             samples[table[g + 8 + k]], samples[table[g + 12 + k]]};
        out = __builtin_convertvector(values, Vec4);
    };
    int g = 0;
    for (; g + 16 <= n; g += 16) {
        Vec4 ar, br, cr, dr;
        Vec4 ai = Vec4{}, bi = Vec4{}, ci = Vec4{}, di = Vec4{};
        lanes(g, 0, ar);
        lanes(g, 1, br);
        lanes(g, 2, cr);
        lanes(g, 3, dr);
        FirstTwoStages(ar, ai, br, bi, cr, ci, dr, di, tw);
        store(re + g, ar, br, cr, dr);
        store(im + g, ai, bi, ci, di);
    }
    for (; g < n; g += 4) {  // n = 4 or 8: fewer than four groups
        double ar = samples[table[g]], ai = 0.0;
        double br = samples[table[g + 1]], bi = 0.0;
        double cr = samples[table[g + 2]], ci = 0.0;
        double dr = samples[table[g + 3]], di = 0.0;
        FirstTwoStages(ar, ai, br, bi, cr, ci, dr, di, tw);
        re[g] = ar, im[g] = ai, re[g + 1] = br, im[g + 1] = bi;
        re[g + 2] = cr, im[g + 2] = ci, re[g + 3] = dr, im[g + 3] = di;
    }
}

// power[k] of bins 0..bins-1; the AVX2 clone is chosen at load time.
TONESCRIBE_TARGET_CLONES void Powers(const double* __restrict re, const double* __restrict im,
                                     double* __restrict power, int bins) {
    for (int k = 0; k < bins; ++k) {
        power[k] = BinPower(im[k], re[k]);
    }
}

}  // namespace

int BuildBitReverseTable(int n, int* table) {
    n = std::clamp(n, 0, kMaxSamples);
    for (int i = 0; i < n; ++i) {
        int entry = 0;
        int weight = n / 2;
        for (int b = 1; b <= n / 2; b *= 2) {
            if ((i & b) != 0) {
                entry += weight;
            }
            weight /= 2;
        }
        table[i] = entry;
    }
    return n;
}

void Transform(const short* samples, int n, const int* table, double* re, double* im,
               double* power) {
    n = std::clamp(n, 0, kMaxSamples);
    const TwiddleTable& tw = Twiddles();
    if (n >= 4 && (n & (n - 1)) == 0) {
        LoadFirstTwoStages(samples, n, table, re, im, tw);
        LaterStagesPowerOfTwo(re, im, n, tw);
    } else {
        for (int i = 0; i < n; ++i) {
            im[i] = 0.0;
            re[i] = static_cast<double>(samples[table[i]]);
        }
        // The first stage; the last pair of an odd count reaches position n,
        // which still holds what the previous call left there.
        for (int i = 0; n > 1 && i < n; i += 2) {
            Butterfly(re[i], im[i], re[i + 1], im[i + 1], tw.wr[0], tw.wi[0]);
        }
        LaterStagesAnyCount(re, im, n, tw);
    }
    Powers(re, im, power, n / 2);
}

}  // namespace analysis
