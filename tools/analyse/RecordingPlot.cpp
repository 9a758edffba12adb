#include "tools/analyse/RecordingPlot.h"

#include <fftw3.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace {

constexpr int kBins = RecordingPlot::kWindow / 2 + 1;
constexpr int kCentsSteps = 2 * 600 + 1;  // tenths of a cent, -kHoldSemitones to +kHoldSemitones
// The first frame is due once the window reaches its end: half a window
// and half a hop past the start.
constexpr int kFirstFrameSamples = RecordingPlot::kWindow / 2 + RecordingPlot::kHop / 2;

uint8_t ToStep(double db) {
    const double step = std::round((db - RecordingPlot::kFloorDb) / RecordingPlot::kDbStep);
    return static_cast<uint8_t>(std::clamp(step, 0.0, 255.0));
}

}  // namespace

struct RecordingPlot::Transform {
    double* signal = nullptr;
    fftw_complex* spectrum = nullptr;
    fftw_plan plan = nullptr;
    std::vector<double> window;    // Hann
    std::vector<double> binPower;  // of the last frame
    std::vector<double> binDb;     // of its lowest bins, as the narrow bands need them
    // Band j is the strongest bin from first[j] to last[j]; a band with no
    // bin of its own (first > last) interpolates at `at` (in bins).
    std::array<int, kBands> first{}, last{};
    std::array<double, kBands> at{};

    Transform() {
        signal = fftw_alloc_real(kWindow);
        spectrum = fftw_alloc_complex(kBins);
        plan = fftw_plan_dft_r2c_1d(kWindow, signal, spectrum, FFTW_ESTIMATE);
        window.resize(kWindow);
        for (int i = 0; i < kWindow; ++i) {
            window[static_cast<size_t>(i)] = 0.5 - 0.5 * std::cos(2 * M_PI * i / kWindow);
        }
        binPower.resize(kBins);
        binDb.resize(kBins);
        const double binHz = 44100.0 / kWindow;
        for (int j = 0; j < kBands; ++j) {
            const auto u = static_cast<size_t>(j);
            first[u] = static_cast<int>(std::ceil(BandHz(j) / binHz));
            last[u] = std::min(kBins - 1, static_cast<int>(std::ceil(BandHz(j + 1) / binHz)) - 1);
            at[u] = std::min(kBins - 1.001, BandHz(j + 0.5) / binHz);
        }
    }
    ~Transform() {
        fftw_destroy_plan(plan);
        fftw_free(spectrum);
        fftw_free(signal);
    }
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    void Bands(const short* samples, std::array<uint8_t, kBands>& out) {
        for (int i = 0; i < kWindow; ++i) {
            signal[i] = samples[i] * window[static_cast<size_t>(i)];
        }
        fftw_execute(plan);
        // A full-scale sine (amplitude 32768) peaks at 32768 x 1024 under
        // this window (its sum is 2048, half of it per side). Logarithms
        // only where a band needs one: a band's strongest bin, and the bins
        // the narrow bands below 1 kHz interpolate between.
        static const double fullScale = 20 * std::log10(32768.0 * (kWindow / 4));
        for (int k = 0; k < kBins; ++k) {
            binPower[static_cast<size_t>(k)] =
                spectrum[k][0] * spectrum[k][0] + spectrum[k][1] * spectrum[k][1];
        }
        const auto dbOf = [&](double power) { return 10 * std::log10(power + 1e-30) - fullScale; };
        int logged = -1;  // bins up to here have binDb
        for (int j = 0; j < kBands; ++j) {
            const auto u = static_cast<size_t>(j);
            double db;
            if (first[u] <= last[u]) {
                db = dbOf(
                    *std::max_element(binPower.begin() + first[u], binPower.begin() + last[u] + 1));
            } else {
                const int i = static_cast<int>(at[u]);
                for (; logged < i + 1; ++logged) {
                    binDb[static_cast<size_t>(logged + 1)] =
                        dbOf(binPower[static_cast<size_t>(logged + 1)]);
                }
                const double f = at[u] - i;
                db =
                    (1 - f) * binDb[static_cast<size_t>(i)] + f * binDb[static_cast<size_t>(i + 1)];
            }
            out[u] = ToStep(db);
        }
    }
};

