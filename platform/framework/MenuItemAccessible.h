// MenuItemAccessible — what a screen reader is told of a menu item whose
// text is laid out with spaces (a column of descriptions aligned by padding,
// "Oscilloscope        (amplitude vs time)"): the same item, named without
// the padding ("Oscilloscope (amplitude vs time)"). The menu still draws the
// text as it stands.
//
// Qt asks the installed accessibility factories about each of a menu's
// actions before it makes its own item for one; Install adds the factory,
// which answers only for actions given a spoken name with SetSpokenName,
// and leaves every other object to Qt. The item behaves as Qt's own: its
// menu is its parent, it is checked, greyed, focused as the action and the
// menu are, and its one action presses it. User-interface thread.
#pragma once

#include <QAccessibleActionInterface>
#include <QAccessibleInterface>
#include <QPointer>

class QAction;
class QMenu;
class QString;

class MenuItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
  public:
    // Once, after the QApplication is made; again is harmless.
    static void Install();
    // Gives `action` the name a screen reader says, its text with each run
    // of spaces made one, when it has such padding (others keep Qt's item).
    static void SetSpokenName(QAction* action);

    MenuItemAccessible(QAction* action, QMenu* menu);

    bool isValid() const override;
    QObject* object() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString& text) override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString& name) override;
    QStringList keyBindingsForAction(const QString& name) const override;

  private:
    QPointer<QAction> m_action;
    QPointer<QMenu> m_menu;
};
