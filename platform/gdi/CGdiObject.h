// CGdiObject — the base of pens, fonts and bitmaps. An object is empty until
// one of its Create calls succeeds and empty again after DeleteObject (or its
// destructor). Selecting an object into a device context does not transfer
// ownership. User-interface thread only.
#pragma once

class CGdiObject {
  public:
    virtual ~CGdiObject() = default;
    CGdiObject(const CGdiObject&) = delete;
    CGdiObject& operator=(const CGdiObject&) = delete;

    // True while the object holds a created pen, font or bitmap.
    bool IsCreated() const { return m_bCreated; }
    // Releases what the object holds; returns whether it held anything.
    virtual int DeleteObject() = 0;

  protected:
    CGdiObject() = default;
    bool m_bCreated = false;
};
