#include "platform/framework/CFileDialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QStandardPaths>
#include <QStringList>
#include <algorithm>

#include "platform/framework/AfxMessageBox.h"
#include "platform/framework/CWnd.h"
#include "platform/nls/Nls.h"

namespace {
CFileDialog::Hook g_hook;

// "Name (*.ext)|*.ext|...||" as the names the user reads, or as the
// extensions of the patterns ("png" of "*.png").
std::vector<std::string> Parts(const char* filter, bool names) {
    std::vector<std::string> out;
    const QStringList parts =
        QString::fromUtf8(filter != nullptr ? filter : "").split('|', Qt::SkipEmptyParts);
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        const QString pattern = parts[i + 1];
        const qsizetype dot = pattern.lastIndexOf('.');
        out.push_back(names ? parts[i].toStdString()
                            : (dot < 0 ? QString() : pattern.mid(dot + 1)).toStdString());
    }
    return out;
}

// The desktop's folder for these (XDG user directories, which Qt reads), if
// it exists; else the home folder. A dialog given a folder that does not
// exist would open in the current one, wherever the program was started.
CString Folder(QStandardPaths::StandardLocation where) {
    const QString folder = QStandardPaths::writableLocation(where);
    return (!folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QDir::homePath())
        .toStdString();
}
}  // namespace

CFileDialog::CFileDialog(BOOL open, const char* defaultExt, const char* fileName, DWORD /*flags*/,
                         const char* filter, CWnd* parent)
    : m_open(open != FALSE),
      m_defaultExt(defaultExt != nullptr ? defaultExt : ""),
      m_fileName(fileName != nullptr ? fileName : ""),
      m_parent(parent),
      m_names(Parts(filter, true)),
      m_extensions(Parts(filter, false)) {}

void CFileDialog::SetHook(Hook hook) {
    g_hook = std::move(hook);
}

int CFileDialog::DoModal() {
    if (g_hook) {
        return g_hook(*this);
    }
    QStringList filters;
    for (const std::string& name : m_names) {
        filters << QString::fromStdString(name);
    }
    QWidget* parent = m_parent != nullptr ? m_parent->Widget() : nullptr;
    QFileDialog dialog(parent, QString::fromStdString(m_open ? Nls::Text("CFileDialog", "Open")
                                                             : Nls::Text("CFileDialog", "Save")));
    dialog.setAcceptMode(m_open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(m_open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setNameFilters(filters);
    dialog.setDirectory(QString::fromUtf8(m_folder.GetString()));
    // A bare name gets the chosen filter's extension before the dialog asks
    // whether to replace a file: the question is about the file that will
    // be written, not about the name as typed.
    const auto suffixOf = [this](int index) {
        return index >= 1 && index <= static_cast<int>(m_extensions.size()) &&
                       !m_extensions[static_cast<std::size_t>(index - 1)].empty()
                   ? QString::fromStdString(m_extensions[static_cast<std::size_t>(index - 1)])
                   : QString::fromStdString(m_defaultExt.str());
    };
    if (m_filterIndex >= 1 && m_filterIndex <= filters.size()) {
        dialog.selectNameFilter(filters[m_filterIndex - 1]);
    }
    dialog.setDefaultSuffix(suffixOf(m_filterIndex));
    QObject::connect(
        &dialog, &QFileDialog::filterSelected,
        [&dialog, &filters, &suffixOf](const QString& chosen) {
            dialog.setDefaultSuffix(suffixOf(static_cast<int>(filters.indexOf(chosen)) + 1));
        });
    dialog.selectFile(QString::fromUtf8(m_fileName.GetString()));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return IDCANCEL;
    }
    m_path = dialog.selectedFiles().constFirst().toStdString();
    m_filterIndex = static_cast<int>(filters.indexOf(dialog.selectedNameFilter())) + 1;
    return IDOK;
}

CString AfxPicturesFolder() {
    return Folder(QStandardPaths::PicturesLocation);
}

CString AfxMusicFolder() {
    return Folder(QStandardPaths::MusicLocation);
}

BOOL AfxExtensionNamesAKind(const char* extension) {
    // "Lesson 3.2": a number after the dot is part of the name, whatever the
    // database says of "*.[1-9]" (manual pages).
    const QString text = QString::fromUtf8(extension != nullptr ? extension : "");
    if (std::none_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); })) {
        return FALSE;
    }
    static const QMimeDatabase kinds;
    return kinds.mimeTypesForFileName("x." + text).isEmpty() ? FALSE : TRUE;
}
