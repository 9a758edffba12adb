// CToolBar — a row of command buttons with pictures and tooltips, dockable on
// any side of its frame and floatable.
//
// LoadToolBar(id) takes resource `id`: the button size, the command of each
// button (0 for a separator) and an image strip with one picture per button,
// side by side in button order; light grey (0xC0C0C0) in the pictures is the
// button face and shows through. A button's tooltip is the text after the line
// feed of the string with the button's command number. A click sends
// WM_COMMAND to the frame through the application's message path; check marks
// (pressed buttons) follow the update handlers at idle time. User-interface
// thread only.
#pragma once

#include <vector>

#include "platform/framework/CWnd.h"

class CFrameWnd;
class QAction;
class QToolBar;

inline constexpr DWORD TBSTYLE_FLAT = 0x0800;
inline constexpr DWORD CBRS_TOP = 0x2000 | 0x0800;  // aligned to the top, border at the bottom
inline constexpr DWORD CBRS_GRIPPER = 0x00400000;
inline constexpr DWORD CBRS_TOOLTIPS = 0x0010;
inline constexpr DWORD CBRS_FLYBY = 0x0020;
inline constexpr DWORD CBRS_SIZE_DYNAMIC = 0x0004;

class CToolBar : public CWnd {
    DECLARE_DYNAMIC(CToolBar)

  public:
    CToolBar();
    ~CToolBar() override;

    BOOL CreateEx(CWnd* parent, DWORD ctrlStyle = TBSTYLE_FLAT,
                  DWORD style = WS_CHILD | WS_VISIBLE | CBRS_TOP, CRect borders = CRect(0, 0, 0, 0),
                  UINT id = AFX_IDW_TOOLBAR);
    BOOL LoadToolBar(UINT id);
    // Sides it may be docked on (CBRS_ALIGN_* bits); floating is always allowed.
    void EnableDocking(DWORD dockStyle);

    // Runs each button's update handler along `route`.
    void UpdateButtons(CCmdTarget* route);

    QToolBar* Bar() const;
    // The button actions in order, separators excluded (tests).
    const std::vector<QAction*>& Buttons() const { return m_buttons; }
    DWORD GetBarStyle() const { return m_dwStyle; }

  private:
    CFrameWnd* m_pFrame = nullptr;
    std::vector<QAction*> m_buttons;
    DWORD m_dwStyle = 0;
};
