/*
 * Answers a message request by the first means available: the installed hook, standard error when
 * there is no QApplication, or a modal Qt box over the main window. The hook comes first, so its
 * result is returned unchanged and no box appears.
 */
#include "platform/framework/AfxMessageBox.h"

#include <QApplication>
#include <QMessageBox>
#include <cstdio>

#include "platform/framework/CWinApp.h"
#include "platform/framework/CWnd.h"

namespace {
AfxMessageBoxHook& Hook() {
    // Built on first use, so a hook may be set even during static initialisation.
    static AfxMessageBoxHook hook;
    return hook;
}
}  // namespace

void AfxSetMessageBoxHook(AfxMessageBoxHook hook) {
    Hook() = std::move(hook);
}

int AfxMessageBox(const char* text, UINT type, UINT /*helpId*/) {
    const CString message(text);
    if (Hook()) {
        return Hook()(message, type);
    }
    CWinApp* app = AfxGetApp();
    const QString caption = QString::fromUtf8(app != nullptr ? app->m_pszAppName.GetString() : "");
    // The low four bits choose the buttons and the next four the icon: 0x34 is a Yes/No question
    // with a warning icon.
    const bool question = (type & 0xF) == MB_YESNO;
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) {
        std::fprintf(stderr, "%s: %s\n", caption.toUtf8().constData(), message.GetString());
        return question ? IDNO : IDOK;
    }
    QWidget* parent = nullptr;
    if (app != nullptr && app->m_pMainWnd != nullptr) {
        parent = app->m_pMainWnd->Widget();
    }
    QMessageBox box(
        (type & 0xF0) == MB_ICONEXCLAMATION ? QMessageBox::Warning : QMessageBox::NoIcon, caption,
        QString::fromUtf8(message.GetString()),
        question ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, parent);
    if (question) {
        box.setDefaultButton(QMessageBox::No);
        // Makes Escape or closing the window count as No.
        box.setEscapeButton(QMessageBox::No);
        return box.exec() == QMessageBox::Yes ? IDYES : IDNO;
    }
    box.exec();
    return IDOK;
}
