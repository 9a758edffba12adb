// Nls — the language the user reads: Tonescribe's own catalogue for the
// first of the user's languages that has one (LANGUAGE, then LC_ALL,
// LC_MESSAGES, LANG, as Qt reads them), Qt's own catalogue for its dialogs'
// buttons, and the way that language writes a decimal number. English is the
// source: with an English, unknown or C locale every text is returned as
// written in the code, byte for byte.
//
// Texts are marked for lupdate as QCoreApplication::translate calls are
// (`Nls::Text` is registered with it as an alias of translate), or in tables
// with QT_TRANSLATE_NOOP and passed through Text at the point of use. A text
// with values in it names them %1, %2, ... and is filled by Fill, never by a
// printf format taken from a catalogue.
//
// Choose runs once on the user-interface thread before any text is read,
// and may run before the QApplication exists (the command line answers
// --help in the user's language). Text, Fill, Number and Language may then
// be called from any thread; Choose again (tests) only while nothing else
// reads.
#pragma once

#include <QStringList>
#include <QtGlobal>
#include <initializer_list>
#include <string>

class Nls {
  public:
    // The user's languages, from the environment; the catalogues from the
    // folder beside the program (the build tree) or ../share/tonescribe/
    // translations from it (an installation).
    static void Choose();
    // `languages` in order of preference ("de-DE", "fr", "pt_BR"); the
    // catalogues from `folder`. An English entry, or none that has a
    // catalogue, leaves every text in English.
    static void Choose(const QStringList& languages, const QString& folder);
    // Installs the chosen language's catalogues into the running
    // QCoreApplication, for Qt's own texts (a message box's buttons, the file
    // dialog). Call once the application object exists.
    static void InstallIntoApplication();

    // The text in the chosen language; `source` (UTF-8) where the catalogue
    // has none. `disambiguation` tells apart one English text meaning two
    // things ("B" the note, "B" a button).
    static std::string Text(const char* context, const char* source,
                            const char* disambiguation = nullptr);
    // `text` with %1, %2, ... replaced by `values` in order (QString::arg's
    // rules: the lowest-numbered marker first).
    static std::string Fill(const std::string& text, std::initializer_list<std::string> values);
    // `value` with `decimals` digits after the chosen language's decimal
    // sign: "440.8" in English, "440,8" in German.
    static std::string Number(double value, int decimals);

    // The chosen catalogue's language ("de", "pt_BR"); empty for English.
    static std::string Language();
};
