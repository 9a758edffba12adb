// Entry point of the GUI test programs: a QApplication on Qt's offscreen
// platform (unless the environment names another), settings in a private
// folder, then every test.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {
// The offscreen platform warns about window-manager hints it cannot pass on.
void QuietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.contains("propagateSizeHints")) {
        return;
    }
    qt_message_output(type, context, message);
}
}  // namespace

int main(int argc, char** argv) {
    qInstallMessageHandler(QuietHandler);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    char configDir[] = "/tmp/tonescribe-gui-XXXXXX";
    if (mkdtemp(configDir) != nullptr) {
        setenv("XDG_CONFIG_HOME", configDir, 1);
        const std::string runtime = std::string(configDir) + "/runtime";
        std::filesystem::create_directory(runtime);
        std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
        setenv("XDG_RUNTIME_DIR", runtime.c_str(), 0);
    }
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    std::filesystem::remove_all(configDir);
    return result;
}
