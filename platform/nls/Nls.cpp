#include "platform/nls/Nls.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QString>
#include <QTranslator>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <system_error>

namespace {

struct Chosen {
    QByteArray ownBytes;               // the checked catalogue, which `own` reads in place
    std::unique_ptr<QTranslator> own;  // Tonescribe's texts, when a catalogue was found
    std::unique_ptr<QTranslator> qt;   // Qt's own (dialog buttons), likewise
    std::string language;              // the catalogue's language; empty for English
    std::string decimal = ".";         // the language's decimal sign
};

Chosen& State() {
    static Chosen chosen;
    return chosen;
}

// The running program's own file.
QFileInfo ProgramFile() {
    return QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget());
}

// The bytes of `path` when it is a regular file of at most `most` bytes
// (checked before it is opened: a named pipe would block); none otherwise.
std::optional<QByteArray> ReadSmallFile(const QString& path, std::uintmax_t most) {
    std::error_code code;
    const std::filesystem::path file = path.toStdString();
    if (!std::filesystem::is_regular_file(file, code) ||
        std::filesystem::file_size(file, code) > most || code) {
        return std::nullopt;
    }
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    QByteArray bytes = in.read(static_cast<qint64>(most) + 1);
    if (static_cast<std::uintmax_t>(bytes.size()) > most) {
        return std::nullopt;
    }
    return bytes;
}

// The digests the build listed beside the catalogues: file name to SHA-256
// in hex. Empty when the list is missing or unreadable.
std::map<QString, QByteArray> ListedDigests(const QString& folder) {
    std::map<QString, QByteArray> digests;
    const std::optional<QByteArray> list =
        ReadSmallFile(folder + QStringLiteral("/catalogues.sha256"), 64 * 1024);
    if (!list) {
        return digests;
    }
    for (const QByteArray& line : list->split('\n')) {
        const int gap = line.indexOf("  ");
        if (gap == 64) {
            digests[QString::fromUtf8(line.mid(gap + 2))] = line.left(gap);
        }
    }
    return digests;
}

// The catalogue `name` (with ".qm") in `folder`, when its digest is the one
// listed; otherwise none, said once on stderr (a damaged installation
// starts in English and says why).
std::optional<QByteArray> CheckedCatalogue(const QString& folder, const QString& name,
                                           const std::map<QString, QByteArray>& digests) {
    const QString path = folder + QLatin1Char('/') + name;
    std::error_code code;
    if (!std::filesystem::exists(path.toStdString(), code)) {
        return std::nullopt;  // no catalogue of this name: not an error
    }
    // A catalogue is some 60 KB; ten times that is no catalogue of ours.
    const std::optional<QByteArray> bytes = ReadSmallFile(path, 1024 * 1024);
    const auto listed = digests.find(name);
    const char* why = nullptr;
    if (!bytes) {
        why = "it is not a file that can be read";
    } else if (listed == digests.end()) {
        why = "catalogues.sha256 beside it does not list it";
    } else if (QCryptographicHash::hash(*bytes, QCryptographicHash::Sha256).toHex() !=
               listed->second) {
        why = "its digest is not the one catalogues.sha256 lists";
    } else {
        return bytes;
    }
    // Once a file: the user's languages may name it more than once ("de-DE", "de").
    static std::set<QString> said;
    if (said.insert(path).second) {
        std::fprintf(stderr,
                     "%s: the catalogue '%s' is skipped, since %s: the texts are in English.\n",
                     ProgramFile().fileName().toUtf8().constData(), path.toUtf8().constData(), why);
    }
    return std::nullopt;
}

// The names a catalogue for `tag` may have, most particular first, as
// QTranslator::load tries them: "tonescribe_pt_BR.qm", "tonescribe_pt.qm".
QStringList CatalogueNames(QString tag) {
    QStringList names;
    while (!tag.isEmpty()) {
        names << QStringLiteral("tonescribe_") + tag + QStringLiteral(".qm");
        const int cut = tag.lastIndexOf(QLatin1Char('_'));
        tag = cut > 0 ? tag.left(cut) : QString();
    }
    return names;
}

}  // namespace

