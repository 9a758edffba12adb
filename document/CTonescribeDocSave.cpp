// CTonescribeDoc: keeping what was shown (the save command).
#include <ctime>
#include <string>

#include "document/CTonescribeDoc.h"
#include "document/SavedFile.h"
#include "platform/framework/AfxMessageBox.h"
#include "platform/framework/CFileDialog.h"
#include "platform/framework/CWinApp.h"

namespace {
constexpr const char* kFilter = "Picture (PNG) (*.png)|*.png|Sound (WAV) (*.wav)|*.wav||";
constexpr int kPicture = 1;
constexpr int kSound = 2;
constexpr const char* kSection = "Save";
constexpr const char* kFolderEntry = "Folder";

bool EndsWith(const std::string& text, const char* end) {
    const std::string tail(end);
    if (text.size() < tail.size()) {
        return false;
    }
    for (std::size_t i = 0; i < tail.size(); ++i) {
        const char c = text[text.size() - tail.size() + i];
        if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) != tail[i]) {
            return false;
        }
    }
    return true;
}

// tonescribe-YYYYMMDD-HHMMSS, local time.
std::string DefaultName() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char name[64];
    std::strftime(name, sizeof name, "tonescribe-%Y%m%d-%H%M%S", &local);
    return name;
}
}  // namespace

void CTonescribeDoc::OnSaveShown() {
    CWinApp* app = AfxGetApp();
    const CString remembered =
        app != nullptr ? app->GetProfileString(kSection, kFolderEntry, "") : CString();
    CFileDialog dialog(FALSE, "png", (DefaultName() + ".png").c_str(), 0, kFilter,
                       app != nullptr ? app->m_pMainWnd : nullptr);
    dialog.SetFolder(remembered.IsEmpty() ? AfxPicturesFolder() : remembered);
    if (dialog.DoModal() != IDOK) {
        return;
    }
    std::string path = dialog.GetPathName().str();
    // A typed extension chooses the kind; otherwise the filter does, and
    // gives the name its extension.
    int kind = dialog.GetFilterIndex() == kSound ? kSound : kPicture;
    if (EndsWith(path, ".png")) {
        kind = kPicture;
    } else if (EndsWith(path, ".wav")) {
        kind = kSound;
    } else {
        path += kind == kSound ? ".wav" : ".png";
    }
    const std::vector<unsigned char> bytes =
        kind == kSound ? SavedFile::Wave(m_recentSound.Samples(), RecentSound::kRate)
                       : m_bmpBack.EncodePng();
    if (kind == kPicture && bytes.empty()) {
        AfxMessageBox("There is no picture to save yet: press Play first.");
        return;
    }
    if (kind == kSound && m_recentSound.Size() == 0) {
        AfxMessageBox("Nothing has been recorded yet: press Play first.");
        return;
    }
    std::string error;
    if (!SavedFile::Write(path, bytes, error)) {
        AfxMessageBox(("Could not save " + path + ": " + error).c_str());
        return;
    }
    if (app != nullptr) {
        const std::size_t slash = path.rfind('/');
        if (slash != std::string::npos) {
            app->WriteProfileString(kSection, kFolderEntry, path.substr(0, slash).c_str());
        }
    }
}
