// CNumberDialog — a modal dialog that asks for one number (a level to
// calibrate to, a frequency): a line of explanation, a field holding the
// value to start from, OK and Cancel. The number is written and read as
// the user's language writes numbers (a decimal comma where it has one),
// with `decimals` places, and kept within lowest to highest.
//
// A test answers for the user through SetHook: the hook gets the dialog,
// may set the value, and returns IDOK or IDCANCEL. With no window system to
// ask on (the offscreen platform and no hook) the dialog is cancelled:
// nothing is done unasked. User-interface thread; the rules of any modal
// loop apply while it is up.
#pragma once

#include <functional>

#include "platform/base/AfxTypes.h"
#include "platform/base/CString.h"

class CWnd;

class CNumberDialog {
  public:
    using Hook = std::function<int(CNumberDialog& dialog)>;

    CNumberDialog(const char* title, const char* prompt, double value, double lowest,
                  double highest, int decimals, CWnd* parent = nullptr);

    // IDOK with Value() the number given, IDCANCEL otherwise.
    int DoModal();

    double Value() const { return m_value; }
    // For hooks: what the user typed (kept within the range).
    void SetValue(double value);
    const CString& Title() const { return m_title; }
    const CString& Prompt() const { return m_prompt; }
    double Lowest() const { return m_lowest; }
    double Highest() const { return m_highest; }

    static void SetHook(Hook hook);

  private:
    CString m_title;
    CString m_prompt;
    double m_value;
    double m_lowest;
    double m_highest;
    int m_decimals;
    CWnd* m_parent;
};