void Nls::Choose() {
    const QString program = ProgramFile().absolutePath();
    QString folder = program + QStringLiteral("/translations");
    if (!QFileInfo(folder).isDir()) {
        folder = program + QStringLiteral("/../share/tonescribe/translations");
    }
    Choose(QLocale::system().uiLanguages(), folder);
}

void Nls::Choose(const QStringList& languages, const QString& folder) {
    Chosen& s = State();
    for (QTranslator* translator : {s.own.get(), s.qt.get()}) {
        if (translator != nullptr && QCoreApplication::instance() != nullptr) {
            QCoreApplication::removeTranslator(translator);
        }
    }
    s = Chosen{};

    std::optional<std::map<QString, QByteArray>> digests;  // read when first needed
    for (QString tag : languages) {
        // "de_DE.UTF-8@euro" as LANG writes it, "de-DE" as Qt does.
        tag = tag.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
        tag.replace(QLatin1Char('-'), QLatin1Char('_'));
        // Qt lists "C" after a language it does not know ("tlh", "C", "nb"):
        // no choice of the user's, so the next language still counts.
        if (tag.isEmpty() || tag == QLatin1String("C") || tag == QLatin1String("POSIX")) {
            continue;
        }
        if (tag == QLatin1String("en") || tag.startsWith(QLatin1String("en_"))) {
            break;  // English, the source, before any other language the user reads
        }
        for (const QString& name : CatalogueNames(tag)) {
            if (!digests) {
                digests = ListedDigests(folder);
            }
            std::optional<QByteArray> bytes = CheckedCatalogue(folder, name, *digests);
            if (!bytes) {
                continue;
            }
            // Qt reads the checked bytes in place, never the file again.
            s.ownBytes = std::move(*bytes);
            auto own = std::make_unique<QTranslator>();
            if (own->load(reinterpret_cast<const uchar*>(s.ownBytes.constData()),
                          static_cast<int>(s.ownBytes.size()), folder)) {
                s.language = own->language().toStdString();
                s.own = std::move(own);
                break;
            }
            s.ownBytes.clear();
        }
        if (s.own != nullptr) {
            break;
        }
    }
    if (s.own == nullptr) {
        return;
    }
    const QString language = QString::fromStdString(s.language);
    s.decimal = QLocale(language).decimalPoint().toStdString();
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    auto qt = std::make_unique<QTranslator>();
    // Qt has no Bokmål catalogue; its Nynorsk one reads as well to a Bokmål
    // reader as any, and far better than English.
    if (qt->load(QStringLiteral("qtbase_") + language, qtFolder) ||
        (s.language == "nb" && qt->load(QStringLiteral("qtbase_nn"), qtFolder))) {
        s.qt = std::move(qt);
    }
    InstallIntoApplication();
}

void Nls::InstallIntoApplication() {
    Chosen& s = State();
    if (QCoreApplication::instance() == nullptr) {
        return;
    }
    if (s.qt != nullptr) {
        QCoreApplication::installTranslator(s.qt.get());
    }
    if (s.own != nullptr) {
        QCoreApplication::installTranslator(s.own.get());
    }
}

std::string Nls::Text(const char* context, const char* source, const char* disambiguation) {
    const Chosen& s = State();
    if (s.own != nullptr) {
        const QString text = s.own->translate(context, source, disambiguation);
        if (!text.isEmpty()) {
            return text.toStdString();
        }
    }
    return source;
}

std::string Nls::Fill(const std::string& text, std::initializer_list<std::string> values) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = i + 1 < text.size() ? text[i + 1] : '\0';
        if (text[i] == '%' && c >= '1' && c <= '9' &&
            static_cast<std::size_t>(c - '1') < values.size()) {
            out += values.begin()[c - '1'];
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string Nls::Number(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    std::string out = text;
    const std::string& sign = State().decimal;
    if (sign != ".") {
        if (const std::size_t at = out.find('.'); at != std::string::npos) {
            out.replace(at, 1, sign);
        }
    }
    return out;
}

std::string Nls::Language() {
    return State().language;
}
