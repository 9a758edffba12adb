/*
 * Turns a stream of samples, in blocks of whatever size, into one analysed report per buffer. Add
 * fills m_buffer and calls Flush whenever it is full; the caller makes the final Flush for the
 * remainder. Flush measures the buffer, passes the result to the writer if there is one, draws it
 * if chosen, and folds it into the running totals that Summary reads.
 */
#include "tools/analyse/FramePrinter.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <optional>

#include "analysis/FrameMeasures.h"
#include "display/oscilloscope/OscilloscopeReadout.h"
#include "tools/analyse/PictureWriter.h"

FramePrinter::FramePrinter(ReportWriter* writer, PictureWriter* pictures,
                           const PictureChoice& choice, double a4Hz)
    : m_analysis(std::make_unique<analysis::BufferAnalysis>()),
      m_writer(writer),
      m_pictures(pictures),
      m_choice(choice),
      m_a4Hz(a4Hz) {
    // The report is open from construction on, so whoever made the printer must end or abandon it
    // through the writer.
    if (m_writer != nullptr) {
        m_writer->Begin();
    }
}

// 10000 samples flush two buffers and leave 1808 waiting in m_buffer.
bool FramePrinter::Add(const short* samples, int count) {
    while (count > 0) {
        const int take = std::min(count, analysis::kMaxSamples - m_fill);
        std::memcpy(m_buffer + m_fill, samples, sizeof(short) * static_cast<size_t>(take));
        m_fill += take;
        samples += take;
        count -= take;
        if (m_fill == analysis::kMaxSamples && !Flush()) {
            return false;
        }
    }
    return true;
}

bool FramePrinter::Flush() {
    // A stream that ends exactly on a buffer's edge gets no empty extra frame.
    if (m_fill == 0) {
        return true;
    }
    analysis::BufferAnalysis& a = *m_analysis;
    a.Compute(m_buffer, m_fill);
    FrameReport r;
    r.frame = m_frame;
    // The frame's start, in seconds of the converted stream.
    r.startS = static_cast<double>(m_frame) * analysis::kMaxSamples / analysis::kSampleRate;
    r.samples = m_fill;
    r.bins = a.bins;
    r.binWidth = a.binWidth;
    r.peakFreq = a.peakFreq;
    r.peakAmp = a.peakAmp;
    r.peaks = a.peaks;
    // What the oscilloscope would show after this buffer, labels on. Like the
    // capture buffer, m_buffer holds 4096 samples: after a short last buffer
    // its tail still holds the previous buffer's samples.
    r.frequency = UpdateFrequencyReadout(a.peakFreq, a.peakAmp, a.peaks);
    r.levelDb = UpdateLevelReadout(m_buffer);
    r.measures = analysis::FrameMeasures::Measure(m_buffer, m_fill, a.power, a.bins, a.binWidth,
                                                  m_pitch, m_a4Hz, &m_before);
    // Replaced only after Measure has read the previous buffer's values.
    m_before = r.measures;
    const auto fill = static_cast<std::size_t>(m_fill);
    m_weightC.Process(m_buffer, m_weightedC, fill);
    m_weightAAfterC.Process(m_weightedC, m_weightedA, fill);
    m_levelC.ProcessWeighted(m_weightedC, fill);
    m_levelA.ProcessWeighted(m_weightedA, fill);
    r.rmsADbfs = m_levelA.LastBlockDb();
    r.rmsCDbfs = m_levelC.LastBlockDb();
    // The end of this buffer, counting only the samples it really has, so a short last one does
    // not stretch the duration.
    m_seconds = r.startS + m_fill / analysis::kSampleRate;
    if (const std::optional<double> rms = r.measures.rmsDbfs) {
        // value_or makes the first measured level both lowest and highest; buffers without a level
        // are left out.
        m_lowestRms = std::min(m_lowestRms.value_or(*rms), *rms);
        m_highestRms = std::max(m_highestRms.value_or(*rms), *rms);
    }
    if (const std::optional<double> peak = r.measures.peakDbfs) {
        m_highestPeak = std::max(m_highestPeak.value_or(*peak), *peak);
    }
    if (r.frequency.kind == FrequencyReadout::Fresh) {
        ++m_readouts[r.frequency.hz];
    }
    if (m_writer != nullptr) {
        m_writer->Frame(r);
    }
    // Take has no count and gets every full buffer, chosen or not, before any Write.
    if (m_fill == analysis::kMaxSamples && m_pictures != nullptr) {
        m_pictures->Take(m_buffer);
    }
    // The increment stands last, so m_chosen counts only full buffers within the span, both ends
    // included. With every = 3, the chosen buffers 0, 3 and 6 are drawn.
    const bool drawn = m_fill == analysis::kMaxSamples && m_pictures != nullptr &&
                       r.startS >= m_choice.from && r.startS <= m_choice.to &&
                       m_chosen++ % m_choice.every == 0;
    if (drawn &&
        !m_pictures->Write(m_frame, m_buffer, a, r.frequency, r.levelDb, r.measures, m_error)) {
        return false;
    }
    m_drawn += drawn ? 1 : 0;
    ++m_frame;
    m_fill = 0;
    return true;
}

void FramePrinter::Restart() {
    m_chosen = 0;
    m_drawn = 0;
    m_error.clear();
    // The level read-out reads the whole buffer, so a short first buffer would otherwise show the
    // previous file's samples.
    std::fill(std::begin(m_buffer), std::end(m_buffer), short{0});
    m_fill = 0;
    m_frame = 0;
    m_seconds = 0.0;
    m_lowestRms.reset();
    m_highestRms.reset();
    m_highestPeak.reset();
    m_readouts.clear();
    m_before = {};
    m_weightC.Reset();
    m_weightAAfterC.Reset();
    m_levelA.Reset();
    m_levelC.Reset();
    if (m_writer != nullptr) {
        m_writer->Begin();
    }
}

SummaryReport FramePrinter::Summary() const {
    SummaryReport s;
    s.durationS = m_seconds;
    s.frames = m_frame;
    int most = 0;
    for (const auto& [hz, times] : m_readouts) {
        // The map runs upwards in Hz and the test is strict, so a tie goes to the lowest: 440 and
        // 442 seen five times each give 440.
        if (times > most) {
            most = times;
            s.readoutHz = hz;
        }
    }
    s.lowestRmsDbfs = m_lowestRms;
    s.highestRmsDbfs = m_highestRms;
    s.highestPeakDbfs = m_highestPeak;
    s.laeqDbfs = m_levelA.EquivalentDb();
    s.lafmaxDbfs = m_levelA.MaximumFastDb();
    return s;
}
