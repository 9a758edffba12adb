// Keeping what was shown (Ctrl+S): the picture and the sound saved as the
// user names them in the dialog, what is asked before a file is replaced,
// the kinds written and refused, and what a failed save leaves.
#include "ApplicationFixture.h"
#include "display/DisplayRegistry.h"

namespace {

// Ctrl+S as a user answers the dialog: `name` in `folder` with `filter`
// (1 picture, 2 sound) chosen; what the dialog was shown is kept.
struct SaveAnswer {
    std::string folder, name;
    int filter = 1;
    std::string shownName, shownFolder;
    std::vector<std::string> filters;
};

std::string ReadAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class SaveShown : public Application {
  protected:
    void SetUp() override {
        Application::SetUp();
        char tmpl[] = "/tmp/tonescribe-save-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        folder = tmpl;
        CFileDialog::SetHook([this](CFileDialog& dialog) {
            answer.shownName = dialog.GetFileName().str();
            answer.shownFolder = dialog.GetFolder().str();
            answer.filters = dialog.FilterNames();
            if (answer.name.empty()) {
                return IDCANCEL;
            }
            dialog.Choose((answer.folder + "/" + answer.name).c_str(), answer.filter);
            return IDOK;
        });
    }
    void TearDown() override {
        CFileDialog::SetHook({});
        chmod(folder.c_str(), 0700);
        std::filesystem::remove_all(folder);
        Application::TearDown();
    }
    // Ctrl+S on the display, answered with `name` and `filter`.
    void Save(const std::string& name, int filter) {
        answer.folder = folder.string();
        answer.name = name;
        answer.filter = filter;
        QTest::keyClick(view->Widget(), Qt::Key_S, Qt::ControlModifier);
    }
    void RecordTheTone(int ms) {
        Key(Qt::Key_Right);  // the tone on, 230 Hz
        Button(ID_PLAY_PAUSE)->trigger();
        frames = FramesDuring(ms);
    }
    // The same, then paused: what is saved no longer changes.
    void RecordThenPause(int ms) {
        RecordTheTone(ms);
        Button(ID_PLAY_PAUSE)->trigger();
        RunFor(200);
    }

    std::filesystem::path folder;
    SaveAnswer answer;
    long frames = 0;
};

// The picture, paused and running, is the back buffer pixel for pixel;
// the dialog offers both kinds with a dated name.
TEST_F(SaveShown, ThePictureIsTheDisplaysPixels) {
    RecordTheTone(600);
    for (const bool running : {true, false}) {
        SCOPED_TRACE(running ? "running" : "paused");
        if (!running) {
            Button(ID_PLAY_PAUSE)->trigger();
            RunFor(200);
        }
        const std::string name = running ? "running.png" : "paused.png";
        Save(name, 1);  // the command runs at once: the back buffer is this frame's
        const QImage back = doc->m_bmpBack.Image()->convertToFormat(QImage::Format_RGB32);
        QImage saved;
        ASSERT_TRUE(saved.load(QString::fromStdString((folder / name).string()), "PNG"));
        EXPECT_TRUE(saved.convertToFormat(QImage::Format_RGB32) == back);
    }
    EXPECT_EQ(answer.filters,
              (std::vector<std::string>{"Picture (PNG) (*.png)", "Sound (WAV) (*.wav)"}));
    EXPECT_EQ(answer.shownName.rfind("tonescribe-", 0), 0u) << answer.shownName;
    EXPECT_EQ(answer.shownName.size(), std::string("tonescribe-YYYYMMDD-HHMMSS.png").size());
    EXPECT_EQ(answer.shownFolder, folder.string()) << "the last folder used is remembered";
    EXPECT_TRUE(boxes.empty());
}

// Paused on the tuner and switched to the Fourier display from the toolbar,
// Ctrl+S saves the Fourier display's picture: the one the caption names.
TEST_F(SaveShown, ThePictureSavedIsTheDisplayTheCaptionNames) {
    doc->ChooseDisplay(display::DisplayRegistry::ModeOf("tuner"));
    RecordThenPause(600);
    Button(ID_FOURIER_TRANSFORM)->trigger();
    EXPECT_EQ(frame->GetWindowText(), "Fourier Transform - Tonescribe");
    Save("fourier.png", 1);
    QImage saved;
    ASSERT_TRUE(saved.load(QString::fromStdString((folder / "fourier.png").string()), "PNG"));
    saved = saved.convertToFormat(QImage::Format_RGB32);
    int spectrum = 0;
    for (int y = 0; y < saved.height(); ++y) {
        for (int x = 0; x < saved.width(); ++x) {
            spectrum += (saved.pixel(x, y) & 0xFFFFFFu) == 0xFFB4B4u;  // the spectrum's pen
        }
    }
    EXPECT_GT(spectrum, 200) << "no spectrum in the picture saved";
    EXPECT_TRUE(saved == doc->m_bmpBack.Image()->convertToFormat(QImage::Format_RGB32));
    EXPECT_TRUE(boxes.empty());
}

// The sound: a 16-bit 44100 Hz mono WAV of what was drawn, the tone in it.
// The kind follows a typed extension, else the filter, which then names
// the extension.
TEST_F(SaveShown, TheSoundIsWhatWasRecorded) {
    RecordThenPause(1000);
    struct Row {
        const char* name;
        const char* typed;
        int filter;
        const char* written;
        bool sound;
    };
    const Row rows[] = {
        {"sound_by_filter", "lesson", 2, "lesson.wav", true},
        {"sound_by_extension", "whistle.WAV", 1, "whistle.WAV", true},
        {"picture_by_extension", "vowel.png", 2, "vowel.png", false},
        {"picture_by_filter", "grid", 1, "grid.png", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Save(row.typed, row.filter);
        const std::string file = ReadAll(folder / row.written);
        ASSERT_FALSE(file.empty());
        EXPECT_EQ(file.compare(0, 4, row.sound ? "RIFF" : "\x89PNG"), 0);
        if (!row.sound) {
            continue;
        }
        ASSERT_GE(file.size(), 44u);
        const auto u32 = [&file](std::size_t at) {
            return static_cast<std::uint32_t>(static_cast<unsigned char>(file[at])) |
                   static_cast<std::uint32_t>(static_cast<unsigned char>(file[at + 1])) << 8 |
                   static_cast<std::uint32_t>(static_cast<unsigned char>(file[at + 2])) << 16 |
                   static_cast<std::uint32_t>(static_cast<unsigned char>(file[at + 3])) << 24;
        };
        EXPECT_EQ(u32(24), 44100u);
        EXPECT_EQ(u32(22) & 0xFFFF, 1u);          // mono
        EXPECT_EQ(u32(34) & 0xFFFF, 16u);         // bits
        const std::size_t samples = u32(40) / 2;  // the data chunk's size
        EXPECT_EQ(samples, doc->m_recentSound.Size());
        EXPECT_EQ(samples % 4096, 0u);  // whole buffers: the analyser's are the window's
        EXPECT_GE(samples, static_cast<std::size_t>(frames) * 4096);
        EXPECT_LE(samples, static_cast<std::size_t>(30 * 44100));
        // The tone in it: 230 Hz, counted by rising zero crossings.
        const auto* pcm = reinterpret_cast<const short*>(file.data() + 44);
        int rising = 0;
        for (std::size_t i = 1; i < samples; ++i) {
            rising += pcm[i - 1] < 0 && pcm[i] >= 0;
        }
        EXPECT_NEAR(rising * 44100.0 / static_cast<double>(samples), 230.0, 10.0);
        // Ending with the buffer on the screen: the newest samples kept.
        const std::vector<short> kept = doc->m_recentSound.Samples();
        EXPECT_TRUE(std::equal(kept.end() - 4096, kept.end(), pcm + samples - 4096));
    }
    EXPECT_TRUE(boxes.empty());
}

// Round trip: the saved sound, analysed by tonescribe-analyse, gives for its
// last buffer the peak table, read-outs and note the window showed for it.
TEST_F(SaveShown, TheAnalyserReadsTheSavedSoundAsTheWindowShowedIt) {
    RecordThenPause(1200);
    std::vector<std::pair<double, double>> shown;
    for (int row = 0; row < doc->m_nPeaks; ++row) {
        shown.emplace_back(doc->m_peakFreq[row], doc->m_peakAmp[row]);
    }
    ASSERT_FALSE(shown.empty());
    const std::string readout = std::to_string(static_cast<int>(g_lastFrequency)) + " Hz level " +
                                std::to_string(std::max(0, static_cast<int>(g_levelDb))) +
                                " dB fresh";
    const analysis::FrameMeasures& measures = doc->MeasureShown();
    ASSERT_TRUE(measures.pitchHz.has_value());
    char pitch[128];
    std::snprintf(pitch, sizeof pitch, "pitch_hz %.3f note %s cents %.1f", *measures.pitchHz,
                  measures.note.c_str(), *measures.cents + 0.0);
    Save("lesson.wav", 2);
    const std::string command =
        std::string("'") + TONESCRIBE_ANALYSE_EXE + "' '" + (folder / "lesson.wav").string() + "'";
    FILE* tool = popen(command.c_str(), "r");
    ASSERT_NE(tool, nullptr);
    std::vector<std::pair<double, double>> lastPeaks;
    std::string lastReadout, lastMeasures, line;
    char text[512];
    while (std::fgets(text, sizeof text, tool) != nullptr) {
        line = text;
        if (line.rfind("frame ", 0) == 0) {
            lastPeaks.clear();
        } else if (line.rfind("peak ", 0) == 0) {
            double hz = 0, strength = 0;
            std::sscanf(line.c_str(), "peak %lf %lf", &hz, &strength);
            lastPeaks.emplace_back(hz, strength);
        } else if (line.rfind("readout ", 0) == 0) {
            lastReadout = line.substr(8, line.size() - 9);
        } else if (line.rfind("measures ", 0) == 0) {
            lastMeasures = line;
        }
    }
    ASSERT_EQ(pclose(tool), 0);
    EXPECT_EQ(lastPeaks, shown);
    EXPECT_EQ(lastReadout, readout);
    EXPECT_NE(lastMeasures.find(pitch), std::string::npos) << lastMeasures << " / " << pitch;
    EXPECT_TRUE(boxes.empty());
}

// The desktop's own dialog, answered as a user does: a name that exists is
// not written over without a question about that file, typed whole or bare
// (the extension the filter adds), and "No" keeps the file.
TEST_F(SaveShown, AnExistingFileIsKeptUnlessTheUserSaysReplace) {
    CFileDialog::SetHook({});  // the real dialog
    RecordTheTone(300);
    const std::filesystem::path existing = folder / "keep.png";
    std::ofstream(existing) << "the teacher's own file";
    AfxGetApp()->WriteProfileString("Save", "Folder", folder.c_str());
    for (const char* typed : {"keep.png", "keep"}) {
        SCOPED_TRACE(typed);
        int questions = 0;
        int dialogs = 0;
        QTimer answerer;
        answerer.setInterval(50);
        QObject::connect(&answerer, &QTimer::timeout, [&] {
            // The newest visible dialog: offscreen, no window is made active.
            QWidget* shown = nullptr;
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (w->isVisible() &&
                    (qobject_cast<QMessageBox*>(w) != nullptr ||
                     (qobject_cast<QFileDialog*>(w) != nullptr && shown == nullptr))) {
                    shown = w;
                }
            }
            if (auto* box = qobject_cast<QMessageBox*>(shown)) {
                questions += box->text().contains("keep.png") ? 1 : 0;
                box->button(QMessageBox::No)->click();
            } else if (auto* dialog = qobject_cast<QFileDialog*>(shown)) {
                ++dialogs;
                if (questions == 0) {
                    auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
                    ASSERT_NE(name, nullptr);
                    name->setText(typed);
                    // Return in the name field, outside this call: the
                    // question comes in a loop of its own.
                    QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
                } else {
                    QMetaObject::invokeMethod(dialog, "reject", Qt::QueuedConnection);
                }
            }
        });
        answerer.start();
        QTest::keyClick(view->Widget(), Qt::Key_S, Qt::ControlModifier);
        answerer.stop();
        EXPECT_GE(dialogs, 1);
        EXPECT_EQ(questions, 1) << "no question before replacing the file";
        EXPECT_EQ(ReadAll(existing), "the teacher's own file");
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder),
                                std::filesystem::directory_iterator()),
                  1);
        EXPECT_TRUE(boxes.empty());
    }
}

