// CTonescribeDoc: keeping what was shown (the save command).
#include <cctype>
#include <ctime>
#include <filesystem>
#include <string>

#include "document/CTonescribeDoc.h"
#include "document/SavedFile.h"
#include "platform/base/Files.h"
#include "platform/base/LocalTime.h"
#include "platform/framework/AfxMessageBox.h"
#include "platform/framework/CFileDialog.h"
#include "platform/framework/CWinApp.h"
#include "platform/nls/Nls.h"

namespace {
constexpr int kSound = 2;
constexpr const char* kSection = "Save";
constexpr const char* kFolderEntry = "Folder";

// The extension of the path's last name, lower-case, without the dot; empty
// when there is none (a leading dot names a hidden file, not a kind).
std::string ExtensionOf(const std::string& path) {
    std::string extension = std::filesystem::path(path).extension().string();
    if (!extension.empty()) {
        extension.erase(0, 1);
    }
    for (char& c : extension) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return extension;
}

// tonescribe-YYYYMMDD-HHMMSS, local time.
std::string DefaultName() {
    const std::tm local = LocalTime::Of(std::time(nullptr));
    char name[64];
    std::strftime(name, sizeof name, "tonescribe-%Y%m%d-%H%M%S", &local);
    return name;
}
}  // namespace

// Long because a save is one conversation with the user, from the folder
// offered to the file written: the dialog, the kind its name asks for, the
// question before a file is replaced and each refusal's message follow one
// another and share the name being settled.
void CTonescribeDoc::OnSaveShown() {
    CWinApp* app = AfxGetApp();
    const CString remembered =
        app != nullptr ? app->GetProfileString(kSection, kFolderEntry, "") : CString();
    const std::string filter = Nls::Text("CTonescribeDoc", "Picture (PNG)") + " (*.png)|*.png|" +
                               Nls::Text("CTonescribeDoc", "Sound (WAV)") + " (*.wav)|*.wav||";
    CFileDialog dialog(FALSE, "png", (DefaultName() + ".png").c_str(), 0, filter.c_str(),
                       app != nullptr ? app->m_pMainWnd : nullptr);
    // The folder used last, while it is there.
    std::string unused;
    const bool there =
        !remembered.IsEmpty() && Files::KindOf(remembered.str(), unused) == Files::Kind::Folder;
    dialog.SetFolder(there ? remembered : AfxPicturesFolder());
    if (dialog.DoModal() != IDOK) {
        return;
    }
    const std::string chosen = dialog.GetPathName().str();
    std::string path = chosen;
    // A typed extension chooses the kind, written as it says (a JPEG for
    // ".jpg"); a name without one takes the filter's. A name promising a
    // kind Tonescribe does not write is refused, never written as another.
    std::string kind = ExtensionOf(path);
    const bool sound = kind == "wav";
    if (!sound && !CBitmap::CanEncode(kind.c_str())) {
        if (AfxExtensionNamesAKind(kind.c_str())) {
            AfxMessageBox(Nls::Fill(Nls::Text("CTonescribeDoc",
                                              "Could not save %1: Tonescribe saves "
                                              "pictures as PNG, JPEG or BMP and sounds "
                                              "as WAV."),
                                    {path})
                              .c_str());
            return;
        }
        kind = dialog.GetFilterIndex() == kSound ? "wav" : "png";
        path += "." + kind;
    }
    // The dialog asked about the name it returned; a name this added to is
    // asked about here, before anything is replaced.
    if (path != chosen && Files::Taken(path) &&
        AfxMessageBox(
            Nls::Fill(Nls::Text("CTonescribeDoc", "%1 already exists.\nDo you want to replace it?"),
                      {path.substr(path.rfind('/') + 1)})
                .c_str(),
            MB_YESNO | MB_ICONEXCLAMATION) != IDYES) {
        return;
    }
    const bool picture = kind != "wav";
    if (picture && m_bmpBack.Width() == 0) {
        AfxMessageBox(
            Nls::Text("CTonescribeDoc", "There is no picture to save yet: press Play first.")
                .c_str());
        return;
    }
    if (!picture && m_recentSound.Size() == 0) {
        AfxMessageBox(
            Nls::Text("CTonescribeDoc", "Nothing has been recorded yet: press Play first.")
                .c_str());
        return;
    }
    const std::vector<unsigned char> bytes =
        picture ? m_bmpBack.Encode(kind.c_str())
                : SavedFile::Wave(m_recentSound.Samples(), RecentSound::kRate);
    if (picture && bytes.empty()) {
        AfxMessageBox(
            Nls::Fill(Nls::Text("CTonescribeDoc",
                                "Could not save %1: the picture could not be made as %2."),
                      {path, kind})
                .c_str());
        return;
    }
    std::string error;
    if (!SavedFile::Write(path, bytes, error)) {
        AfxMessageBox(
            Nls::Fill(Nls::Text("CTonescribeDoc", "Could not save %1: %2"), {path, error}).c_str());
        return;
    }
    if (app != nullptr) {
        const std::size_t slash = path.rfind('/');
        if (slash != std::string::npos) {
            app->WriteProfileString(kSection, kFolderEntry, path.substr(0, slash).c_str());
        }
    }
}