RecordingPlot::RecordingPlot(int columns)
    : m_capacity(2 * std::max(1, columns)),
      m_window(kWindow, 0),
      m_transform(std::make_unique<Transform>()),
      m_centsCount(kCentsSteps, 0) {
    m_slots.reserve(static_cast<size_t>(m_capacity));
    // Notes are at least a slot long and do not overlap: no more of them
    // than slots (and the one that ends in the last).
    m_notes.reserve(static_cast<size_t>(m_capacity) + 1);
    m_bands.assign(static_cast<size_t>(m_capacity) * kBands, 0);
}

RecordingPlot::~RecordingPlot() = default;

double RecordingPlot::BandHz(double band) {
    return kLowestHz * std::exp2(band / kBandsPerOctave);
}

double RecordingPlot::BandDb(int slot, int band) const {
    return kFloorDb + kDbStep * m_bands[static_cast<size_t>(slot) * kBands + band];
}

std::size_t RecordingPlot::Bytes() const {
    return sizeof *this + m_slots.capacity() * sizeof(Slot) + m_bands.capacity() +
           m_window.capacity() * sizeof(short) + m_notes.capacity() * sizeof(Note) +
           m_centsCount.capacity() * sizeof(uint32_t) + sizeof(Transform) +
           (kWindow + 2 * kBins) * sizeof(double) + kBins * sizeof(fftw_complex);
}

void RecordingPlot::Add(const short* samples, int count) {
    if (m_finished || count <= 0) {
        return;
    }
    m_samples += count;
    Push(samples, count);
}

void RecordingPlot::Push(const short* samples, int count) {
    while (count > 0) {
        const int due = (m_frame == 0 ? kFirstFrameSamples : kHop) - m_pending;
        const int n = std::min(due, count);
        std::memmove(m_window.data(), m_window.data() + n,
                     static_cast<size_t>(kWindow - n) * sizeof(short));
        if (samples != nullptr) {
            std::memcpy(m_window.data() + kWindow - n, samples,
                        static_cast<size_t>(n) * sizeof(short));
            samples += n;
        } else {
            std::memset(m_window.data() + kWindow - n, 0, static_cast<size_t>(n) * sizeof(short));
        }
        count -= n;
        m_pending += n;
        if (n == due) {
            AnalyseFrame();
            m_pending = 0;
            ++m_frame;
        }
    }
}

void RecordingPlot::Finish() {
    if (m_finished) {
        return;
    }
    m_finished = true;
    // Zeros after the end, until every frame with a real sample is analysed.
    while (m_frame * kHop < m_samples) {
        Push(nullptr, (m_frame == 0 ? kFirstFrameSamples : kHop) - m_pending);
    }
    EndNote();
}

void RecordingPlot::AnalyseFrame() {
    std::array<uint8_t, kBands> bands;
    m_transform->Bands(m_window.data(), bands);

    // The frame's own samples sit in the middle of the window; after the
    // end of the recording, only those before it count.
    Slot frame;
    const long long start = m_frame * kHop;
    const long long real = std::clamp<long long>(m_samples - start, 0, kHop);
    const short* own = m_window.data() + (kWindow - kHop) / 2;
    for (long long i = 0; i < real; ++i) {
        const double x = own[i] / 32768.0;
        frame.peak = std::max(frame.peak, static_cast<float>(std::abs(x)));
        frame.sumSquares += x * x;
    }
    frame.samples = real;
    frame.frames = 1;
    const bool estimate = m_frame % kPitchEvery == 0;
    double midi = 0.0;
    if (estimate) {
        frame.estimates = 1;
        double squares = 0;
        for (const short x : m_window) {
            squares += static_cast<double>(x) * x;
        }
        static const double gate =
            kWindow * std::pow(32768.0 * std::pow(10.0, kPitchGateDb / 20), 2);
        const analysis::PitchEstimator::Pitch pitch =
            squares >= gate ? m_pitch.Estimate(m_window.data(), kWindow)
                            : analysis::PitchEstimator::Pitch{};
        if (pitch.hz && *pitch.hz > 0) {
            midi = 69.0 + 12.0 * std::log2(*pitch.hz / 440.0);
            frame.pitchSum = midi;
            frame.voiced = 1;
        }
    }
    PlaceFrame(bands, frame);
    if (estimate) {
        TrackNote(frame.voiced != 0, midi);
    }
}

