#include "platform/framework/CFileDialog.h"

#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>
#include <QStringList>

#include "platform/framework/AfxMessageBox.h"
#include "platform/framework/CWnd.h"

namespace {
CFileDialog::Hook g_hook;

// "Name (*.ext)|*.ext|...||" as the names the user reads.
std::vector<std::string> Names(const char* filter) {
    std::vector<std::string> names;
    const QStringList parts =
        QString::fromUtf8(filter != nullptr ? filter : "").split('|', Qt::SkipEmptyParts);
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        names.push_back(parts[i].toStdString());
    }
    return names;
}

CString Folder(QStandardPaths::StandardLocation where) {
    const QString folder = QStandardPaths::writableLocation(where);
    return (folder.isEmpty() ? QDir::homePath() : folder).toStdString();
}
}  // namespace

CFileDialog::CFileDialog(BOOL open, const char* /*defaultExt*/, const char* fileName,
                         DWORD /*flags*/, const char* filter, CWnd* parent)
    : m_open(open != FALSE),
      m_fileName(fileName != nullptr ? fileName : ""),
      m_parent(parent),
      m_names(Names(filter)) {}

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
    QString chosen =
        m_filterIndex >= 1 && m_filterIndex <= filters.size() ? filters[m_filterIndex - 1] : "";
    QWidget* parent = m_parent != nullptr ? m_parent->Widget() : nullptr;
    const QString start = QDir(QString::fromUtf8(m_folder.GetString()))
                              .filePath(QString::fromUtf8(m_fileName.GetString()));
    const QString filter = filters.join(";;");
    const QString path = m_open
                             ? QFileDialog::getOpenFileName(parent, "Open", start, filter, &chosen)
                             : QFileDialog::getSaveFileName(parent, "Save", start, filter, &chosen);
    if (path.isEmpty()) {
        return IDCANCEL;
    }
    m_path = path.toStdString();
    m_filterIndex = static_cast<int>(filters.indexOf(chosen)) + 1;
    return IDOK;
}

CString AfxPicturesFolder() {
    return Folder(QStandardPaths::PicturesLocation);
}

CString AfxMusicFolder() {
    return Folder(QStandardPaths::MusicLocation);
}
