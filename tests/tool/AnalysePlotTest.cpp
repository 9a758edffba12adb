// tonescribe-analyse --plot: a sung scale, drawn as one picture, read back
// from the picture's pixels where the plot promises them; the SVG and the PNG
// agree.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "AnalyseToolFixture.h"
#include "tools/analyse/PlotScales.h"
#include "tools/analyse/PlotWriter.h"
#include "tools/analyse/RecordingPlot.h"

namespace {

constexpr int kRate = 44100;
constexpr double kNoteSeconds = 0.5;
constexpr double kGapSeconds = 0.2;
// C major from C4 to C5, as MIDI numbers.
constexpr int kScale[8] = {60, 62, 64, 65, 67, 69, 71, 72};
constexpr QRgb kTrack = 0xFFFFFFFF;  // the pitch track's colour
constexpr QRgb kRmsLine = 0xFF0072B2;

double HzOf(double midi) {
    return 440.0 * std::exp2((midi - 69) / 12);
}

double SecondsPerNote() {
    return kNoteSeconds + kGapSeconds;
}

// Where note i sounds, in seconds: its middle.
double Middle(int i) {
    return i * SecondsPerNote() + kNoteSeconds / 2;
}

// The RMS level of note i, dBFS: the level rises by 30 dB over the scale.
double RmsDbOf(int i) {
    return -42.0 + 30.0 * i / 7;
}

// The scale sung: three harmonics, a 5.5 Hz vibrato of +-25 cents, 10 ms
// fades, a gap after each note.
std::vector<short> SungScale() {
    std::vector<short> out;
    for (int i = 0; i < 8; ++i) {
        const int n = static_cast<int>(kNoteSeconds * kRate);
        // Three harmonics of 1, 1/2, 1/4 have an RMS of 0.8292 x the first's amplitude.
        const double amplitude = 32768.0 * std::pow(10.0, RmsDbOf(i) / 20) / 0.8292;
        double phase = 0;
        for (int k = 0; k < n; ++k) {
            const double t = static_cast<double>(k) / kRate;
            const double cents = 25 * std::sin(2 * M_PI * 5.5 * t);
            phase += 2 * M_PI * HzOf(kScale[i] + cents / 100) / kRate;
            const double fade = std::min({1.0, k / 441.0, (n - k) / 441.0});
            const double v =
                std::sin(phase) + 0.5 * std::sin(2 * phase) + 0.25 * std::sin(3 * phase);
            out.push_back(static_cast<short>(std::lround(amplitude * fade * v)));
        }
        out.resize(out.size() + static_cast<size_t>(kGapSeconds * kRate), 0);
    }
    return out;
}

// The middle row of the pixels of `colour` in column x between top and
// bottom, or none.
std::optional<double> RowOf(const QImage& image, int x, int top, int bottom, QRgb colour) {
    std::vector<int> rows;
    for (int y = top; y < bottom; ++y) {
        if (image.pixel(x, y) == colour) {
            rows.push_back(y);
        }
    }
    if (rows.empty()) {
        return std::nullopt;
    }
    return (rows.front() + rows.back()) / 2.0;
}

// A bowed series (1/k, six harmonics) through `midi(t)` semitones, phase
// running on (legato), for `seconds`.
template <typename Midi>
std::vector<short> Bowed(double seconds, Midi midi) {
    std::vector<short> out;
    double phase = 0;
    const int n = static_cast<int>(seconds * kRate);
    for (int k = 0; k < n; ++k) {
        phase += 2 * M_PI * HzOf(midi(static_cast<double>(k) / kRate)) / kRate;
        double v = 0;
        for (int h = 1; h <= 6; ++h) {
            v += std::sin(h * phase) / h;
        }
        out.push_back(static_cast<short>(std::lround(6000 * v)));
    }
    return out;
}

// The x, y and text of every text element of an SVG the plot wrote.
struct SvgText {
    int x, y;
    std::string text;
};
std::vector<SvgText> TextsOf(const std::string& svg) {
    std::vector<SvgText> texts;
    for (std::size_t at = svg.find("<text "); at != std::string::npos;
         at = svg.find("<text ", at + 1)) {
        const std::size_t x = svg.find(" x=\"", at), y = svg.find(" y=\"", at);
        const std::size_t open = svg.find('>', at), close = svg.find("</text>", at);
        if (x == std::string::npos || y == std::string::npos || close == std::string::npos) {
            break;
        }
        texts.push_back({std::stoi(svg.substr(x + 4)), std::stoi(svg.substr(y + 4)),
                         svg.substr(open + 1, close - open - 1)});
    }
    return texts;
}

class AnalysePlot : public AnalyseTool {
  protected:
    void SetUp() override {
        AnalyseTool::SetUp();
        scale = WriteMono16("scale.wav", SungScale());
        duration = static_cast<double>(SungScale().size()) / kRate;
    }

