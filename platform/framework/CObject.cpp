/*
 * Keeps the list of class records that lookup by name searches, and walks base-class links to
 * answer kinship questions. Records made with IMPLEMENT_DYNAMIC are not registered, so FromName
 * does not find them.
 */
#include "platform/framework/CObject.h"

#include <cstring>
#include <vector>

namespace {
// A function-local static is built on first use, so registrations running during static
// initialisation in other source files find it ready.
std::vector<const CRuntimeClass*>& Registry() {
    static std::vector<const CRuntimeClass*> records;
    return records;
}
}  // namespace

const CRuntimeClass CObject::classCObject = {"CObject", sizeof(CObject), nullptr, nullptr};

CObject* CRuntimeClass::CreateObject() const {
    return m_pfnCreateObject != nullptr ? m_pfnCreateObject() : nullptr;
}

bool CRuntimeClass::IsDerivedFrom(const CRuntimeClass* base) const {
    // Starts at the class itself, so a class counts as derived from itself.
    for (const CRuntimeClass* c = this; c != nullptr; c = c->m_pBaseClass) {
        if (c == base) {
            return true;
        }
    }
    return false;
}

const CRuntimeClass* CRuntimeClass::FromName(const char* className) {
    if (className == nullptr) {
        return nullptr;
    }
    for (const CRuntimeClass* record : Registry()) {
        if (std::strcmp(record->m_lpszClassName, className) == 0) {
            return record;
        }
    }
    return nullptr;
}

AfxClassRegistration::AfxClassRegistration(const CRuntimeClass* record) {
    Registry().push_back(record);
}
