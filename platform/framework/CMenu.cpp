#include "platform/framework/CMenu.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QPoint>
#include <QPointer>
#include <functional>

#include "platform/framework/CWnd.h"
#include "platform/framework/MenuItemAccessible.h"
#include "platform/framework/Widgets.h"

CMenu::CMenu() = default;

CMenu::~CMenu() {
    delete m_menu;  // null once shown: the framework has it then
}

BOOL CMenu::CreatePopupMenu() {
    if (m_menu != nullptr) {
        return FALSE;
    }
    m_menu = new QMenu();
    return TRUE;
}

BOOL CMenu::AppendMenu(UINT flags, UINT_PTR id, const char* text) {
    if (m_menu == nullptr) {
        return FALSE;
    }
    if ((flags & MF_SEPARATOR) != 0) {
        m_menu->addSeparator();
        m_group = nullptr;
        return TRUE;
    }
    QAction* action = m_menu->addAction(QString::fromUtf8(text != nullptr ? text : ""));
    MenuItemAccessible::SetSpokenName(action);
    action->setProperty(kCommandProperty, static_cast<UINT>(id));
    action->setEnabled((flags & MF_GRAYED) == 0);
    if ((flags & MFT_RADIOCHECK) != 0) {
        if (m_group == nullptr) {
            m_group = new QActionGroup(m_menu);
            m_group->setExclusive(true);
        }
        action->setCheckable(true);
        action->setActionGroup(m_group);
        action->setChecked((flags & MF_CHECKED) != 0);
    } else {
        m_group = nullptr;
        if ((flags & MF_CHECKED) != 0) {
            action->setCheckable(true);
            action->setChecked(true);
        }
    }
    return TRUE;
}

BOOL CMenu::AppendPopup(CMenu& popup, const char* text) {
    if (m_menu == nullptr || popup.m_menu == nullptr || &popup == this) {
        return FALSE;
    }
    QMenu* sub = popup.m_menu;
    popup.m_menu = nullptr;
    popup.m_group = nullptr;
    sub->setTitle(QString::fromUtf8(text != nullptr ? text : ""));
    sub->setParent(m_menu, sub->windowFlags());
    MenuItemAccessible::SetSpokenName(m_menu->addMenu(sub));
    m_group = nullptr;
    return TRUE;
}

int CMenu::GetMenuItemCount() const {
    return m_menu != nullptr ? static_cast<int>(m_menu->actions().size()) : -1;
}

BOOL CMenu::TrackPopupMenu(UINT /*flags*/, int x, int y, CWnd* owner) {
    if (m_menu == nullptr || owner == nullptr || owner->m_hWnd == nullptr) {
        return FALSE;
    }
    QMenu* menu = m_menu;
    m_menu = nullptr;
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const HWND hwnd = owner->m_hWnd;
    QPointer<QWidget> ownerWidget = owner->Widget();
    // The keys go back to the owner when the menu closes, whether an item
    // was chosen or not: the chosen item's command runs while the menu is
    // still the focus widget, so the focus is given back after it too.
    const auto giveFocusBack = [ownerWidget] {
        if (ownerWidget != nullptr) {
            ownerWidget->setFocus(Qt::PopupFocusReason);
        }
    };
    // Each item delivers its own command, in a submenu as in the menu: a
    // menu's triggered() reaches the menus above it only when the user
    // opened the submenu from them.
    const std::function<void(QMenu*)> connectItems = [&](QMenu* items) {
        for (QAction* action : items->actions()) {
            if (action->menu() != nullptr) {
                connectItems(action->menu());
                continue;
            }
            QObject::connect(action, &QAction::triggered, [hwnd, giveFocusBack, action] {
                const QVariant id = action->property(kCommandProperty);
                if (id.isValid()) {
                    AfxDeliverCommand(CWnd::FromHandle(hwnd), id.toUInt());
                }
                giveFocusBack();
            });
        }
    };
    connectItems(menu);
    QObject::connect(menu, &QMenu::aboutToHide, giveFocusBack);
    menu->popup(QPoint(x, y));
    return TRUE;
}
