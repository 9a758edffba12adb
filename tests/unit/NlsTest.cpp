// The language layer: which catalogue the user's languages choose, English
// where none fits, and how texts are filled and numbers written in it.
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <string>

#include "platform/nls/Nls.h"

namespace {

const QString kCatalogues = QStringLiteral(TONESCRIBE_TRANSLATIONS);

class NlsTest : public ::testing::Test {
  protected:
    void TearDown() override { Nls::Choose({QStringLiteral("en")}, kCatalogues); }
};

// The first of the user's languages with a catalogue wins, as gettext does
// with LANGUAGE; English, C or POSIX before it keep every text English.
TEST_F(NlsTest, TheFirstLanguageWithACatalogueIsChosen) {
    struct Row {
        const char* name;
        QStringList languages;
        const char* language;  // Nls::Language() after
        const char* copy;      // the context menu's "Copy picture"
    };
    const Row rows[] = {
        {"german", {"de"}, "de", "Bild kopieren"},
        {"as_qt_lists_lang", {"de-DE", "de-Latn-DE", "de"}, "de", "Bild kopieren"},
        {"as_lang_writes_it", {"fr_FR.UTF-8@euro"}, "fr", "Copier l'image"},
        {"brazil", {"pt-BR"}, "pt_BR", "Copiar imagem"},
        {"portugal_has_none", {"pt-PT"}, "", "Copy picture"},
        {"bokmal", {"nb-NO"}, "nb", "Kopier bilde"},
        {"unknown_then_italian", {"xx", "it"}, "it", "Copia immagine"},
        {"as_qt_lists_an_unknown_one", {"tlh", "C", "nb", "nb-NO"}, "nb", "Kopier bilde"},
        {"english_first", {"en-GB", "de"}, "", "Copy picture"},
        {"c_locale", {"C"}, "", "Copy picture"},
        {"nothing", {}, "", "Copy picture"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Nls::Choose(row.languages, kCatalogues);
        EXPECT_EQ(Nls::Language(), row.language);
        EXPECT_EQ(Nls::Text("CTonescribeView", "Copy picture"), row.copy);
        // A text no catalogue has comes back as written.
        EXPECT_EQ(Nls::Text("CTonescribeView", "no such text"), "no such text");
    }
}

TEST_F(NlsTest, NumbersTakeTheLanguagesDecimalSign) {
    struct Row {
        const char* language;
        double value;
        int decimals;
        const char* text;
    };
    const Row rows[] = {
        {"en", 440.84, 1, "440.8"}, {"de", 440.84, 1, "440,8"},   {"fr", -3.01, 2, "-3,01"},
        {"nb", 2.5, 1, "2,5"},      {"pt_BR", 1000.0, 0, "1000"}, {"it", 0.05, 1, "0,1"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.language);
        Nls::Choose({QString::fromUtf8(row.language)}, kCatalogues);
        EXPECT_EQ(Nls::Number(row.value, row.decimals), row.text);
    }
}

// Values go where their markers stand, in any order a language needs, and a
// value is never read for markers itself (a file named "50%1.wav").
TEST(NlsFill, PutsEachValueAtItsMarker) {
    EXPECT_EQ(Nls::Fill("%1 already exists.", {"take.wav"}), "take.wav already exists.");
    EXPECT_EQ(Nls::Fill("%2 de %1", {"Tonescribe", "Fen\u00eatre"}), "Fen\u00eatre de Tonescribe");
    EXPECT_EQ(Nls::Fill("%1: %2", {"50%2.wav", "x"}), "50%2.wav: x");
    EXPECT_EQ(Nls::Fill("100% sure, %1", {"yes"}), "100% sure, yes");
    EXPECT_EQ(Nls::Fill("%1 and %2", {"one"}), "one and %2");
}

}  // namespace
