// CMenu — a pop-up menu, built item by item and shown at a point of the
// screen (a right-click menu).
//
// TrackPopupMenu shows the menu and returns at once, without a nested loop,
// so that frames keep being drawn while it is open (as with the menu bar).
// The item the user chooses is delivered later to the owner window as its
// command (WM_COMMAND, through the application's pre-translation, like a
// menu-bar command); nothing is delivered when the menu is dismissed or the
// owner has gone. When the menu closes, the keyboard focus returns to the
// owner. Once shown, the menu belongs to the framework, which deletes it
// when it closes; the CMenu object may go at once. User-interface thread only.
#pragma once

#include "platform/base/AfxTypes.h"

class CWnd;
class QActionGroup;
class QMenu;

class CMenu {
  public:
    CMenu();
    ~CMenu();
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;

    BOOL CreatePopupMenu();
    // MF_STRING (with MF_CHECKED, MF_GRAYED) for a command item, or
    // MF_SEPARATOR (id and text unused). Items with MFT_RADIOCHECK in a row
    // are one group of choices (a separator ends it): each shows as a radio
    // item, checked or not, and a screen reader hears which is chosen.
    BOOL AppendMenu(UINT flags, UINT_PTR id = 0, const char* text = nullptr);
    // `popup`'s items as a submenu named `text`; this menu takes them (and
    // `popup` is empty after). A command chosen in it is delivered as the
    // menu's own.
    BOOL AppendPopup(CMenu& popup, const char* text);
    int GetMenuItemCount() const;
    // Shows the menu with its top-left corner at screen point (x, y).
    BOOL TrackPopupMenu(UINT flags, int x, int y, CWnd* owner);

  private:
    QMenu* m_menu = nullptr;
    QActionGroup* m_group = nullptr;  // the radio items' group being built; the menu owns it
};
