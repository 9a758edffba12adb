#include "platform/framework/present/DisplayServer.h"

#include <wayland-client.h>
#include <xcb/xcb.h>

#include <atomic>
#include <cstdlib>
#include <cstring>

#include "platform/base/Files.h"
#include "platform/nls/Nls.h"

namespace {

// Set by AvoidOpenGL when it has told Qt's Wayland platform to use no OpenGL
// buffer integration.
std::atomic<bool> g_withoutBufferIntegration{false};

// Whether the Wayland compositor Qt would use draws title bars itself (it
// offers the xdg-decoration protocol, as KDE's and wlroots' do). True also
// when Qt will not be on Wayland at all, where the question does not arise.
bool CompositorDrawsTitleBars() {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    const bool wayland = platform.isEmpty() ? !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
                                                  qgetenv("XDG_SESSION_TYPE") == "wayland"
                                            : platform.startsWith("wayland");
    if (!wayland) {
        return true;
    }
    wl_display* display = wl_display_connect(nullptr);
    if (display == nullptr) {
        return true;
    }
    bool offered = false;
    static const wl_registry_listener listener = {
        [](void* data, wl_registry*, uint32_t, const char* interface, uint32_t) {
            if (std::strcmp(interface, "zxdg_decoration_manager_v1") == 0) {
                *static_cast<bool*>(data) = true;
            }
        },
        [](void*, wl_registry*, uint32_t) {}};
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &listener, &offered);
    wl_display_roundtrip(display);
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return offered;
}

}  // namespace

bool DisplayServer::Find(std::string& why) {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform != nullptr && *platform != '\0') {
        return true;  // chosen by the user (offscreen, vnc, ...): Qt's to judge
    }
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if (wayland != nullptr && *wayland != '\0') {
        const char* runtime = std::getenv("XDG_RUNTIME_DIR");
        const std::string socket =
            wayland[0] == '/' ? wayland
                              : std::string(runtime != nullptr ? runtime : "") + "/" + wayland;
        if (Files::Exists(socket)) {
            return true;
        }
    }
    const char* display = std::getenv("DISPLAY");
    if (display != nullptr && *display != '\0') {
        xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
        const bool reached = xcb_connection_has_error(connection) == 0;
        xcb_disconnect(connection);
        if (reached) {
            return true;
        }
        why = Nls::Fill(Nls::Text("CWinApp", "the X display \"%1\" cannot be reached"), {display});
        return false;
    }
    why = Nls::Text("CWinApp",
                    "there is no graphical desktop (neither DISPLAY nor WAYLAND_DISPLAY is set)");
    return false;
}

void DisplayServer::AvoidOpenGL() {
    // Windows here are painted from memory, never with OpenGL; on Wayland
    // Qt would still start EGL for every window (Mesa with its LLVM, 55 MB
    // resident and a quarter of a second at start on a machine without a
    // GPU). But Qt 6 draws its own title bar only with a buffer integration,
    // so where the compositor draws none (GNOME's, weston) EGL is the price
    // of a window the user can move and close. A user's own setting stays.
    if (qEnvironmentVariableIsEmpty("QT_WAYLAND_CLIENT_BUFFER_INTEGRATION") &&
        CompositorDrawsTitleBars()) {
        qputenv("QT_WAYLAND_CLIENT_BUFFER_INTEGRATION", "none");
        g_withoutBufferIntegration = true;
    }
}

// The two lines Qt's Wayland platform writes when told to use no OpenGL
// buffer integration are noise; its line on a broken Wayland connection is
// the display lost.
DisplayServer::Verdict DisplayServer::Judge(const char* category, const QString& text) {
    if (g_withoutBufferIntegration && category != nullptr &&
        std::strcmp(category, "qt.qpa.wayland") == 0 &&
        (text.startsWith(QLatin1String("Failed to load client buffer integration")) ||
         text.startsWith(QLatin1String("Available client buffer integrations")))) {
        return Verdict::Drop;
    }
    if (text.startsWith(QLatin1String("The Wayland connection broke")) ||
        text.startsWith(QLatin1String("The Wayland connection experienced a fatal error"))) {
        return Verdict::Lost;
    }
    return Verdict::Pass;
}
