#include "platform/framework/CToolBar.h"

#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QToolBar>
#include <QToolButton>

#include "platform/framework/CCmdUI.h"
#include "platform/framework/CFrameWnd.h"
#include "platform/framework/ResourceTable.h"
#include "platform/framework/Widgets.h"
#include "platform/nls/Nls.h"

IMPLEMENT_DYNAMIC(CToolBar, CWnd)

CToolBar::CToolBar() = default;
CToolBar::~CToolBar() = default;

QToolBar* CToolBar::Bar() const {
    return qobject_cast<QToolBar*>(m_pWidget);
}

BOOL CToolBar::CreateEx(CWnd* parent, DWORD /*ctrlStyle*/, DWORD style, CRect /*borders*/,
                        UINT /*id*/) {
    auto* frame = dynamic_cast<CFrameWnd*>(parent);
    if (frame == nullptr || frame->Widget() == nullptr || m_pWidget != nullptr) {
        return FALSE;
    }
    auto* bar = new QToolBar(frame->Widget());  // owned by the frame's widget
    bar->setObjectName("toolbar");
    bar->setMovable((style & CBRS_GRIPPER) != 0);
    bar->setFloatable(true);
    bar->setFocusPolicy(Qt::NoFocus);
    // Floated, docked again or moved, the bar hands the keys back to the view.
    QObject::connect(bar, &QToolBar::topLevelChanged, [frame] { frame->FocusActiveView(); });
    AttachWidget(bar, false);
    m_pFrame = frame;
    m_dwStyle = style;
    frame->AddControlBar(this);
    return TRUE;
}

BOOL CToolBar::LoadToolBar(UINT id) {
    QToolBar* bar = Bar();
    const ToolBarResource* resource = ResourceTable::Instance().ToolBar(id);
    if (bar == nullptr || resource == nullptr || resource->bitmapXpm == nullptr) {
        return FALSE;
    }
    QImage strip = QImage(resource->bitmapXpm).convertToFormat(QImage::Format_ARGB32);
    if (strip.isNull()) {
        return FALSE;
    }
    // The strip's light grey background is the button face: let it through.
    for (int y = 0; y < strip.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(strip.scanLine(y));
        for (int x = 0; x < strip.width(); ++x) {
            if ((line[x] & 0xFFFFFF) == 0xC0C0C0) {
                line[x] = 0;
            }
        }
    }
    const int w = resource->buttonWidth;
    const int h = resource->buttonHeight;
    bar->setIconSize(QSize(w, h));
    int image = 0;
    for (const UINT command : resource->buttons) {
        if (command == 0) {
            bar->addSeparator();
            continue;
        }
        const QPixmap picture = QPixmap::fromImage(strip.copy(image * w, 0, w, h));
        ++image;
        const CString text = AfxLoadString(command);
        const int lineFeed = text.Find('\n');
        const CString tip = lineFeed >= 0 ? text.Mid(lineFeed + 1) : text;
        QAction* action = bar->addAction(QIcon(picture), QString::fromUtf8(tip.GetString()));
        action->setToolTip(QString::fromUtf8(tip.GetString()));
        CFrameWnd* frame = m_pFrame;
        const HWND frameHandle = frame->m_hWnd;
        const auto deliver = [frameHandle, command, bar] {
            // Pressed from the keyboard (Tab to the button, Space), the keys
            // stay on the toolbar; clicked, they go back to the display.
            const bool fromKeyboard = bar->isAncestorOf(QApplication::focusWidget());
            AfxDeliverCommand(CWnd::FromHandle(frameHandle), command);
            // The command may have closed the frame: look it up again.
            auto* still = dynamic_cast<CFrameWnd*>(CWnd::FromHandle(frameHandle));
            if (still != nullptr && !fromKeyboard) {
                still->FocusActiveView();
            }
        };
        // A button with a check mark (made checkable by its update handler)
        // is used by toggling it: a click does, and so does a screen
        // reader's "toggle" action, which never triggers it. Its command goes
        // out once, on the toggle; the update handler's own check marks are
        // not uses.
        QObject::connect(action, &QAction::triggered, [action, deliver] {
            if (!action->isCheckable()) {
                deliver();
            }
        });
        QObject::connect(action, &QAction::toggled, [deliver] {
            if (!IsUpdatingCommandActions()) {
                deliver();
            }
        });
        action->setProperty(kCommandProperty, command);
        // Reached with Tab as the display and the menu bar are; a click
        // still leaves the keys with the display.
        if (QWidget* button = bar->widgetForAction(action)) {
            button->setFocusPolicy(Qt::TabFocus);
        }
        m_buttons.push_back(action);
    }
    // The button Qt adds for buttons that do not fit has no text of its own.
    for (QToolButton* more : bar->findChildren<QToolButton*>("qt_toolbar_ext_button")) {
        more->setAccessibleName(QString::fromStdString(Nls::Text("CToolBar", "More buttons")));
    }
    bar->setAccessibleName(QString::fromStdString(Nls::Text("CToolBar", "Toolbar")));
    return TRUE;
}

void CToolBar::EnableDocking(DWORD dockStyle) {
    QToolBar* bar = Bar();
    if (bar == nullptr) {
        return;
    }
    Qt::ToolBarAreas areas;
    if (dockStyle & CBRS_ALIGN_LEFT)
        areas |= Qt::LeftToolBarArea;
    if (dockStyle & CBRS_ALIGN_TOP)
        areas |= Qt::TopToolBarArea;
    if (dockStyle & CBRS_ALIGN_RIGHT)
        areas |= Qt::RightToolBarArea;
    if (dockStyle & CBRS_ALIGN_BOTTOM)
        areas |= Qt::BottomToolBarArea;
    bar->setAllowedAreas(areas);
    bar->setMovable(true);
    bar->setFloatable(true);
}

void CToolBar::UpdateButtons(CCmdTarget* route) {
    for (QAction* action : m_buttons) {
        UpdateCommandAction(action, route);
    }
}