void RecordingPlot::PlaceFrame(const std::array<uint8_t, kBands>& bands, const Slot& frame) {
    long long index = m_frame * kHop / m_slotSamples;
    while (index >= m_capacity) {
        MergeSlots();
        index = m_frame * kHop / m_slotSamples;
    }
    if (index >= SlotCount()) {
        m_slots.resize(static_cast<size_t>(index) + 1);
    }
    Slot& slot = m_slots[static_cast<size_t>(index)];
    uint8_t* kept = m_bands.data() + index * kBands;
    for (int j = 0; j < kBands; ++j) {
        kept[j] = slot.frames == 0 ? bands[static_cast<size_t>(j)]
                                   : std::max(kept[j], bands[static_cast<size_t>(j)]);
    }
    slot.Add(frame);
}

void RecordingPlot::Slot::Add(const Slot& other) {
    peak = std::max(peak, other.peak);
    sumSquares += other.sumSquares;
    samples += other.samples;
    pitchSum += other.pitchSum;
    voiced += other.voiced;
    estimates += other.estimates;
    frames += other.frames;
}

void RecordingPlot::MergeSlots() {
    const int count = SlotCount();
    for (int i = 0; 2 * i < count; ++i) {
        const auto a = static_cast<size_t>(2 * i);
        Slot merged = m_slots[a];
        uint8_t* to = m_bands.data() + static_cast<size_t>(i) * kBands;
        const uint8_t* from = m_bands.data() + a * kBands;
        std::memmove(to, from, kBands);
        if (2 * i + 1 < count) {
            const uint8_t* second = from + kBands;
            for (int j = 0; j < kBands; ++j) {
                to[j] = std::max(to[j], second[j]);
            }
            merged.Add(m_slots[a + 1]);
        }
        m_slots[static_cast<size_t>(i)] = merged;
    }
    m_slots.resize(static_cast<size_t>((count + 1) / 2));
    m_slotSamples *= 2;
    const long long shortest = m_slotSamples;
    m_notes.erase(std::remove_if(m_notes.begin(), m_notes.end(),
                                 [shortest](const Note& n) { return n.end - n.start < shortest; }),
                  m_notes.end());
}

void RecordingPlot::TrackNote(bool voiced, double midi) {
    if (voiced) {
        if (!m_holding || std::abs(midi - m_noteMidi) > kHoldSemitones) {
            EndNote();
            m_holding = true;
            m_noteMidi = static_cast<int>(std::lround(midi));
            m_noteStart = m_frame;
            std::fill(m_centsCount.begin(), m_centsCount.end(), 0u);
            m_centsTotal = 0;
            m_recentCount = 0;
        }
        m_lastVoiced = m_frame;
        m_recent[static_cast<size_t>(m_recentCount % kCycleEstimates)] = (midi - m_noteMidi) * 100;
        ++m_recentCount;
        if (m_recentCount >= kCycleEstimates) {
            double sum = 0;
            for (const double c : m_recent) {
                sum += c;
            }
            CountCents(sum / kCycleEstimates);
        }
    } else if (m_holding && m_frame - m_lastVoiced > kGapFrames) {
        EndNote();
    }
}

void RecordingPlot::CountCents(double cents) {
    const long step = std::lround((cents + kHoldSemitones * 100) * 10);
    ++m_centsCount[static_cast<size_t>(std::clamp<long>(step, 0, kCentsSteps - 1))];
    ++m_centsTotal;
}

