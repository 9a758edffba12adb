/*
 * Lets the route's update handler decide the state first; if none is found, a probe for a command
 * handler decides whether the item is enabled.
 */
#include "platform/framework/CCmdUI.h"

#include "platform/framework/CCmdTarget.h"

void CCmdUI::Enable(BOOL on) {
    m_bEnabled = on != FALSE;
}

void CCmdUI::SetCheck(int check) {
    m_bCheckChanged = true;
    m_nCheck = check;
}

void CCmdUI::DoUpdate(CCmdTarget* route) {
    if (route == nullptr) {
        m_bEnabled = false;
        return;
    }
    if (route->OnCmdMsg(m_nID, CN_UPDATE_COMMAND_UI, this)) {
        return;
    }
    m_bEnabled = route->OnCmdMsg(m_nID, CN_COMMAND_PROBE, nullptr) != FALSE;
}