// The name written is the name the user was asked about, whatever dialog
// returned it: a bare name that the filter's extension makes into an
// existing file's is asked about before the file is replaced.
TEST_F(SaveShown, ABareNameIsAskedAboutAsTheFileItWillReplace) {
    RecordTheTone(300);
    std::ofstream(folder / "homework.wav") << "a pupil's recording";
    struct Row {
        const char* name;
        int answer;
        const char* kept;
    };
    const Row rows[] = {
        {"answered_no", IDNO, "a pupil's recording"},
        {"answered_yes", IDYES, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        boxAnswer = row.answer;
        Save("homework", 2);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_NE(boxes[0].find("homework.wav already exists"), std::string::npos) << boxes[0];
        boxes.clear();
        const std::string file = ReadAll(folder / "homework.wav");
        if (row.kept != nullptr) {
            EXPECT_EQ(file, row.kept);
        } else {
            EXPECT_EQ(file.compare(0, 4, "RIFF"), 0);
        }
    }
}

// A typed extension is the kind written: a JPEG for ".jpg", a BMP for
// ".bmp"; a kind Tonescribe cannot write is refused with the kinds it can,
// never written as another; a name whose "extension" names no kind gets
// the filter's.
TEST_F(SaveShown, ATypedExtensionIsTheKindWritten) {
    RecordThenPause(300);
    struct Row {
        const char* name;
        const char* typed;
        const char* written;  // null: nothing
        const char* format;   // as Qt reads it back
    };
    const Row rows[] = {
        {"jpeg", "slide.jpg", "slide.jpg", "jpeg"},
        {"jpeg_long_name", "slide.JPEG", "slide.JPEG", "jpeg"},
        {"bitmap", "board.bmp", "board.bmp", "bmp"},
        {"a_number_is_no_kind", "lesson.3", "lesson.3.png", "png"},
        {"no_kind_known", "notes.v2", "notes.v2.png", "png"},
        {"gif_refused", "anim.gif", nullptr, nullptr},
        {"flac_refused", "tune.flac", nullptr, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Save(row.typed, 1);
        if (row.written == nullptr) {
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_NE(boxes[0].find("PNG, JPEG or BMP"), std::string::npos) << boxes[0];
            EXPECT_FALSE(std::filesystem::exists(folder / row.typed));
            EXPECT_FALSE(std::filesystem::exists(folder / (std::string(row.typed) + ".png")));
            boxes.clear();
            continue;
        }
        EXPECT_TRUE(boxes.empty()) << boxes.front();
        boxes.clear();
        const QString written = QString::fromStdString((folder / row.written).string());
        QFile file(written);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(QImageReader::imageFormat(&file).toStdString(), row.format);
        const QImage saved(written);
        ASSERT_FALSE(saved.isNull());
        EXPECT_EQ(saved.size(), doc->m_bmpBack.Image()->size());
    }
}

// A folder that cannot be written: a box naming the file, and nothing left
// in the folder; a dialog closed without a choice writes nothing either.
TEST_F(SaveShown, AFailedOrCancelledSaveLeavesNothing) {
    RecordTheTone(300);
    struct Row {
        const char* name;
        const char* file;
        bool readOnly;
    };
    const Row rows[] = {
        {"folder_gone", "gone/shot.png", false},
        {"read_only_folder", "shot.png", true},  // not for root, who writes anywhere
    };
    for (const Row& row : rows) {
        if (row.readOnly && geteuid() == 0) {
            continue;
        }
        SCOPED_TRACE(row.name);
        chmod(folder.c_str(), row.readOnly ? 0500 : 0700);
        Save(row.file, 1);
        chmod(folder.c_str(), 0700);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_NE(boxes[0].find((folder / row.file).string()), std::string::npos) << boxes[0];
        EXPECT_TRUE(std::filesystem::is_empty(folder));
        boxes.clear();
    }
    Save("", 1);  // cancelled
    EXPECT_TRUE(std::filesystem::is_empty(folder));
    EXPECT_TRUE(boxes.empty());
}

}  // namespace
