// CCmdUI — what an update handler says about one command: enabled or not,
// checked or not. The menu and the toolbar make one per item, let the
// command's route answer through DoUpdate, and apply the result to the item.
// User-interface thread only.
#pragma once

#include "platform/base/AfxTypes.h"

class CCmdTarget;

class CCmdUI {
  public:
    explicit CCmdUI(UINT id) : m_nID(id) {}
    virtual ~CCmdUI() = default;

    virtual void Enable(BOOL on = TRUE);
    virtual void SetCheck(int check = 1);  // 0 unchecked, 1 checked

    // Asks `route` for the update handler of m_nID. Without one, the command
    // is enabled exactly when the route has a command handler for it.
    void DoUpdate(CCmdTarget* route);

    UINT m_nID;
    bool m_bEnabled = true;
    bool m_bCheckChanged = false;
    int m_nCheck = 0;
};
