/*
 * Fills the application's one ResourceTable with the texts, menu, toolbar, keys, icon and version
 * record that would otherwise come from a resource script. The commands' names and the menu go
 * through Nls::Text as they are registered, so the language has to be chosen before the call. The
 * framework's texts come from a constant table and stay in English. Menu, toolbar and accelerators
 * are tied together only by command numbers, so a changed number has to match in each of them.
 */
#include "res/TonescribeResources.h"

#include <string>

#include "platform/framework/ResourceTable.h"
#include "platform/nls/Nls.h"
#include "res/Resource.h"

namespace {
#include "res/icon.xpm"
#include "res/toolbar.xpm"

// The framework's own texts: nothing here shows them (there is no status bar),
// but the table carries them as every application of the framework does.
struct Text {
    unsigned id;
    const char* text;
};
// Where a text has a newline, the longer description stands before it and the short name after it.
constexpr Text kFrameworkTexts[] = {
    {57345, "Ready"},
    {57600, "Start a new document\nNew"},
    {57601, "Open a document\nOpen"},
    {57602, "Close the document\nClose"},
    {57603, "Save the document\nSave"},
    {57604, "Save the document under another name\nSave As"},
    {57632, "Remove the selection\nDelete"},
    {57633, "Remove everything\nDelete All"},
    {57634, "Copy the selection to the clipboard\nCopy"},
    {57635, "Move the selection to the clipboard\nCut"},
    {57636, "Find a text\nFind"},
    {57637, "Insert the clipboard's contents\nPaste"},
    {57640, "Repeat the last action\nRepeat"},
    {57641, "Replace a text\nReplace"},
    {57642, "Select everything\nSelect All"},
    {57643, "Undo the last action\nUndo"},
    {57644, "Redo the last undone action\nRedo"},
    {57653, "Show information about the program\nAbout"},
    {57664, "Show the program's version\nAbout"},
    {57665, "Quit the program\nExit"},
    {57680, "Go to the next pane\nNext Pane"},
    {57681, "Go back to the previous pane\nPrevious Pane"},
    {59392, "Show or hide the toolbar\nToolbar"},
    {59136, "EXT"},
    {59137, "CAP"},
    {59138, "NUM"},
    {59139, "SCRL"},
    {59140, "OVR"},
    {59141, "REC"},
};

}  // namespace

