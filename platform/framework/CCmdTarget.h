// CCmdTarget — the base of every object that receives window messages or
// commands, with static message tables.
//
// A class declares DECLARE_MESSAGE_MAP() and defines its table with
//   BEGIN_MESSAGE_MAP(Class, Base)
//       ON_COMMAND(ID_X, OnX)
//       ON_UPDATE_COMMAND_UI(ID_X, OnUpdateX)
//       ON_WM_TIMER()                     // window-message entries: CWnd.h
//   END_MESSAGE_MAP()
// A lookup searches the class's own table first, then its base's, and so on;
// the first matching entry wins. Tables are constant data; dispatch runs on
// the user-interface thread.
#pragma once

#include "platform/base/AfxTypes.h"
#include "platform/framework/CObject.h"

class CCmdTarget;
class CCmdUI;

// Codes of a command lookup.
inline constexpr int CN_COMMAND = 0;
inline constexpr int CN_UPDATE_COMMAND_UI = -1;
// This layer's probe: "is there a command handler?", without calling it.
inline constexpr int CN_COMMAND_PROBE = -100;

struct AFX_MSGMAP_ENTRY {
    UINT nMessage;  // window message; WM_COMMAND for command and update entries
    int nCode;      // CN_COMMAND or CN_UPDATE_COMMAND_UI for WM_COMMAND entries
    UINT nID;       // command identifier
    LRESULT (*pfnMessage)(CCmdTarget*, WPARAM, LPARAM);
    void (*pfnCommand)(CCmdTarget*);
    void (*pfnUpdate)(CCmdTarget*, CCmdUI*);
};

struct AFX_MSGMAP {
    const AFX_MSGMAP* (*pfnGetBaseMap)();
    const AFX_MSGMAP_ENTRY* lpEntries;  // ends with an entry whose nMessage is 0
};

class CCmdTarget : public CObject {
    DECLARE_DYNAMIC(CCmdTarget)

  public:
    // Handles command `nID`: calls its handler (CN_COMMAND), its update
    // handler with `pCmdUI` (CN_UPDATE_COMMAND_UI), or only reports whether a
    // command handler exists (CN_COMMAND_PROBE). TRUE when an entry was found.
    // This base looks at the object's own tables; windows and documents
    // override it to route further.
    virtual BOOL OnCmdMsg(UINT nID, int nCode, CCmdUI* pCmdUI);

    // The first entry for window message `message` in this object's tables.
    const AFX_MSGMAP_ENTRY* FindMessageEntry(UINT message) const;

  protected:
    static const AFX_MSGMAP* GetThisMessageMap();
    virtual const AFX_MSGMAP* GetMessageMap() const;

    const AFX_MSGMAP_ENTRY* FindCommandEntry(UINT nID, int nCode) const;
};

#define DECLARE_MESSAGE_MAP()                     \
  protected:                                      \
    static const AFX_MSGMAP* GetThisMessageMap(); \
    const AFX_MSGMAP* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)          \
    const AFX_MSGMAP* theClass::GetMessageMap() const { \
        return GetThisMessageMap();                     \
    }                                                   \
    const AFX_MSGMAP* theClass::GetThisMessageMap() {   \
        using ThisClass = theClass;                     \
        using TheBaseClass = baseClass;                 \
        static_assert(sizeof(ThisClass) > 0);           \
        static const AFX_MSGMAP_ENTRY messageEntries[] = {
#define END_MESSAGE_MAP()                                                                        \
    { 0, 0, 0, nullptr, nullptr, nullptr }                                                       \
    }                                                                                            \
    ;                                                                                            \
    static const AFX_MSGMAP messageMap = {&TheBaseClass::GetThisMessageMap, &messageEntries[0]}; \
    return &messageMap;                                                                          \
    }

#define ON_COMMAND(id, memberFxn)                                              \
    {WM_COMMAND,                                                               \
     CN_COMMAND,                                                               \
     static_cast<UINT>(id),                                                    \
     nullptr,                                                                  \
     [](CCmdTarget* target) { static_cast<ThisClass*>(target)->memberFxn(); }, \
     nullptr},

#define ON_UPDATE_COMMAND_UI(id, memberFxn) \
    {WM_COMMAND,                            \
     CN_UPDATE_COMMAND_UI,                  \
     static_cast<UINT>(id),                 \
     nullptr,                               \
     nullptr,                               \
     [](CCmdTarget* target, CCmdUI* ui) { static_cast<ThisClass*>(target)->memberFxn(ui); }},

// A handler LRESULT memberFxn(WPARAM, LPARAM) for window message `message`.
#define ON_MESSAGE(message, memberFxn)                            \
    {static_cast<UINT>(message),                                  \
     0,                                                           \
     0,                                                           \
     [](CCmdTarget* target, WPARAM w, LPARAM l) -> LRESULT {      \
         return static_cast<ThisClass*>(target)->memberFxn(w, l); \
     },                                                           \
     nullptr,                                                     \
     nullptr},
