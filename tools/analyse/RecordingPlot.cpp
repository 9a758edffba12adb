/*
 * Reduces a stream of samples to a bounded set of time slots and held notes, and reads them back
 * per pixel column. Add passes samples to SoundFrames, which calls KeepFrame for each completed
 * frame; that measures the level, and PlaceFrame adds it to a slot, merging pairs of slots when
 * they run out. `m_slots` and `m_bands` run in parallel by slot index and must change together.
 * Finish analyses the tail and closes the last note, and ColumnAt is meant to be used after it.
 */
#include "tools/analyse/RecordingPlot.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

// Merging halves a full set, so with twice `columns` slots a recording long enough to merge still
// has about one slot or more for each column. A width below 1 counts as 1.
RecordingPlot::RecordingPlot(int columns) : m_capacity(2 * std::max(1, columns)) {
    m_slots.reserve(static_cast<size_t>(m_capacity));
    // Notes are at least a slot long and do not overlap: no more of them
    // than slots (and the one that ends in the last).
    m_notes.reserve(static_cast<size_t>(m_capacity) + 1);
    // Sized in full here, unlike `m_slots`, which grows: the bytes past the slots in use are
    // spare, and may hold old values after a merge.
    m_bands.assign(static_cast<size_t>(m_capacity) * kBands, 0);
}

RecordingPlot::~RecordingPlot() = default;

double RecordingPlot::BandHz(double band) {
    return analysis::BandSpectrum::BandHz(band);
}

double RecordingPlot::BandDb(int slot, int band) const {
    return kFloorDb + kDbStep * m_bands[static_cast<size_t>(slot) * kBands + band];
}

std::size_t RecordingPlot::Bytes() const {
    return sizeof *this + m_slots.capacity() * sizeof(Slot) + m_bands.capacity() +
           m_notes.capacity() * sizeof(Note) + analysis::SoundFrames::Bytes();
}

void RecordingPlot::Add(const short* samples, int count) {
    if (m_finished || count <= 0) {
        return;
    }
    // Counted before Push, because KeepFrame uses `m_samples` to tell real samples from the zeros
    // after the end. Counted afterwards, new samples would be left out of the level.
    m_samples += count;
    Push(samples, count);
}

void RecordingPlot::Push(const short* samples, int count) {
    m_frames.Add(samples, count, [this](const analysis::SoundFrames::Frame& f) { KeepFrame(f); });
}

void RecordingPlot::Finish() {
    if (m_finished) {
        return;
    }
    m_finished = true;
    // Zeros after the end, until every frame with a real sample is analysed.
    m_frames.Drain(m_samples, [this](const analysis::SoundFrames::Frame& f) { KeepFrame(f); });
    // A note still sounding at the end has not been given out by any frame, so it is asked for
    // here, after the last frames have been through the tracker.
    KeepNote(m_frames.Finish());
}

void RecordingPlot::KeepFrame(const analysis::SoundFrames::Frame& f) {
    // The frame's own samples sit in the middle of the window; after the
    // end of the recording, only those before it count.
    Slot frame;
    const long long start = f.index * kHop;
    // In a recording of 5000 samples, frame 4 starts at 4096 and has 904 real samples. The padding
    // after them would lower the RMS if it were counted.
    const long long real = std::clamp<long long>(m_samples - start, 0, kHop);
    // With a window of 4096 and a hop of 1024, the frame's own samples start at 1536.
    const short* own = f.window + (kWindow - kHop) / 2;
    for (long long i = 0; i < real; ++i) {
        const double x = own[i] / 32768.0;
        frame.peak = std::max(frame.peak, static_cast<float>(std::abs(x)));
        frame.sumSquares += x * x;
    }
    frame.samples = real;
    frame.frames = 1;
    // Frames without an estimate leave `estimates` at 0, so they do not count as unvoiced when a
    // column asks whether most estimates are voiced.
    if (f.estimated) {
        frame.estimates = 1;
        if (f.voiced) {
            frame.pitchSum = f.midi;
            frame.voiced = 1;
        }
    }
    PlaceFrame(f.index, *f.bands, frame);
    // After PlaceFrame, which may have lengthened the slots: KeepNote measures the note against
    // the current length.
    KeepNote(f.ended);
}

