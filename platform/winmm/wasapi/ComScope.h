// ComScope — COM for the calling thread for as long as the scope lives, in
// the apartment `multithreaded` asks for; a thread whose COM is already
// initialised (Qt's user-interface thread is a single-threaded apartment)
// keeps its own, and it is left as found. Also the releases COM interfaces
// need. Windows only: the sound layer's WASAPI binding.
#pragma once

#include <objbase.h>

class ComScope {
  public:
    explicit ComScope(bool multithreaded) {
        const HRESULT hr = CoInitializeEx(
            nullptr, multithreaded ? COINIT_MULTITHREADED : COINIT_APARTMENTTHREADED);
        m_owned = hr == S_OK || hr == S_FALSE;
        m_usable = m_owned || hr == RPC_E_CHANGED_MODE;
    }
    ~ComScope() {
        if (m_owned) {
            CoUninitialize();
        }
    }
    ComScope(const ComScope&) = delete;
    ComScope& operator=(const ComScope&) = delete;

    bool Usable() const { return m_usable; }

    template <typename T>
    static void Release(T*& object) {
        if (object != nullptr) {
            object->Release();
            object = nullptr;
        }
    }

  private:
    bool m_owned = false;
    bool m_usable = false;
};