    PlotWriter::Layout DefaultLayout() const {
        PlotWriter::Options options;
        return PlotWriter(options).GetLayout();
    }

    // `file` plotted as `name`.png and `name`.svg at the default size; the
    // PNG's pixels.
    QImage PlotBoth(const fs::path& file, const std::string& name) {
        const fs::path png = dir / (name + ".png"), svg = dir / (name + ".svg");
        EXPECT_EQ(Run({"--plot", png.string(), file.string()}).status, 0);
        EXPECT_EQ(Run({"--plot", svg.string(), file.string()}).status, 0);
        QImage picture;
        EXPECT_TRUE(picture.load(QString::fromStdString(png.string())));
        return picture;
    }

    // The column of the plot at `seconds` from the start.
    int ColumnAt(const CRect& area, double seconds) const {
        return area.left + static_cast<int>(seconds / duration * area.Width());
    }

    fs::path scale;
    double duration = 0;
};

TEST_F(AnalysePlot, TheScaleIsReadBackFromThePicture) {
    const Result r = Run({"--plot", (dir / "scale.png").string(), scale.string()});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "");  // no report unless asked for
    QImage picture;
    ASSERT_TRUE(picture.load(QString::fromStdString((dir / "scale.png").string())));
    ASSERT_EQ(picture.size(), QSize(PlotWriter::kDefaultWidth, PlotWriter::kDefaultHeight));
    const PlotWriter::Layout layout = DefaultLayout();
    const CRect& spectrogram = layout.spectrogram;
    const CRect& level = layout.level;

    double lastY = spectrogram.bottom;
    std::optional<double> lastRmsY;
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE("note " + std::to_string(i));
        const int x = ColumnAt(spectrogram, Middle(i));
        const auto y = RowOf(picture, x, spectrogram.top, spectrogram.bottom, kTrack);
        ASSERT_TRUE(y.has_value());
        // Within the vibrato of the note sung (+-25 cents) and a pixel.
        const double hz = PlotScales::HzOfY(spectrogram, kRate / 2.0, *y + 0.5);
        EXPECT_NEAR(12 * std::log2(hz / HzOf(kScale[i])), 0.0, 0.25 + 0.1) << hz << " Hz";
        EXPECT_LT(*y, lastY);  // each note higher than the one before
        lastY = *y;
        // Silence between the notes: no track there (a frame's window
        // reaches 46 ms past its own samples).
        const int gap =
            ColumnAt(spectrogram, i * SecondsPerNote() + kNoteSeconds + kGapSeconds / 2);
        EXPECT_FALSE(RowOf(picture, gap, spectrogram.top, spectrogram.bottom, kTrack));

        const auto rmsY = RowOf(picture, x, level.top, level.bottom, kRmsLine);
        ASSERT_TRUE(rmsY.has_value());
        EXPECT_NEAR(*rmsY, PlotScales::YOfLevel(level, RmsDbOf(i)),
                    3.0 / 60 * level.Height());  // within 3 dB
        if (lastRmsY) {
            EXPECT_LT(*rmsY, *lastRmsY);  // louder, higher
        }
        lastRmsY = rmsY;
    }
}