// The string, menu, toolbar, accelerators and icon share the number IDR_MAINFRAME without
// clashing, as each kind is added by its own call.
void RegisterTonescribeResources() {
    ResourceTable& r = ResourceTable::Instance();

    // Seven fields split by newlines, read by position as in an MFC document string. The second,
    // fourth and fifth are empty, and their newlines must stay or the later fields would shift.
    r.AddString(IDR_MAINFRAME,
                "Tonescribe\n\nTonescribe\n\n\nTonescribe.Document\nTonescribe.Document");
    // The leading newline leaves the description empty and puts the name in the second part, where
    // the framework's texts have their short names.
    r.AddString(ID_PLAY_PAUSE, ("\n" + Nls::Text("TonescribeResources", "Play / Pause")).c_str());
    r.AddString(ID_OSCILLOSCOPE, ("\n" + Nls::Text("TonescribeResources", "Oscilloscope")).c_str());
    r.AddString(ID_FOURIER_TRANSFORM,
                ("\n" + Nls::Text("TonescribeResources", "Fourier Transform")).c_str());
    r.AddString(ID_SHOW_LABELS, ("\n" + Nls::Text("TonescribeResources", "Show Labels")).c_str());
    r.AddString(ID_SIGNAL_GENERATOR,
                ("\n" + Nls::Text("TonescribeResources", "Signal Generator")).c_str());
    r.AddString(AFX_IDS_APP_TITLE, "Tonescribe");
    for (const Text& t : kFrameworkTexts) {
        r.AddString(t.id, t.text);
    }
    // Sixteen numbers share one text, the last one included. They fall in the gap of
    // kFrameworkTexts between 57604 and 57632, so no entry is registered twice.
    for (unsigned id = 57616; id <= 57631; ++id) {
        r.AddString(id, "Open this document");
    }

    // Each entry is a text, a command and its children; the top one has command 0 because it only
    // opens the list. An ampersand marks the letter that picks the item from the keyboard, as D in
    // Display.
    r.AddMenu(
        IDR_MAINFRAME,
        {{Nls::Text("TonescribeResources", "&Display"),
          0,
          //: The spaces line up the two brackets of the menu's first two items.
          {{Nls::Text("TonescribeResources", "Oscilloscope                  (amplitude vs time)"),
            ID_OSCILLOSCOPE,
            {}},
           {Nls::Text("TonescribeResources", "Fourier Transform       (amplitude vs frequency)"),
            ID_FOURIER_TRANSFORM,
            {}},
           {"", 0, {}},
           {Nls::Text("TonescribeResources", "Show Labels"), ID_SHOW_LABELS, {}},
           {Nls::Text("TonescribeResources", "Signal Generator"), ID_SIGNAL_GENERATOR, {}},
           {"", 0, {}},
           {Nls::Text("TonescribeResources", "E&xit"), ID_APP_EXIT, {}}}}});

    // The five commands are the ones given newline-led strings above, with zeros between them.
    // Play / Pause is here but in neither the menu nor the accelerators.
    r.AddToolBar(IDR_MAINFRAME,
                 ToolBarResource{24,
                                 24,
                                 {ID_PLAY_PAUSE, 0, ID_OSCILLOSCOPE, 0, ID_FOURIER_TRANSFORM, 0,
                                  ID_SHOW_LABELS, 0, ID_SIGNAL_GENERATOR},
                                 toolbar_xpm});

    // With FVIRTKEY the key is a virtual-key code, not a character. Letters must be capitals: 'N'
    // is the N key, while 'n' has the value of VK_DECIMAL.
    constexpr BYTE kCtrl = FVIRTKEY | FCONTROL;
    constexpr BYTE kShift = FVIRTKEY | FSHIFT;
    // Undo, cut, copy and paste have two combinations each, the letter with Ctrl and an older one
    // with Backspace, Delete or Insert.
    r.AddAccelerators(IDR_MAINFRAME, {{kCtrl, 'N', ID_FILE_NEW},
                                      {kCtrl, 'O', ID_FILE_OPEN},
                                      {kCtrl, 'S', ID_FILE_SAVE},
                                      {kCtrl, 'Z', ID_EDIT_UNDO},
                                      {kCtrl, 'X', ID_EDIT_CUT},
                                      {kCtrl, 'C', ID_EDIT_COPY},
                                      {kCtrl, 'V', ID_EDIT_PASTE},
                                      {FVIRTKEY | FALT, VK_BACK, ID_EDIT_UNDO},
                                      {kShift, VK_DELETE, ID_EDIT_CUT},
                                      {kCtrl, VK_INSERT, ID_EDIT_COPY},
                                      {kShift, VK_INSERT, ID_EDIT_PASTE},
                                      {FVIRTKEY, VK_F6, ID_NEXT_PANE},
                                      {kShift, VK_F6, ID_PREV_PANE}});

    // An XPM picture is C source, so the include above compiles the icon in and no image file is
    // read at run time.
    r.AddIcon(IDR_MAINFRAME, icon_xpm);

    // The version stands here four times, twice by position and twice as named values; change them
    // together.
    r.SetVersion(VersionResource{
        "1.0.0.1",
        "1.0.0.1",
        {{"ProductName", "Tonescribe"},
         {"FileDescription", "Classroom oscilloscope, spectrum analyser and tone generator"},
         {"CompanyName", "Tonescribe developers"},
         {"LegalCopyright", "Free for every classroom"},
         {"InternalName", "Tonescribe.exe"},
         {"OriginalFilename", "Tonescribe.exe"},
         {"FileVersion", "1.0.0.1"},
         {"ProductVersion", "1.0.0.1"}}});
}
