// The window in a pupil's language: the menu, the toolbar's tooltips, the
// caption, the context menu and what the screen reader hears, with the note
// named as the language's schools name it and numbers written as it writes
// them; --notes for a teacher who wants another naming.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QMenu>
#include <QRegularExpression>
#include <string>

#include "ApplicationFixture.h"
#include "display/DisplayRegistry.h"
#include "platform/nls/Nls.h"

namespace {

struct Language {
    const char* name;
    const char* menu;         // the menu bar's one menu
    const char* exit;         // its last item
    const char* playTip;      // Play / Pause on the toolbar
    const char* tuner;        // the caption on the tuner
    const char* copyPicture;  // the context menu's second item
    const char* recordFrom;   // the title of its inputs
    const char* description;  // the tuner's description of the 230 Hz tone, as a pattern
};

void PrintTo(const Language& language, std::ostream* out) {
    *out << language.name;
}

const Language kLanguages[] = {
    {"en", "&Display", "E&xit", "Play / Pause", "Tuner - Tonescribe", "Copy picture", "Record from",
     "^A#3, 2[0-9] cents flat, 2(29|30)\\.[0-9] Hz$"},
    {"de", "&Anzeige", "&Beenden", "Start / Pause", "Stimmger\u00e4t - Tonescribe", "Bild kopieren",
     "Aufnehmen von", "^B3, 2[0-9] Cent zu tief, 2(29|30),[0-9] Hz$"},
    {"fr", "&Affichage", "&Quitter", "D\u00e9marrer / Pause", "Accordeur - Tonescribe",
     "Copier l'image", "Enregistrer depuis", "^La#2, 2[0-9] cents trop bas, 2(29|30),[0-9] Hz$"},
    {"es", "&Visualizaci\u00f3n", "&Salir", "Iniciar / Pausa", "Afinador - Tonescribe",
     "Copiar imagen", "Grabar desde", "^La#2, 2[0-9] cents bajo, 2(29|30),[0-9] Hz$"},
    {"pt_BR", "&Exibir", "&Sair", "Iniciar / Pausar", "Afinador - Tonescribe", "Copiar imagem",
     "Gravar de", "^L\u00e1#2, 2[0-9] cents abaixo, 2(29|30),[0-9] Hz$"},
    {"nb", "&Visning", "&Avslutt", "Start / Pause", "Stemmeapparat - Tonescribe", "Kopier bilde",
     "Ta opp fra", "^B3, 2[0-9] cent for lavt, 2(29|30),[0-9] Hz$"},
    {"it", "&Visualizza", "&Esci", "Avvia / Pausa", "Accordatore - Tonescribe", "Copia immagine",
     "Registra da", "^La#2, 2[0-9] cent calante, 2(29|30),[0-9] Hz$"},
};

// The application started in a language, as LANGUAGE=<name> chooses it.
class InLanguage : public Application, public ::testing::WithParamInterface<Language> {
  protected:
    void SetUp() override {
        Nls::Choose({QString::fromUtf8(GetParam().name)}, QStringLiteral(TONESCRIBE_TRANSLATIONS));
        Application::SetUp();
    }
    void TearDown() override {
        Application::TearDown();
        theApp.m_strNotesOption = "";
        Nls::Choose({QStringLiteral("en")}, QStringLiteral(TONESCRIBE_TRANSLATIONS));
        RegisterTonescribeResources();  // English again, for the tests after
        theApp.WriteProfileString("Display", "Notes", "");
    }

    // The tone on at 230 Hz (A#3, 23 cents flat), recording, on the tuner:
    // what the screen reader hears once it matches `pattern`, or after 3 s.
    std::string TunerDescription(const char* pattern) {
        QAccessibleInterface* display = QAccessible::queryAccessibleInterface(view->Widget());
        EXPECT_NE(display, nullptr);
        doc->ChooseDisplay(display::DisplayRegistry::ModeOf("tuner"));
        Key(Qt::Key_Right);
        Button(ID_PLAY_PAUSE)->trigger();
        const QRegularExpression wanted(QString::fromUtf8(pattern));
        RunUntil([&] { return wanted.match(display->text(QAccessible::Description)).hasMatch(); },
                 3000);
        return display->text(QAccessible::Description).toStdString();
    }
};

TEST_P(InLanguage, TheWindowAndWhatItSaysAreInTheLanguage) {
    const Language& l = GetParam();
    const std::vector<QMenu*> menus = frame->Menus();
    ASSERT_EQ(menus.size(), 1u);
    EXPECT_EQ(menus[0]->title().toStdString(), l.menu);
    EXPECT_EQ(menus[0]->actions().back()->text().toStdString(), l.exit);
    EXPECT_EQ(Button(ID_PLAY_PAUSE)->toolTip().toStdString(), l.playTip);

    const std::string said = TunerDescription(l.description);
    EXPECT_EQ(frame->GetWindowText().str(), l.tuner);
    EXPECT_TRUE(QRegularExpression(QString::fromUtf8(l.description))
                    .match(QString::fromStdString(said))
                    .hasMatch())
        << said;

    QMenu* menu = OpenContextMenu(40);
    ASSERT_NE(menu, nullptr);
    QStringList texts;
    for (QAction* a : menu->actions()) {
        texts << a->text();
    }
    menu->close();
    EXPECT_EQ(texts.value(1).toStdString(), l.copyPicture);
    EXPECT_TRUE(texts.contains(QString::fromUtf8(l.recordFrom))) << texts.join('|').toStdString();
    EXPECT_TRUE(boxes.empty());
}

INSTANTIATE_TEST_SUITE_P(Languages, InLanguage, ::testing::ValuesIn(kLanguages),
                         [](const auto& info) { return std::string(info.param.name); });

class NotesOption : public InLanguage {};

// A teacher's --notes wins over the language's naming and is kept for the
// next start; "language" gives the language's own back.
TEST_P(NotesOption, ChoosesTheNamingAndIsKept) {
    EXPECT_EQ(CTonescribeDoc::NoteNaming(), analysis::NoteNaming::kGerman);
    struct Row {
        const char* option;  // empty: none given at this start
        analysis::NoteNaming naming;
    };
    const Row rows[] = {
        {"solfege", analysis::NoteNaming::kSolfegeFrench},
        {"", analysis::NoteNaming::kSolfegeFrench},
        {"letters", analysis::NoteNaming::kLetters},
        {"language", analysis::NoteNaming::kGerman},
        {"", analysis::NoteNaming::kGerman},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.option);
        Application::TearDown();
        theApp.m_strNotesOption = row.option;
        Application::SetUp();
        EXPECT_EQ(CTonescribeDoc::NoteNaming(), row.naming);
    }
    theApp.m_strNotesOption = "solfege";
    Application::TearDown();
    Application::SetUp();
    const std::string said = TunerDescription("^La#2, ");
    EXPECT_EQ(said.rfind("La#2, ", 0), 0u) << said;
}

INSTANTIATE_TEST_SUITE_P(German, NotesOption, ::testing::Values(kLanguages[1]),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