TEST_F(AnalysePlot, TheSvgAgreesWithThePngAndLabelsItsAxes) {
    const fs::path png = dir / "scale.png", svg = dir / "scale.svg";
    for (const fs::path& out : {png, svg}) {
        const Result r = Run({"--plot", out.string(), "--title", "C major", scale.string()});
        ASSERT_EQ(r.status, 0) << r.err;
    }
    QImage fromPng;
    ASSERT_TRUE(fromPng.load(QString::fromStdString(png.string())));
    QSvgRenderer renderer(QString::fromStdString(svg.string()));
    ASSERT_TRUE(renderer.isValid());
    EXPECT_EQ(renderer.viewBox(),
              QRect(0, 0, PlotWriter::kDefaultWidth, PlotWriter::kDefaultHeight));
    QImage fromSvg(fromPng.size(), QImage::Format_RGB32);
    fromSvg.fill(Qt::white);
    {
        QPainter painter(&fromSvg);
        renderer.render(&painter);
    }
    const PlotWriter::Layout layout = DefaultLayout();
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE("note " + std::to_string(i));
        const int x = ColumnAt(layout.spectrogram, Middle(i));
        // The SVG renderer blends the track's edges; its white core stays.
        const auto a = RowOf(fromPng, x, layout.spectrogram.top, layout.spectrogram.bottom, kTrack);
        const auto b = RowOf(fromSvg, x, layout.spectrogram.top, layout.spectrogram.bottom, kTrack);
        ASSERT_TRUE(a && b);
        EXPECT_NEAR(*a, *b, 1.0);
        // The spectrogram's pixels are the same image in both.
        const int y = layout.spectrogram.top + layout.spectrogram.Height() / 4;
        EXPECT_EQ(fromPng.pixel(x, y), fromSvg.pixel(x, y));
    }

    // Text stays text in the SVG: the title, the axes and the notes held.
    const std::string text = Slurp(svg);
    struct Label {
        const char* what;
        const char* pattern;
    };
    const Label labels[] = {
        {"title", ">C major<"},
        {"what the file is", ">scale.wav   5.6 s   44100 Hz   mono<"},
        {"decades", ">100Hz<"},
        {"decades", ">1kHz<"},
        {"decades", ">10kHz<"},
        {"a C on the musical axis", ">C3<"},
        {"the colour scale", ">-120<"},
        {"its unit", ">dBFS<"},
        {"the level strip", ">-60<"},
        {"time", ">0 s<"},
        {"time", ">5 s<"},
    };
    for (const Label& label : labels) {
        EXPECT_NE(text.find(label.pattern), std::string::npos)
            << label.what << ": " << label.pattern;
    }
    // Each note held, named with its median cents: the scale is in tune.
    const char* names[8] = {"C4", "D4", "E4", "F4", "G4", "A4", "B4", "C5"};
    for (const char* name : names) {
        // ">C4 +2¢<": the sign is "+", "-" or "±" (two bytes), then the cents.
        const std::size_t at = text.find(std::string(">") + name + " ");
        ASSERT_NE(at, std::string::npos) << name;
        const std::size_t end = text.find("\u00a2<", at);
        ASSERT_NE(end, std::string::npos) << name;
        const std::string label = text.substr(at + 1, end - at - 1);
        const std::size_t digits = label.find_first_of("0123456789", std::strlen(name) + 1);
        ASSERT_NE(digits, std::string::npos) << label;
        const std::string sign =
            label.substr(std::strlen(name) + 1, digits - std::strlen(name) - 1);
        EXPECT_TRUE(sign == "+" || sign == "-" || sign == "\u00b1") << label;
        EXPECT_LE(std::stoi(label.substr(digits)), 3) << label;
    }
}

TEST_F(AnalysePlot, ASpanIsPlottedWithItsOwnTimes) {
    const fs::path svg = dir / "span.svg";
    const Result r = Run({"--plot", svg.string(), "--from", "1.3", "--to", "2.7", "--size",
                          "800x450", scale.string()});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string text = Slurp(svg);
    EXPECT_NE(text.find("viewBox=\"0 0 800 450\""), std::string::npos);
    EXPECT_NE(text.find(">1.4 s   from 1.3 s   44100 Hz   mono<"), std::string::npos);
    EXPECT_NE(text.find(">E4 "), std::string::npos);   // 1.4 to 1.9 s
    EXPECT_NE(text.find(">F4 "), std::string::npos);   // 2.1 to 2.6 s
    EXPECT_EQ(text.find(">D4 "), std::string::npos);   // before the span
    EXPECT_NE(text.find(">2 s<"), std::string::npos);  // the file's own time
    EXPECT_EQ(text.find(">0 s<"), std::string::npos);
}

// The notes panel reads like a score: the scale fills its height on an axis
// linear in semitones (a whole tone twice a semitone), every natural from C4
// to C5 is named beside it, and each note held is named with its cents.
TEST_F(AnalysePlot, TheNotesPanelReadsLikeAScore) {
    const QImage picture = PlotBoth(scale, "scale");
    ASSERT_FALSE(picture.isNull());
    const fs::path svg = dir / "scale.svg";
    const PlotWriter::Layout layout = DefaultLayout();
    const CRect& notes = layout.notes;
    ASSERT_LT(notes.bottom, layout.spectrogram.top);

    std::vector<double> rows;
    for (int i = 0; i < 8; ++i) {
        const auto y = RowOf(picture, ColumnAt(notes, Middle(i)), notes.top + 1, notes.bottom - 1,
                             qRgb(0, 0, 0));
        ASSERT_TRUE(y.has_value()) << "note " << i;
        rows.push_back(*y);
    }
    const double perSemitone = (rows[0] - rows[7]) / 12;
    EXPECT_GT(rows[0] - rows[7], 0.6 * notes.Height()) << "the tune fills the panel";
    for (int i = 1; i < 8; ++i) {
        EXPECT_NEAR(rows[i - 1] - rows[static_cast<std::size_t>(i)],
                    (kScale[i] - kScale[i - 1]) * perSemitone, 0.4 * perSemitone)
            << "step " << i;
    }
    const std::vector<SvgText> texts = TextsOf(Slurp(svg));
    const auto namedInPanel = [&](const std::string& name) {
        return std::any_of(texts.begin(), texts.end(), [&](const SvgText& t) {
            return t.text == name && t.y >= notes.top - layout.textHeight && t.y <= notes.bottom &&
                   (t.x >= notes.right || t.x < notes.left);
        });
    };
    for (const char* name : {"C4", "D4", "E4", "F4", "G4", "A4", "B4", "C5"}) {
        EXPECT_TRUE(namedInPanel(name)) << name;
        EXPECT_TRUE(std::any_of(texts.begin(), texts.end(),
                                [&](const SvgText& t) {
                                    return t.text.rfind(std::string(name) + " ", 0) == 0 &&
                                           t.y >= notes.top && t.y <= notes.bottom;
                                }))
            << name << " held, with its cents, in the panel";
    }
}

