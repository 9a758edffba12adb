#include "analysis/HeldNoteTracker.h"

#include <algorithm>
#include <cmath>

namespace analysis {

namespace {

constexpr int kCentsSteps = 2 * 600 + 1;  // tenths of a cent, -kHoldSemitones to +kHoldSemitones

}  // namespace

HeldNoteTracker::HeldNoteTracker(int estimateEvery)
    : m_every(std::max(1, estimateEvery)), m_centsCount(kCentsSteps, 0) {}

std::optional<HeldNoteTracker::Note> HeldNoteTracker::Take(long long frame, bool voiced,
                                                           double midi) {
    std::optional<Note> ended;
    if (voiced) {
        if (!m_holding || std::abs(midi - m_noteMidi) > kHoldSemitones) {
            ended = Finish();
            m_holding = true;
            m_noteMidi = static_cast<int>(std::lround(midi));
            m_noteStart = frame;
            std::fill(m_centsCount.begin(), m_centsCount.end(), 0u);
            m_centsTotal = 0;
            m_recentCount = 0;
            m_trend = Trend{};
        }
        m_lastVoiced = frame;
        m_trend.Add(static_cast<double>(frame - m_noteStart), (midi - m_noteMidi) * 100);
        m_recent[static_cast<size_t>(m_recentCount % kCycleEstimates)] = (midi - m_noteMidi) * 100;
        ++m_recentCount;
        if (m_recentCount >= kCycleEstimates) {
            double sum = 0;
            for (const double c : m_recent) {
                sum += c;
            }
            CountCents(sum / kCycleEstimates);
        }
    } else if (m_holding && frame - m_lastVoiced > kGapFrames) {
        ended = Finish();
    }
    return ended;
}

std::optional<HeldNoteTracker::Note> HeldNoteTracker::Finish() {
    if (!m_holding) {
        return std::nullopt;
    }
    const std::optional<Note> held = Held();
    m_holding = false;
    return held;
}

std::optional<HeldNoteTracker::Note> HeldNoteTracker::Current() const {
    return m_holding ? Held() : std::nullopt;
}

std::size_t HeldNoteTracker::Bytes() {
    return kCentsSteps * sizeof(uint32_t);
}

void HeldNoteTracker::Reset() {
    // The other fields can stay stale: the next voiced estimate finds m_holding false and sets
    // them afresh.
    m_holding = false;
}

void HeldNoteTracker::Trend::Add(double frame, double cents) {
    n += 1;
    x += frame;
    xx += frame * frame;
    y += cents;
    xy += frame * cents;
}

double HeldNoteTracker::Trend::Across(double frames) const {
    const double spread = n * xx - x * x;
    if (n < 2 || spread <= 0) {
        return 0.0;
    }
    return (n * xy - x * y) / spread * frames;
}

void HeldNoteTracker::CountCents(double cents) {
    // -12.3 cents becomes step (-12.3 + 60) * 10 = 477.
    const long step = std::lround((cents + kHoldSemitones * 100) * 10);
    ++m_centsCount[static_cast<size_t>(std::clamp<long>(step, 0, kCentsSteps - 1))];
    ++m_centsTotal;
}

// With three averages, 0.1 is met by the lowest (1 >= 0.3) and 0.9 by the highest (3 >= 2.7).
double HeldNoteTracker::CentsAt(double share) const {
    long long seen = 0;
    int step = 0;
    for (; step < kCentsSteps - 1; ++step) {
        seen += m_centsCount[static_cast<size_t>(step)];
        if (static_cast<double>(seen) >= share * static_cast<double>(m_centsTotal)) {
            break;
        }
    }
    return step / 10.0 - kHoldSemitones * 100.0;
}

std::optional<HeldNoteTracker::Note> HeldNoteTracker::Held() const {
    if (m_lastVoiced + m_every - m_noteStart < kMinNoteFrames) {
        return std::nullopt;
    }
    if (m_centsTotal < kHeldCycles) {
        return std::nullopt;  // too few cycles to tell a held note from a glide through it
    }
    // The spread of the middle four fifths: a glide through the note sweeps
    // its cycle-averaged pitch across the whole window; a held note, even
    // with a wide vibrato, stays within kHeldSpreadCents.
    if (CentsAt(0.9) - CentsAt(0.1) > kHeldSpreadCents) {
        return std::nullopt;
    }
    // A glide's cycle averages may stay close, when it is slow; its trend
    // crosses the note all the same.
    if (std::abs(m_trend.Across(static_cast<double>(m_lastVoiced - m_noteStart))) >
        kHeldTrendCents) {
        return std::nullopt;
    }
    Note note;
    note.startFrame = m_noteStart;
    note.endFrame = m_lastVoiced + m_every;
    note.midi = m_noteMidi;
    note.cents = CentsAt(0.5);
    return note;
}

}  // namespace analysis
