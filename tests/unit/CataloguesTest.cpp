// The catalogues in translations/: complete, true to what each text holds
// (its values, its key, its lines), short enough where space is short, and
// up to date with the code (a text added without a translation fails here,
// not in a classroom).
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

const QString kSource = QStringLiteral(TONESCRIBE_SOURCE_DIR);
const char* const kLanguages[] = {"de", "es", "fr", "it", "nb", "pt_BR"};

struct Message {
    QString context;
    QString source;
    QString comment;
    QString translation;
    QString type;  // "unfinished", "vanished", "obsolete"; empty when done
};

std::vector<Message> Read(const QString& path) {
    std::vector<Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << path.toStdString();
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Message m;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) {
            if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
                messages.push_back(m);
            }
            continue;
        }
        const auto name = xml.name();
        if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            m = Message{context, {}, {}, {}, {}};
        } else if (name == QLatin1String("source")) {
            m.source = xml.readElementText();
        } else if (name == QLatin1String("comment")) {
            m.comment = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            m.type = xml.attributes().value(QLatin1String("type")).toString();
            m.translation = xml.readElementText();
        }
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return messages;
}

std::multiset<QString> Markers(const QString& text) {
    std::multiset<QString> found;
    static const QRegularExpression marker(QStringLiteral("%[1-9]"));
    for (auto it = marker.globalMatch(text); it.hasNext();) {
        found.insert(it.next().captured());
    }
    return found;
}

int Longest(const QString& text) {
    int longest = 0;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        longest = std::max(longest, static_cast<int>(line.size()));
    }
    return longest;
}

std::string Where(const Message& m) {
    return (m.context + QStringLiteral(": ") + m.source.left(70)).toStdString();
}

// Every text translated, and each translation keeps what the code and the
// reader rely on: its %1 markers, one & for a menu's key, the spaces and
// line breaks at its ends (", paused" is appended to a sentence), as many
// lines in a message box, and a terminal's width in --help.
TEST(Catalogues, EveryTextIsTranslatedAndKeepsItsShape) {
    for (const char* language : kLanguages) {
        SCOPED_TRACE(language);
        const std::vector<Message> messages =
            Read(kSource + QStringLiteral("/translations/tonescribe_%1.ts").arg(language));
        EXPECT_GT(messages.size(), 100u);
        for (const Message& m : messages) {
            SCOPED_TRACE(Where(m));
            EXPECT_TRUE(m.type.isEmpty()) << m.type.toStdString();
            ASSERT_FALSE(m.translation.isEmpty());
            EXPECT_EQ(Markers(m.translation), Markers(m.source)) << m.translation.toStdString();
            EXPECT_EQ(m.translation.count(QLatin1Char('&')), m.source.count(QLatin1Char('&')));
            EXPECT_EQ(m.translation.startsWith(QLatin1Char(' ')),
                      m.source.startsWith(QLatin1Char(' ')));
            EXPECT_EQ(m.translation.startsWith(QLatin1Char(',')),
                      m.source.startsWith(QLatin1Char(',')));
            EXPECT_EQ(m.translation.endsWith(QLatin1Char('\n')),
                      m.source.endsWith(QLatin1Char('\n')));
            if (m.source.size() < 300) {
                EXPECT_EQ(m.translation.count(QLatin1Char('\n')),
                          m.source.count(QLatin1Char('\n')));
            } else {
                // --help and its paragraphs, wrapped anew in each language:
                // the usage first, then a blank line, as UsageText cuts it.
                if (m.source.contains(QStringLiteral("\n\n"))) {
                    EXPECT_TRUE(m.translation.contains(QStringLiteral("\n\n")));
                }
                EXPECT_LE(Longest(m.translation), std::max(80, Longest(m.source)))
                    << "a line wider than the terminal";
            }
        }
    }
}

// Where room is short, a translation may be longer than the English, but not
// without end: the toolbar's tooltips and the menus' items stay readable at a
// glance, the tuner's and the spectrogram's words fit their places.
TEST(Catalogues, TextsInTightPlacesStayShort) {
    const std::set<QString> tight = {
        QStringLiteral("TonescribeResources"), QStringLiteral("CTonescribeView"),
        QStringLiteral("RecordFromMenu"),      QStringLiteral("TunerFrame"),
        QStringLiteral("SpectrogramFrame"),    QStringLiteral("FrameDrawing")};
    for (const char* language : kLanguages) {
        SCOPED_TRACE(language);
        for (const Message& m :
             Read(kSource + QStringLiteral("/translations/tonescribe_%1.ts").arg(language))) {
            if (tight.count(m.context) == 0 || m.source.size() > 60) {
                continue;
            }
            SCOPED_TRACE(Where(m));
            const auto english = static_cast<int>(m.source.trimmed().size());
            EXPECT_LE(static_cast<int>(m.translation.trimmed().size()),
                      std::max(2 * english, english + 12))
                << m.translation.toStdString();
        }
    }
}

// lupdate over the code finds exactly the texts each catalogue holds: none
// added to the code without a translation, none translated that the code no
// longer has.
TEST(Catalogues, AreUpToDateWithTheCode) {
    const QString lupdate = QStringLiteral("/usr/lib/qt6/bin/lupdate");
    ASSERT_TRUE(QFile::exists(lupdate)) << "qt6-l10n-tools is needed (install-deps.sh installs it)";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString fresh = dir.filePath(QStringLiteral("fresh.ts"));
    QProcess run;
    run.setWorkingDirectory(kSource);
    // As `make translations` runs it.
    run.start(lupdate,
              {QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"),
               QStringLiteral("-tr-function-alias"), QStringLiteral("translate+=Text"),
               QStringLiteral("app"), QStringLiteral("audio"), QStringLiteral("document"),
               QStringLiteral("display"), QStringLiteral("platform"), QStringLiteral("res"),
               QStringLiteral("tools"), QStringLiteral("view"), QStringLiteral("-ts"), fresh});
    ASSERT_TRUE(run.waitForFinished(60000));
    ASSERT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();
    using Key = std::tuple<QString, QString, QString>;
    std::set<Key> inCode;
    for (const Message& m : Read(fresh)) {
        inCode.emplace(m.context, m.source, m.comment);
    }
    ASSERT_GT(inCode.size(), 100u);
    for (const char* language : kLanguages) {
        SCOPED_TRACE(language);
        std::set<Key> inCatalogue;
        for (const Message& m :
             Read(kSource + QStringLiteral("/translations/tonescribe_%1.ts").arg(language))) {
            inCatalogue.emplace(m.context, m.source, m.comment);
        }
        for (const Key& k : inCode) {
            EXPECT_TRUE(inCatalogue.count(k) != 0)
                << "not in the catalogue (run make translations): " << std::get<0>(k).toStdString()
                << ": " << std::get<1>(k).left(70).toStdString();
        }
        for (const Key& k : inCatalogue) {
            EXPECT_TRUE(inCode.count(k) != 0)
                << "no longer in the code: " << std::get<0>(k).toStdString() << ": "
                << std::get<1>(k).left(70).toStdString();
        }
    }
}

}  // namespace
