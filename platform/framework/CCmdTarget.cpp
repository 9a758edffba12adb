/*
 * Finds handlers by walking a chain of constant tables, from the object's own class towards this
 * base, and calls the one that fits a command. The virtual GetMessageMap picks the starting table;
 * from there the links are static functions, so the walk doesn't depend on the object.
 */
#include "platform/framework/CCmdTarget.h"

#include "platform/framework/CCmdUI.h"

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

namespace {
const AFX_MSGMAP_ENTRY kNoEntries[] = {{0, 0, 0, nullptr, nullptr, nullptr}};
// The null base link ends the walk of a lookup that finds nothing.
const AFX_MSGMAP kBaseMap = {nullptr, kNoEntries};
}  // namespace

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap() {
    return &kBaseMap;
}
const AFX_MSGMAP* CCmdTarget::GetMessageMap() const {
    return GetThisMessageMap();
}

const AFX_MSGMAP_ENTRY* CCmdTarget::FindCommandEntry(UINT nID, int nCode) const {
    for (const AFX_MSGMAP* map = GetMessageMap(); map != nullptr;
         map = map->pfnGetBaseMap != nullptr ? map->pfnGetBaseMap() : nullptr) {
        for (const AFX_MSGMAP_ENTRY* e = map->lpEntries; e->nMessage != 0; ++e) {
            if (e->nMessage == WM_COMMAND && e->nID == nID && e->nCode == nCode) {
                return e;
            }
        }
    }
    return nullptr;
}

const AFX_MSGMAP_ENTRY* CCmdTarget::FindMessageEntry(UINT message) const {
    for (const AFX_MSGMAP* map = GetMessageMap(); map != nullptr;
         map = map->pfnGetBaseMap != nullptr ? map->pfnGetBaseMap() : nullptr) {
        for (const AFX_MSGMAP_ENTRY* e = map->lpEntries; e->nMessage != 0; ++e) {
            // Command and update entries have no pfnMessage, so a search for WM_COMMAND passes
            // over them.
            if (e->nMessage == message && e->pfnMessage != nullptr) {
                return e;
            }
        }
    }
    return nullptr;
}

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, CCmdUI* pCmdUI) {
    if (nCode == CN_UPDATE_COMMAND_UI) {
        const AFX_MSGMAP_ENTRY* e = FindCommandEntry(nID, CN_UPDATE_COMMAND_UI);
        // Without a pCmdUI the handler would have nowhere to put its answer, so the command counts
        // as not handled.
        if (e == nullptr || pCmdUI == nullptr) {
            return FALSE;
        }
        e->pfnUpdate(this, pCmdUI);
        return TRUE;
    }
    const AFX_MSGMAP_ENTRY* e = FindCommandEntry(nID, CN_COMMAND);
    if (e == nullptr) {
        return FALSE;
    }
    // Other codes, such as CN_COMMAND_PROBE, get TRUE for an existing handler without running it.
    if (nCode == CN_COMMAND) {
        e->pfnCommand(this);
    }
    return TRUE;
}