// Text a class reads from the back of the room: its cells at least 2 % of
// the picture's height (12 pixels at the least), at every size.
TEST(PlotLayout, TextGrowsWithThePicture) {
    struct Row {
        const char* name;
        int width, height;
    };
    const Row rows[] = {
        {"default", 1600, 900}, {"full_hd", 1920, 1080}, {"small", 800, 450},
        {"4k", 3840, 2160},     {"smallest", 480, 270},  {"tall", 900, 1600},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        PlotWriter::Options options;
        options.width = row.width;
        options.height = row.height;
        const PlotWriter::Layout layout = PlotWriter(options).GetLayout();
        EXPECT_GE(layout.textHeight,
                  std::min(std::max(12.0, 0.02 * row.height), std::max(12.0, 0.0125 * row.width)));
        EXPECT_GT(layout.notes.Height(), 3 * layout.textHeight);
        EXPECT_GT(layout.spectrogram.Height(), 3 * layout.textHeight);
    }
}

// A legato tune: at each change of note the track steps from one note to
// the next (a gap, never a dive to the period the two have in common); a
// glide is a line, not stairs, and is not named as a note held.
TEST_F(AnalysePlot, ChangesBreakTheLineAndGlidesAreLines) {
    // C4 E4 C4 G4 (0.5 s each), then a glide from G4 up to G5 in 2 s, held
    // 0.6 s.
    const auto tune = [](double t) {
        const int steps[] = {60, 64, 60, 67};
        if (t < 2.0) {
            return static_cast<double>(steps[static_cast<int>(t / 0.5)]);
        }
        return t < 4.0 ? 67 + 12 * (t - 2.0) / 2.0 : 79.0;
    };
    const std::vector<short> samples = Bowed(4.6, tune);
    const fs::path file = WriteMono16("tune.wav", samples);
    const QImage picture = PlotBoth(file, "tune");
    ASSERT_FALSE(picture.isNull());
    const fs::path svg = dir / "tune.svg";
    const PlotWriter::Layout layout = DefaultLayout();
    const CRect& spectrogram = layout.spectrogram;
    const CRect& notes = layout.notes;
    const double seconds = static_cast<double>(samples.size()) / kRate;
    const auto column = [&](const CRect& area, double t) {
        return area.left + static_cast<int>(t / seconds * area.Width());
    };
    // No white track in the spectrogram below C4's fundamental at a change.
    const double belowC4 = PlotScales::YOfHz(spectrogram, kRate / 2.0, HzOf(60 - 1));
    for (const double change : {0.5, 1.0, 1.5}) {
        for (int dx = -12; dx <= 12; ++dx) {
            const int x = column(spectrogram, change) + dx;
            EXPECT_FALSE(RowOf(picture, x, static_cast<int>(belowC4), spectrogram.bottom, kTrack))
                << "a dive at " << change << " s, column " << x;
        }
    }
    // Along the glide (its middle 1.6 s) the notes panel's track climbs a
    // pixel or two a column, never a stair.
    std::optional<double> last;
    int steps = 0;
    for (int x = column(notes, 2.2); x <= column(notes, 3.8); ++x) {
        const auto y = RowOf(picture, x, notes.top + 1, notes.bottom - 1, qRgb(0, 0, 0));
        ASSERT_TRUE(y.has_value()) << "column " << x;
        if (last) {
            EXPECT_LE(*y, *last + 0.5) << "column " << x;
            EXPECT_LE(*last - *y, 3.0) << "a stair at column " << x;
            steps += *y < *last ? 1 : 0;
        }
        last = y;
    }
    EXPECT_GT(steps, 20);
    // Held: the four tune notes and G5 at the end; nothing on the glide.
    int held = 0;
    for (const SvgText& t : TextsOf(Slurp(svg))) {
        if (t.text.find("\u00a2") != std::string::npos) {
            ++held;
            EXPECT_TRUE(t.text.rfind("C4 ", 0) == 0 || t.text.rfind("E4 ", 0) == 0 ||
                        t.text.rfind("G4 ", 0) == 0 || t.text.rfind("G5 ", 0) == 0)
                << t.text;
        }
    }
    EXPECT_EQ(held, 5);
}

}  // namespace
