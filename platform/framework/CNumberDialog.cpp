/*
 * Asks for one number: a hook answers first if set, otherwise a Qt input dialog does. Every value
 * passes the same clamp, and cancelling the dialog leaves the stored one untouched.
 */
#include "platform/framework/CNumberDialog.h"

#include <QGuiApplication>
#include <QInputDialog>
#include <algorithm>

#include "platform/framework/AfxMessageBox.h"
#include "platform/framework/CWnd.h"

namespace {
CNumberDialog::Hook g_hook;
}  // namespace

// Clamps against the parameters because m_value is initialised before m_lowest and m_highest; 12
// in 0 to 10 starts as 10.
CNumberDialog::CNumberDialog(const char* title, const char* prompt, double value, double lowest,
                             double highest, int decimals, CWnd* parent)
    : m_title(title != nullptr ? title : ""),
      m_prompt(prompt != nullptr ? prompt : ""),
      m_value(std::clamp(value, lowest, highest)),
      m_lowest(lowest),
      m_highest(highest),
      m_decimals(decimals),
      m_parent(parent) {}

void CNumberDialog::SetHook(Hook hook) {
    g_hook = std::move(hook);
}

void CNumberDialog::SetValue(double value) {
    m_value = std::clamp(value, m_lowest, m_highest);
}

int CNumberDialog::DoModal() {
    if (g_hook) {
        return g_hook(*this);
    }
    if (QGuiApplication::platformName() == "offscreen") {
        return IDCANCEL;
    }
    QWidget* parent = m_parent != nullptr ? m_parent->Widget() : nullptr;
    QInputDialog dialog(parent);
    dialog.setWindowTitle(QString::fromUtf8(m_title.GetString()));
    dialog.setLabelText(QString::fromUtf8(m_prompt.GetString()));
    dialog.setInputMode(QInputDialog::DoubleInput);
    dialog.setDoubleRange(m_lowest, m_highest);
    dialog.setDoubleDecimals(m_decimals);
    // Set after range and decimals, since the field clamps and rounds by those in force.
    dialog.setDoubleValue(m_value);
    if (dialog.exec() != QDialog::Accepted) {
        return IDCANCEL;
    }
    // With two decimals, an untouched 0.126 comes back as 0.13.
    SetValue(dialog.doubleValue());
    return IDOK;
}
