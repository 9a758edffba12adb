#include "platform/nls/Nls.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QString>
#include <QTranslator>
#include <cstdio>
#include <memory>

namespace {

struct Chosen {
    std::unique_ptr<QTranslator> own;  // Tonescribe's texts, when a catalogue was found
    std::unique_ptr<QTranslator> qt;   // Qt's own (dialog buttons), likewise
    std::string language;              // the catalogue's language; empty for English
    std::string decimal = ".";         // the language's decimal sign
};

Chosen& State() {
    static Chosen chosen;
    return chosen;
}

QString ProgramFolder() {
    return QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget()).absolutePath();
}

}  // namespace

void Nls::Choose() {
    const QString program = ProgramFolder();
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
        auto own = std::make_unique<QTranslator>();
        if (own->load(QStringLiteral("tonescribe_") + tag, folder)) {
            s.language = own->language().toStdString();
            s.own = std::move(own);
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