void RecordingPlot::PlaceFrame(long long frameIndex, const analysis::BandSpectrum::Bands& bands,
                               const Slot& frame) {
    long long index = frameIndex * kHop / m_slotSamples;
    // With 4 slots of 1024 samples, frame 4 falls on index 4, one too many. After a merge the
    // slots are 2048 long and it falls on index 2.
    while (index >= m_capacity) {
        MergeSlots();
        index = frameIndex * kHop / m_slotSamples;
    }
    if (index >= SlotCount()) {
        m_slots.resize(static_cast<size_t>(index) + 1);
    }
    Slot& slot = m_slots[static_cast<size_t>(index)];
    uint8_t* kept = m_bands.data() + index * kBands;
    for (int j = 0; j < kBands; ++j) {
        // A slot's first frame overwrites its bands instead of taking the maximum, since
        // MergeSlots leaves old bytes beyond the slots in use. This relies on `slot.frames` being
        // read before slot.Add raises it.
        kept[j] = slot.frames == 0 ? bands[static_cast<size_t>(j)]
                                   : std::max(kept[j], bands[static_cast<size_t>(j)]);
    }
    slot.Add(frame);
}

// Only sums and a maximum are kept, no means, so slots of unequal content can be joined in any
// grouping and the means taken later in ColumnAt.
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
    // Works in place from the front: pair 2i, 2i + 1 goes to slot i, which has already been read.
    // With an odd count the last slot moves alone.
    for (int i = 0; 2 * i < count; ++i) {
        const auto a = static_cast<size_t>(2 * i);
        Slot merged = m_slots[a];
        uint8_t* to = m_bands.data() + static_cast<size_t>(i) * kBands;
        const uint8_t* from = m_bands.data() + a * kBands;
        // For the first pair, source and target are the same bytes, which memmove allows and
        // memcpy does not.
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
    // Notes get the same limit as in KeepNote, now doubled. This also keeps their number within
    // what the constructor reserved.
    const long long shortest = m_slotSamples;
    m_notes.erase(std::remove_if(m_notes.begin(), m_notes.end(),
                                 [shortest](const Note& n) { return n.end - n.start < shortest; }),
                  m_notes.end());
}

void RecordingPlot::KeepNote(const std::optional<analysis::HeldNoteTracker::Note>& held) {
    if (!held) {
        return;
    }
    Note note;
    note.start = held->startFrame * kHop;
    note.end = held->endFrame * kHop;
    note.midi = held->midi;
    note.cents = held->cents;
    if (note.end - note.start >= m_slotSamples) {
        m_notes.push_back(note);
    }
}

RecordingPlot::Column RecordingPlot::ColumnAt(int x, int width) const {
    Column c;
    const long long n = Samples();
    // Column x covers samples `from` up to but not including `to`, at least one. With 10240
    // samples, 5 columns and slots of 1024, column 1 covers 2048 to 4096, which is slots 2 and 3.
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
    // The mean serves whenever several slots or several estimates lie under the column. Otherwise
    // there is one slot with at most one estimate, and neighbouring columns would repeat it as a
    // step.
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
        // Walk outwards to the nearest slots with an estimate, voiced or not, whose centres lie on
        // either side of `middle`. Either index may run off its end; estimateAt then returns an
        // unvoiced estimate.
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
        // `b.at > a.at` keeps the division from being by zero when both walks stop at one slot
        // centred on `middle`; the next branch then takes its pitch. Otherwise, with 60.0 at 1000
        // and 60.4 at 3000, a middle of 1500 gives 60.1.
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
    // Silence has no logarithm, so a column without a peak or energy keeps the -200 it starts
    // with.
    if (sum.peak > 0) {
        c.peakDb = 20 * std::log10(sum.peak);
    }
    if (sum.samples > 0 && sum.sumSquares > 0) {
        // The factor is 10, not 20, because this is a mean of squares: 0.01 gives -20 dB, as an
        // amplitude of 0.1 does for the peak.
        c.rmsDb = 10 * std::log10(sum.sumSquares / static_cast<double>(sum.samples));
    }
    return c;
}
