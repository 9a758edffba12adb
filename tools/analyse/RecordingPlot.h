// RecordingPlot — a whole recording reduced, as it streams past, to what one
// picture of it shows: a spectrogram, the pitch, the level and the notes held.
//
// The samples (44100 Hz, signed 16-bit, as AudioFileReader gives them) are
// cut into frames by analysis::SoundFrames, as the window's spectrogram cuts
// them, kHop (1024) samples apart; frame k stands for the samples from k *
// kHop to (k + 1) * kHop and is analysed over the kWindow (4096) samples
// centred on them (zeros before the start and after the end): its band
// spectrum (kBandsPerOctave bands per octave from kLowestHz up to 22050 Hz),
// on every kPitchEvery-th frame its pitch (none below kPitchGateDb RMS), and
// here the level: the peak and the mean square of the frame's own samples.
// Frames are gathered into time slots of SlotSamples() samples each, at most
// 2 x `columns` of them (the picture's plot width): when they run out, pairs
// are merged and the slots' length doubles. A slot keeps the strongest value
// of each band, the highest peak, the sums for the RMS, and the mean pitch
// (in semitones, MIDI numbering) of its voiced estimates. Memory is therefore
// the same for any length: about 2 x columns x (kBands + 80) bytes, the
// notes included.
//
// Held notes are found on the pitch estimates by analysis::HeldNoteTracker
// (the window's spectrogram names them alike); each keeps its start, its end
// and its cents from the note. Notes shorter than a slot are dropped when
// the slots merge (they would not be seen).
//
// Not thread-safe (FFTW plans, the pitch estimator); one object per thread.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "analysis/BandSpectrum.h"
#include "analysis/HeldNoteTracker.h"
#include "analysis/SoundFrames.h"

class RecordingPlot {
  public:
    static constexpr int kWindow = analysis::SoundFrames::kWindow;
    static constexpr int kHop = analysis::SoundFrames::kHop;
    static constexpr double kLowestHz = analysis::BandSpectrum::kLowestHz;
    static constexpr int kBandsPerOctave = analysis::BandSpectrum::kBandsPerOctave;
    // Bands from kLowestHz to 22050 Hz.
    static constexpr int kBands = analysis::BandSpectrum::kBands;
    // The spectrum is kept in steps of kDbStep dB from kFloorDb (stored 0)
    // to 0 dBFS.
    static constexpr double kFloorDb = analysis::BandSpectrum::kFloorDb;
    static constexpr double kDbStep = analysis::BandSpectrum::kDbStep;
    static constexpr int kPitchEvery = analysis::SoundFrames::kPitchEvery;
    static constexpr double kPitchGateDb = analysis::SoundFrames::kPitchGateDb;
    // A held note's cycle-averaged pitch spreads over at most this.
    static constexpr double kHeldSpreadCents = analysis::HeldNoteTracker::kHeldSpreadCents;
    // Neighbouring estimates further than this from each other are a change
    // of note: a column between them is not drawn on a line joining them.
    static constexpr double kJoinSemitones = analysis::HeldNoteTracker::kJoinSemitones;

    struct Slot {
        float peak = 0.0f;        // highest |sample| / 32768
        double sumSquares = 0.0;  // of sample / 32768
        long long samples = 0;    // real samples in the slot
        double pitchSum = 0.0;    // semitones (MIDI numbers) of voiced estimates
        int voiced = 0;           // voiced estimates
        int estimates = 0;        // pitch estimates
        int frames = 0;           // frames

        // Takes in what `other` holds (levels and pitch; the bands apart).
        void Add(const Slot& other);
    };
    // What the pixels of one column of a plot `width` columns wide show: the
    // slots under column `x` taken together (levels in dBFS, -200 for none;
    // the pitch as a MIDI number where at least half the estimates are
    // voiced). A column narrower than the estimates are apart (a recording
    // of a minute or less) takes the pitch at its middle on the line joining
    // the voiced estimates either side, unless they are a change of note
    // apart (kJoinSemitones).
    struct Column {
        bool any = false;
        bool voiced = false;
        double midi = 0.0;
        double peakDb = -200.0;
        double rmsDb = -200.0;
        int first = 0, last = -1;  // slots
    };
    struct Note {
        long long start = 0;  // sample where it starts, from the first sample
        long long end = 0;    // sample after its last frame
        int midi = 0;         // 69 is A4
        double cents = 0.0;   // median distance from the note, -60..+60
    };

    // `columns`: the width in pixels the plot will be drawn at (1 or more).
    explicit RecordingPlot(int columns);
    ~RecordingPlot();
    RecordingPlot(const RecordingPlot&) = delete;
    RecordingPlot& operator=(const RecordingPlot&) = delete;

    // Numbers pitches and notes from A4 = `a4Hz` (440 unless told),
    // before the first sample.
    void TuneTo(double a4Hz) { m_frames.TuneTo(a4Hz); }
    double TunedTo() const { return m_frames.TunedTo(); }
    // Takes the next `count` samples; nothing after Finish.
    void Add(const short* samples, int count);
    // Analyses the frames the end of the recording completes. Once.
    void Finish();

    // Samples taken so far.
    long long Samples() const { return m_samples; }
    // Samples per slot: kHop times a power of two.
    long long SlotSamples() const { return m_slotSamples; }
    // The slots in use, in time order; slot i starts at i x SlotSamples().
    int SlotCount() const { return static_cast<int>(m_slots.size()); }
    const Slot& SlotAt(int i) const { return m_slots[static_cast<size_t>(i)]; }
    // Column `x` of `width` (after Finish, with at least one slot).
    Column ColumnAt(int x, int width) const;
    // Band `band` of slot `slot`, in dBFS (kFloorDb and below read kFloorDb).
    double BandDb(int slot, int band) const;
    // The same as kept: (dB - kFloorDb) / kDbStep, 0 to 255.
    uint8_t BandStep(int slot, int band) const {
        return m_bands[static_cast<size_t>(slot) * kBands + static_cast<size_t>(band)];
    }
    const std::vector<Note>& Notes() const { return m_notes; }
    // The lower edge of band `band`, in Hz (band kBands: the top).
    static double BandHz(double band);
    // The bytes the plot holds, its fixed arrays included (tests).
    std::size_t Bytes() const;

  private:
    // Moves `count` samples (zeros for null) into the window, keeping
    // each frame they complete.
    void Push(const short* samples, int count);
    void KeepFrame(const analysis::SoundFrames::Frame& frame);
    void PlaceFrame(long long frameIndex, const analysis::BandSpectrum::Bands& bands,
                    const Slot& frame);
    void MergeSlots();
    // Keeps a held note the tracker gives, in samples, if a slot is long enough to show it.
    void KeepNote(const std::optional<analysis::HeldNoteTracker::Note>& note);

    const int m_capacity;  // slots at most
    long long m_slotSamples = kHop;
    std::vector<Slot> m_slots;
    std::vector<uint8_t> m_bands;  // m_capacity x kBands, slot after slot

    long long m_samples = 0;
    bool m_finished = false;
    // Frames centred on their own kHop samples; even frames estimated.
    analysis::SoundFrames m_frames{kWindow / 2 + kHop / 2, 0};
    std::vector<Note> m_notes;
};