void RecordingPlot::EndNote() {
    if (!m_holding) {
        return;
    }
    m_holding = false;
    if (m_lastVoiced + kPitchEvery - m_noteStart < kMinNoteFrames) {
        return;
    }
    if (m_centsTotal < kHeldCycles) {
        return;  // too few cycles to tell a held note from a glide through it
    }
    // The median, and the spread of the middle four fifths: a glide through
    // the note sweeps its cycle-averaged pitch across the whole window; a
    // held note, even with a wide vibrato, stays within kHeldSpreadCents.
    const auto centsAt = [this](double share) {
        long long seen = 0;
        int step = 0;
        for (; step < kCentsSteps - 1; ++step) {
            seen += m_centsCount[static_cast<size_t>(step)];
            if (static_cast<double>(seen) >= share * static_cast<double>(m_centsTotal)) {
                break;
            }
        }
        return step / 10.0 - kHoldSemitones * 100.0;
    };
    if (centsAt(0.9) - centsAt(0.1) > kHeldSpreadCents) {
        return;
    }
    const double median = centsAt(0.5);
    Note note;
    note.start = m_noteStart * kHop;
    note.end = (m_lastVoiced + kPitchEvery) * kHop;
    note.midi = m_noteMidi;
    note.cents = median;
    if (note.end - note.start >= m_slotSamples) {
        m_notes.push_back(note);
    }
}

RecordingPlot::Column RecordingPlot::ColumnAt(int x, int width) const {
    Column c;
    const long long n = Samples();
    const long long from = n * x / width;
    const long long to = std::max(from + 1, n * (x + 1) / width);
    const long long per = SlotSamples();
    c.first = static_cast<int>(std::min<long long>(from / per, SlotCount() - 1));
    c.last = static_cast<int>(std::min<long long>((to + per - 1) / per - 1, SlotCount() - 1));
    c.last = std::max(c.first, c.last);
    RecordingPlot::Slot sum;
    for (int i = c.first; i <= c.last; ++i) {
        sum.Add(SlotAt(i));
    }
    c.any = sum.frames > 0;
    if (sum.estimates > 1 || c.last > c.first) {
        // Several estimates under the column: their mean, where most are voiced.
        c.voiced = sum.voiced > 0 && 2 * sum.voiced >= sum.estimates;
        c.midi = sum.voiced > 0 ? sum.pitchSum / sum.voiced : 0.0;
    } else {
        // A short recording: a column narrower than the estimates are apart.
        // The pitch at the column's middle, along the line between the
        // estimates either side (a glide is a line, not stairs), where both
        // are voiced and within kJoinSemitones; beside a change of note,
        // the nearer one's.
        const double middle = (static_cast<double>(from) + static_cast<double>(to)) / 2;
        // A plain struct rather than std::optional: GCC's -O1 (the
        // ThreadSanitizer build) wrongly calls an optional pair's members
        // maybe-uninitialized here.
        struct Estimate {
            bool voiced = false;
            double at = 0;    // samples from the start
            double midi = 0;  // MIDI note number, fractional
        };
        const auto estimateAt = [&](int i) {
            Estimate e;
            if (i < 0 || i >= SlotCount()) {
                return e;
            }
            const Slot& s = SlotAt(i);
            if (s.voiced == 0 || 2 * s.voiced < s.estimates) {
                return e;
            }
            e.voiced = true;
            e.at = (i + 0.5) * static_cast<double>(per);
            e.midi = s.pitchSum / s.voiced;
            return e;
        };
        int before = c.first, after = c.first;
        while (before >= 0 && (SlotAt(before).estimates == 0 ||
                               (before + 0.5) * static_cast<double>(per) > middle)) {
            --before;
        }
        while (after < SlotCount() && (SlotAt(after).estimates == 0 ||
                                       (after + 0.5) * static_cast<double>(per) < middle)) {
            ++after;
        }
        const Estimate a = estimateAt(before);
        const Estimate b = estimateAt(after);
        const double reach = kPitchEvery * static_cast<double>(kHop);  // one estimate apart
        if (a.voiced && b.voiced && std::abs(a.midi - b.midi) <= kJoinSemitones && b.at > a.at) {
            c.voiced = true;
            c.midi = a.midi + (b.midi - a.midi) * (middle - a.at) / (b.at - a.at);
        } else if (a.voiced && (!b.voiced || middle - a.at <= b.at - middle) &&
                   middle - a.at <= reach) {
            c.voiced = true;
            c.midi = a.midi;
        } else if (b.voiced && b.at - middle <= reach) {
            c.voiced = true;
            c.midi = b.midi;
        }
    }
    if (sum.peak > 0) {
        c.peakDb = 20 * std::log10(sum.peak);
    }
    if (sum.samples > 0 && sum.sumSquares > 0) {
        c.rmsDb = 10 * std::log10(sum.sumSquares / static_cast<double>(sum.samples));
    }
    return c;
}
