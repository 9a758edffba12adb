// SpectrogramHistory — the last seconds of recorded sound as spectrogram
// columns: a column every kHop (1024) samples, 43 a second, each a frame of
// SoundFrames (the band spectrum of the kWindow (4096) samples ending there,
// and on every kPitchEvery-th column the pitch as a fractional MIDI number),
// framed as the analyser's plot frames a recording; the notes held
// (HeldNoteTracker, as the plot names them) with their start and end
// columns.
//
// Columns are numbered from the first one analysed; the history keeps the
// last Capacity() of them in a ring, stored band by band (row `band` holds
// the band's level in every column kept, at ring position column %
// Capacity()), so that a picture drawn row by row reads memory in order.
// With 4096-sample buffers arriving whole, column 4k + 3 is exactly buffer
// k, and the pitch is estimated on it (odd columns): the track passes
// through the pitch the analyser prints for the buffer.
//
// Memory: Capacity() x (kBands + 4) bytes and 0.17 MB of fixed arrays
// (the transform's): 0.45 MB for 10 s, 1.8 MB for a minute, whatever the
// size of the picture. Add allocates nothing; the
// constructor does all of it. One thread at a time (the window's user-
// interface thread): FFTW and the estimator's arrays are the object's own.
#pragma once

#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "analysis/BandSpectrum.h"
#include "analysis/HeldNoteTracker.h"
#include "analysis/SoundFrames.h"

namespace analysis {

class SpectrogramHistory {
  public:
    static constexpr int kHop = SoundFrames::kHop;
    static constexpr int kWindow = SoundFrames::kWindow;
    static constexpr int kBands = BandSpectrum::kBands;
    static constexpr int kPitchEvery = SoundFrames::kPitchEvery;
    static constexpr double kSampleRate = 44100.0;
    static constexpr double kLeastSeconds = 2.0;
    static constexpr double kMostSeconds = 60.0;

    struct Note {
        long long start = 0;  // first column
        long long end = 0;    // the column after its last
        int midi = 0;
        double cents = 0.0;
    };

    // Keeps `seconds` (clamped to kLeastSeconds..kMostSeconds).
    explicit SpectrogramHistory(double seconds);
    ~SpectrogramHistory();
    SpectrogramHistory(const SpectrogramHistory&) = delete;
    SpectrogramHistory& operator=(const SpectrogramHistory&) = delete;

    // Takes the next `count` samples (44100 Hz, signed 16-bit), analysing
    // a column for each kHop they complete.
    void Add(const short* samples, int count);
    // A pause in the recording: the note followed ends here; columns and
    // their notes are kept.
    void Pause();
    // Forgets everything, as a history just made (keeping its memory).
    void Clear();
    // Numbers pitches and notes from A4 = `a4Hz` (440 unless told): for a
    // history cleared or just made, as the columns kept are numbered from
    // the A4 they were analysed with.
    void TuneTo(double a4Hz) { m_frames.TuneTo(a4Hz); }
    double TunedTo() const { return m_frames.TunedTo(); }

    int Capacity() const { return m_capacity; }
    double Seconds() const { return m_capacity * kHop / kSampleRate; }
    // Columns analysed since the start; those from max(0, Total() -
    // Capacity()) to Total() - 1 are kept.
    long long Total() const { return m_total; }
    long long Oldest() const { return m_total > m_capacity ? m_total - m_capacity : 0; }
    // Band `band`'s levels, a BandSpectrum step per column, at ring
    // positions (column % Capacity()).
    const uint8_t* Row(int band) const {
        return m_bands.data() +
               static_cast<std::size_t>(band) * static_cast<std::size_t>(m_capacity);
    }
    uint8_t Step(int band, long long column) const { return Row(band)[Ring(column)]; }
    // Whether `column` (kept) had its pitch estimated, and the pitch as a
    // fractional MIDI number (NaN: estimated, no pitch).
    bool Estimated(long long column) const { return m_frames.Estimated(column); }
    float Midi(long long column) const { return m_midi[Ring(column)]; }
    // The notes held that end after Oldest(), oldest first; then the one
    // being held now, if it holds so far.
    const std::vector<Note>& Notes() const { return m_notes; }
    std::optional<Note> Holding() const;
    // The bytes the history holds.
    std::size_t Bytes() const;

  private:
    std::size_t Ring(long long column) const {
        return static_cast<std::size_t>(column % m_capacity);
    }
    void KeepColumn(const SoundFrames::Frame& frame);
    void KeepNote(const std::optional<HeldNoteTracker::Note>& held);

    const int m_capacity;
    std::vector<uint8_t> m_bands;  // kBands rows of m_capacity
    std::vector<float> m_midi;     // m_capacity
    long long m_total = 0;
    // Column k is due when buffer-sized steps end it; odd columns estimated.
    SoundFrames m_frames{kHop, kPitchEvery - 1};
    std::vector<Note> m_notes;  // capacity fixed at construction
};

}  // namespace analysis
