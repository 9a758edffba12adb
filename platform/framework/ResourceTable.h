// ResourceTable — the application's resources, looked up by number: strings,
// menus, toolbars (button list and image strip), accelerator tables, icons
// and the version record. The application registers its resources once at
// start-up (before InitInstance); the framework reads them. Images are XPM
// data, so a resource is plain text in the source tree. User-interface thread.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/base/AfxTypes.h"
#include "platform/base/CString.h"

// One menu entry: a command (id != 0), a separator (text empty, id 0, no
// children) or a pop-up (children).
struct MenuItemResource {
    std::string text;
    UINT id = 0;
    std::vector<MenuItemResource> children;
};

struct ToolBarResource {
    int buttonWidth = 16;
    int buttonHeight = 15;
    std::vector<UINT> buttons;               // command identifiers in order; 0 is a separator
    const char* const* bitmapXpm = nullptr;  // images side by side, one per button
};

// Accelerator flags.
inline constexpr BYTE FVIRTKEY = 0x01;
inline constexpr BYTE FSHIFT = 0x04;
inline constexpr BYTE FCONTROL = 0x08;
inline constexpr BYTE FALT = 0x10;

struct ACCEL {
    BYTE fVirt;
    WORD key;
    WORD cmd;
};

struct VersionResource {
    std::string fileVersion;
    std::string productVersion;
    std::map<std::string, std::string> strings;  // ProductName, OriginalFilename, ...
};

class ResourceTable {
  public:
    static ResourceTable& Instance();

    void AddString(UINT id, const char* text) { m_strings[id] = text; }
    void AddMenu(UINT id, std::vector<MenuItemResource> items) { m_menus[id] = std::move(items); }
    void AddToolBar(UINT id, ToolBarResource toolbar) { m_toolbars[id] = std::move(toolbar); }
    void AddAccelerators(UINT id, std::vector<ACCEL> table) { m_accels[id] = std::move(table); }
    void AddIcon(UINT id, const char* const* xpm) { m_icons[id] = xpm; }
    void SetVersion(VersionResource version) { m_version = std::move(version); }

    // Null when the table has no such resource.
    const char* String(UINT id) const;
    const std::vector<MenuItemResource>* Menu(UINT id) const;
    const ToolBarResource* ToolBar(UINT id) const;
    const std::vector<ACCEL>* Accelerators(UINT id) const;
    const char* const* Icon(UINT id) const;
    const VersionResource& Version() const { return m_version; }

    // Forgets everything (tests that register several applications).
    void Clear();

  private:
    std::map<UINT, std::string> m_strings;
    std::map<UINT, std::vector<MenuItemResource>> m_menus;
    std::map<UINT, ToolBarResource> m_toolbars;
    std::map<UINT, std::vector<ACCEL>> m_accels;
    std::map<UINT, const char* const*> m_icons;
    VersionResource m_version;
};

// String `id` of the table; empty when missing.
CString AfxLoadString(UINT id);
