/*
 * Gives menu items with padded text their own accessibility object. SetSpokenName stores the
 * tidied name as a property of the action, and ForAction uses that property to decide between
 * making a MenuItemAccessible and leaving the object to Qt. The interface copies nothing from the
 * action or menu: it holds guarded pointers and reads their present state at each query.
 */
#include "platform/framework/MenuItemAccessible.h"

#include <QAction>
#include <QMenu>
#include <QRegularExpression>
#include <QStyle>

namespace {
constexpr const char* kSpokenName = "tonescribe_spokenName";

QAccessibleInterface* ForAction(const QString& /*className*/, QObject* object) {
    auto* action = qobject_cast<QAction*>(object);
    if (action == nullptr || !action->property(kSpokenName).isValid()) {
        return nullptr;
    }
    // An action can also belong to a toolbar or another widget, so the first menu among its owners
    // is taken. With no menu, null hands the action back to Qt.
    for (QObject* owner : action->associatedObjects()) {
        if (auto* menu = qobject_cast<QMenu*>(owner)) {
            return new MenuItemAccessible(action, menu);
        }
    }
    return nullptr;
}
}  // namespace

void MenuItemAccessible::Install() {
    static bool installed = false;
    if (!installed) {
        QAccessible::installFactory(ForAction);
        installed = true;
    }
}

void MenuItemAccessible::SetSpokenName(QAction* action) {
    QString said = action->text();  // what Qt's own item would say
    // Drops an ampersand that stands before any other character: "&Open   file" becomes "Open
    // file", and "R && D" becomes "R & D" because the second one precedes a space. A pair at the
    // very end has nothing after it and is left for the replace below.
    said.remove(QRegularExpression("&(?=[^&])"));
    said.replace("&&", "&");
    const QString spoken = said.simplified();
    // simplified also trims the ends and turns tabs into spaces, so such text gets a spoken name
    // as well.
    if (spoken != said) {
        action->setProperty(kSpokenName, spoken);
    }
}

MenuItemAccessible::MenuItemAccessible(QAction* action, QMenu* menu)
    : m_action(action), m_menu(menu) {}

// The guarded pointers turn null when Qt deletes the action or the menu, while a screen reader may
// still hold this object. Methods that read them check here first.
bool MenuItemAccessible::isValid() const {
    return m_action != nullptr && m_menu != nullptr;
}

QObject* MenuItemAccessible::object() const {
    return m_action;
}

QAccessibleInterface* MenuItemAccessible::parent() const {
    return QAccessible::queryAccessibleInterface(m_menu);
}

QAccessibleInterface* MenuItemAccessible::child(int /*index*/) const {
    return nullptr;
}

int MenuItemAccessible::childCount() const {
    return 0;
}

int MenuItemAccessible::indexOfChild(const QAccessibleInterface* /*child*/) const {
    return -1;
}

QAccessibleInterface* MenuItemAccessible::childAt(int /*x*/, int /*y*/) const {
    return nullptr;
}

QString MenuItemAccessible::text(QAccessible::Text t) const {
    if (!isValid()) {
        return {};
    }
    if (t == QAccessible::Name) {
        return m_action->property(kSpokenName).toString();
    }
    if (t == QAccessible::Accelerator && !m_action->shortcut().isEmpty()) {
        return m_action->shortcut().toString();
    }
    return {};
}

void MenuItemAccessible::setText(QAccessible::Text /*t*/, const QString& /*text*/) {}

QRect MenuItemAccessible::rect() const {
    if (!isValid()) {
        return {};
    }
    // actionGeometry is relative to the menu, but the caller expects screen coordinates: an item
    // at (0, 24) in a menu at (300, 200) is reported at (300, 224).
    return m_menu->actionGeometry(m_action).translated(m_menu->mapToGlobal(QPoint(0, 0)));
}

QAccessible::Role MenuItemAccessible::role() const {
    return QAccessible::MenuItem;
}

QAccessible::State MenuItemAccessible::state() const {
    QAccessible::State s;
    if (!isValid()) {
        s.invalid = true;
        return s;
    }
    s.invisible = !m_menu->isVisible() || !m_action->isVisible();
    s.focused = m_menu->activeAction() == m_action;
    s.hotTracked = m_menu->style()->styleHint(QStyle::SH_Menu_MouseTracking) != 0;
    s.disabled = !m_action->isEnabled();
    s.checkable = m_action->isCheckable();
    s.checked = m_action->isChecked();
    return s;
}

void* MenuItemAccessible::interface_cast(QAccessible::InterfaceType type) {
    // The cast must be made before the pointer becomes void*: the action interface is the second
    // base and can lie at a different address from the object.
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                : nullptr;
}

QStringList MenuItemAccessible::actionNames() const {
    return isValid() ? QStringList{pressAction()} : QStringList{};
}

void MenuItemAccessible::doAction(const QString& name) {
    if (isValid() && m_action->isEnabled() && name == pressAction()) {
        m_action->trigger();
    }
}

QStringList MenuItemAccessible::keyBindingsForAction(const QString& /*name*/) const {
    return {};
}
