/*
 * Looks resources up by number in one map per kind; strings, menus, toolbars and accelerator
 * tables come back as pointers into the table's own storage, good until that entry is replaced or
 * the table cleared.
 */
#include "platform/framework/ResourceTable.h"

ResourceTable& ResourceTable::Instance() {
    static ResourceTable table;
    return table;
}

const char* ResourceTable::String(UINT id) const {
    const auto it = m_strings.find(id);
    return it != m_strings.end() ? it->second.c_str() : nullptr;
}

const std::vector<MenuItemResource>* ResourceTable::Menu(UINT id) const {
    const auto it = m_menus.find(id);
    return it != m_menus.end() ? &it->second : nullptr;
}

const ToolBarResource* ResourceTable::ToolBar(UINT id) const {
    const auto it = m_toolbars.find(id);
    return it != m_toolbars.end() ? &it->second : nullptr;
}

const std::vector<ACCEL>* ResourceTable::Accelerators(UINT id) const {
    const auto it = m_accels.find(id);
    return it != m_accels.end() ? &it->second : nullptr;
}

// The very pointer that was registered: the XPM data is not copied, so it must outlive its entry.
const char* const* ResourceTable::Icon(UINT id) const {
    const auto it = m_icons.find(id);
    return it != m_icons.end() ? it->second : nullptr;
}

// Assigning a fresh table also resets the version record.
void ResourceTable::Clear() {
    *this = ResourceTable();
}

CString AfxLoadString(UINT id) {
    return CString(ResourceTable::Instance().String(id));
}
