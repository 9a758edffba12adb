// CObject and CRuntimeClass — run-time class records and dynamic creation.
//
// A class declares DECLARE_DYNCREATE(Class) in its body and
// IMPLEMENT_DYNCREATE(Class, Base) in its source file; it then has a static
// record RUNTIME_CLASS(Class) that names it, knows its base and can create an
// object with the default constructor. CRuntimeClass::FromName finds a record
// by class name. Records are registered during static initialisation and
// read afterwards; creation runs on the user-interface thread.
#pragma once

class CObject;

struct CRuntimeClass {
    const char* m_lpszClassName;
    int m_nObjectSize;
    CObject* (*m_pfnCreateObject)();  // null for classes that cannot be created by name
    const CRuntimeClass* m_pBaseClass;

    // A new object of this class, owned by the caller; null if not creatable.
    CObject* CreateObject() const;
    bool IsDerivedFrom(const CRuntimeClass* base) const;

    // The record registered under `className`, or null.
    static const CRuntimeClass* FromName(const char* className);
};

// Registers a record for FromName; used by IMPLEMENT_DYNCREATE.
struct AfxClassRegistration {
    explicit AfxClassRegistration(const CRuntimeClass* record);
};

class CObject {
  public:
    static const CRuntimeClass classCObject;
    virtual const CRuntimeClass* GetRuntimeClass() const { return &classCObject; }
    virtual ~CObject() = default;

    bool IsKindOf(const CRuntimeClass* cls) const { return GetRuntimeClass()->IsDerivedFrom(cls); }

  protected:
    CObject() = default;
};

#define RUNTIME_CLASS(cls) (&cls::class##cls)

#define DECLARE_DYNAMIC(cls)               \
  public:                                  \
    static const CRuntimeClass class##cls; \
    const CRuntimeClass* GetRuntimeClass() const override;

#define DECLARE_DYNCREATE(cls) \
    DECLARE_DYNAMIC(cls)       \
    static CObject* CreateObject();

#define IMPLEMENT_DYNAMIC(cls, base)                                                         \
    const CRuntimeClass cls::class##cls = {#cls, sizeof(cls), nullptr, RUNTIME_CLASS(base)}; \
    const CRuntimeClass* cls::GetRuntimeClass() const {                                      \
        return &cls::class##cls;                                                             \
    }

#define IMPLEMENT_DYNCREATE(cls, base)                                            \
    CObject* cls::CreateObject() {                                                \
        return new cls;                                                           \
    }                                                                             \
    const CRuntimeClass cls::class##cls = {#cls, sizeof(cls), &cls::CreateObject, \
                                           RUNTIME_CLASS(base)};                  \
    const CRuntimeClass* cls::GetRuntimeClass() const {                           \
        return &cls::class##cls;                                                  \
    }                                                                             \
    static const AfxClassRegistration afxRegistration##cls(&cls::class##cls);
