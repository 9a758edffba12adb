/*
 * Runs a D-Bus session bus, pipewire, wireplumber and pipewire-pulse as child processes and points
 * this process's environment at them. Start makes the folder, the environment and the bus, then
 * hands over to Launch, which brings up the other three in order and waits until the front
 * answers. Kill ends those three but keeps the bus and the folder, so Restart can launch again at
 * the same socket paths; Stop ends the bus too and deletes the folder. Inputs are kept by name in
 * m_inputs and do not outlive a Kill.
 */
#include "PipeWireServer.h"

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

// A mono 16-bit 44100 Hz WAV file of a sine of `hz` at a third of full scale.
bool WriteSine(const std::string& path, int hz, int seconds) {
    // Sizes for the 60 s that AddInput asks for: 44100 * 60 = 2646000 frames, at 2 bytes each
    // 5292000 bytes.
    const uint32_t rate = 44100, frames = rate * static_cast<uint32_t>(seconds);
    const uint32_t bytes = frames * 2;
    std::ofstream out(path, std::ios::binary);
    const auto put32 = [&out](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    const auto put16 = [&out](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The RIFF size leaves out the 8 bytes up to and including itself: 36 more header bytes plus
    // the samples, 5292036 for 60 s.
    put32(36 + bytes);
    out.write("WAVEfmt ", 8);
    put32(16);
    put16(1);  // PCM
    put16(1);  // mono
    put32(rate);
    // Bytes per second, followed by bytes per frame (2) and bits per sample (16); the three have
    // to agree with the rate and the mono format above.
    put32(rate * 2);
    put16(2);
    put16(16);
    out.write("data", 4);
    put32(bytes);
    std::vector<int16_t> samples(frames);
    for (uint32_t i = 0; i < frames; ++i) {
        // The product starts with a double, so hz * i is not computed in 32-bit integers, where a
        // high tone would overflow towards the end of the file.
        samples[i] = static_cast<int16_t>(11000 * std::sin(2 * M_PI * hz * i / rate));
    }
    out.write(reinterpret_cast<const char*>(samples.data()), bytes);
    return static_cast<bool>(out);
}

}  // namespace

std::vector<std::string> PipeWireServer::ServerEnvironment() const {
    const std::string home = m_dir + "/home";
    return {"HOME=" + home, "XDG_CONFIG_HOME=" + home + "/.config",
            "XDG_STATE_HOME=" + home + "/.local/state", "XDG_DATA_HOME=" + home + "/.local/share"};
}

bool PipeWireServer::Start(std::string& why) {
    // Checked before anything is made, so a missing program leaves neither a folder nor a changed
    // environment behind.
    for (const char* program : {"dbus-daemon", "pipewire", "wireplumber", "pipewire-pulse"}) {
        if (FindOnPath(program).empty()) {
            why = std::string(program) + " is not installed";
            return false;
        }
    }
    m_dir = MakeRuntimeFolder("tonescribe-pipewire");
    if (m_dir.empty() || mkdir((m_dir + "/home").c_str(), 0700) != 0) {
        why = "cannot make a runtime folder";
        return false;
    }
    const std::string bus = "unix:path=" + m_dir + "/bus";
    // Set in this process, ahead of the first Spawn, because the servers and the pactl and pw-link
    // commands inherit it. Values already there are overwritten.
    setenv("XDG_RUNTIME_DIR", m_dir.c_str(), 1);
    setenv("DBUS_SESSION_BUS_ADDRESS", bus.c_str(), 1);
    setenv("PULSE_SERVER", ("unix:" + m_dir + "/pulse/native").c_str(), 1);
    setenv("PULSE_COOKIE", (m_dir + "/cookie").c_str(), 1);  // pipewire-pulse asks for none
    // Inherited values of these could lead clients to another server's folder or to a device that
    // does not exist here.
    for (const char* name : {"PULSE_RUNTIME_PATH", "PULSE_STATE_PATH", "PULSE_SINK", "PULSE_SOURCE",
                             "PIPEWIRE_RUNTIME_DIR", "PIPEWIRE_REMOTE"}) {
        unsetenv(name);
    }
    // Without forking, the spawned process is the daemon itself, and m_bus is the id that Stop has
    // to end.
    m_bus = Spawn({"dbus-daemon", "--session", "--address=" + bus, "--nofork", "--nopidfile"},
                  m_dir + "/dbus.log");
    const std::string socket = m_dir + "/bus";
    if (m_bus < 0 || !WaitUntil([&socket] { return access(socket.c_str(), F_OK) == 0; }, 5000)) {
        why = "the session bus did not start:\n" + Log();
        return false;
    }
    return Launch(why);
}

bool PipeWireServer::Launch(std::string& why, bool withSessionManager) {
    const std::vector<std::string> env = ServerEnvironment();
    // The other two give up at once when pipewire does not answer yet: they
    // start once its socket is there, as socket activation has it on a
    // desktop. A killed pipewire leaves its socket behind.
    const std::string socket = m_dir + "/pipewire-0";
    // A stale socket would satisfy the wait below at once and start the other two too early. The
    // error_code form keeps a first launch, with nothing to remove, from throwing.
    std::error_code ec;
    std::filesystem::remove(socket, ec);
    std::filesystem::remove(socket + ".lock", ec);
    m_pipewire = Spawn({"pipewire"}, m_dir + "/pipewire.log", env);
    if (m_pipewire < 0 ||
        !WaitUntil([&socket] { return access(socket.c_str(), F_OK) == 0; }, 10000)) {
        why = "pipewire did not start:\n" + Log();
        Kill();
        return false;
    }
    if (withSessionManager) {
        m_sessionManager = Spawn({"wireplumber"}, m_dir + "/wireplumber.log", env);
    }
    m_pulseFront = Spawn({"pipewire-pulse"}, m_dir + "/pipewire-pulse.log", env);
    if ((withSessionManager && m_sessionManager < 0) || m_pulseFront < 0) {
        why = "cannot start PipeWire";
        return false;
    }
    // Without wireplumber there is no sink to wait for, so an answer from the front is enough:
    // pactl prints the server name once it has connected.
    if (!withSessionManager) {
        if (!WaitUntil(
                [] {
                    return Shell("timeout 2 pactl info").find("Server Name") != std::string::npos;
                },
                15000)) {
            why = "pipewire-pulse did not answer within 15 s:\n" + Log();
            Kill();
            return false;
        }
        return true;
    }
    if (!WaitForSink(15000)) {
        why = "PipeWire did not make its sink within 15 s:\n" + Log();
        Kill();
        return false;
    }
    return true;
}

// Asks for the list of sinks only when the info already names the sink as the default; both must
// hold in the same round.
bool PipeWireServer::WaitForSink(int ms) const {
    const std::string sink = Sink();
    return WaitUntil(
        [&sink] {
            return Shell("timeout 2 pactl info").find("Default Sink: " + sink) !=
                       std::string::npos &&
                   Shell("timeout 2 pactl list short sinks").find(sink) != std::string::npos;
        },
        ms);
}

// Replaces wireplumber alone: pipewire, the front and the entries in m_inputs stay as they are.
bool PipeWireServer::RestartSessionManager(std::string& why) {
    End(m_sessionManager, SIGTERM);
    return MakeDevices(why);
}

// Leaves a server that answers but has no session manager to make its sink; MakeDevices completes
// it.
bool PipeWireServer::RestartWithoutDevices(std::string& why) {
    Kill();
    return Launch(why, false);
}

// Needs a running pipewire and front. On failure it leaves the processes running, where Launch
// would kill them after a timeout.
bool PipeWireServer::MakeDevices(std::string& why) {
    m_sessionManager = Spawn({"wireplumber"}, m_dir + "/wireplumber.log", ServerEnvironment());
    if (m_sessionManager < 0 || !WaitForSink(15000)) {
        why = "PipeWire did not answer with its sink within 15 s of wireplumber's start:\n" + Log();
        return false;
    }
    return true;
}

// Ends the pw-cat processes without unloading the virtual sources, since both callers go on to end
// the pipewire-pulse that holds those modules.
void PipeWireServer::EndInputs() {
    for (auto& [name, input] : m_inputs) {
        End(input.voice, SIGKILL);
    }
    m_inputs.clear();
}

// Ends clients before what they connect to: the voices, the front and wireplumber, then pipewire,
// and the bus last. Clearing m_dir makes a second call skip the removal, and the error_code keeps
// the destructor from throwing.
void PipeWireServer::Stop() {
    EndInputs();
    End(m_pulseFront, SIGTERM);
    End(m_sessionManager, SIGTERM);
    End(m_pipewire, SIGTERM);
    End(m_bus, SIGTERM);
    if (!m_dir.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(m_dir, ec);
        m_dir.clear();
    }
}

// The bus and the folder survive for the next Launch. The inputs are forgotten, so a test adds
// them again after a restart.
void PipeWireServer::Kill() {
    EndInputs();
    End(m_pulseFront, SIGKILL);
    End(m_sessionManager, SIGKILL);
    End(m_pipewire, SIGKILL);
}

bool PipeWireServer::Restart(std::string& why) {
    Kill();
    return Launch(why);
}

void PipeWireServer::Pause() {
    for (const pid_t pid : {m_pulseFront, m_sessionManager, m_pipewire}) {
        // A pid of -1 must not reach kill, which would then signal all processes this user may
        // signal.
        if (pid > 0) {
            kill(pid, SIGSTOP);
        }
    }
}

// Reverse order of Pause, so that pipewire runs again before its clients do.
void PipeWireServer::Resume() {
    for (const pid_t pid : {m_pipewire, m_sessionManager, m_pulseFront}) {
        if (pid > 0) {
            kill(pid, SIGCONT);
        }
    }
}

std::string PipeWireServer::Log() const {
    std::string log;
    for (const char* name : {"pipewire", "wireplumber", "pipewire-pulse", "dbus"}) {
        log += std::string("--- ") + name + ":\n" + ReadFile(m_dir + "/" + name + ".log");
    }
    return log;
}

// The name goes unquoted into shell commands and into file names, so it must be a single plain
// word. The sine lasts 60 s and is played once, which limits how long the input carries sound.
bool PipeWireServer::AddInput(const std::string& name, int hz, std::string& why) {
    const std::string wav = m_dir + "/" + name + ".wav";
    if (!WriteSine(wav, hz, 60)) {
        why = "cannot write " + wav;
        return false;
    }
    Input input;
    // pactl prints the new module's index, say "42" and a newline; cutting at the first whitespace
    // leaves "42" for unload-module. No output gives an empty string and counts as failure.
    const std::string index = Shell("pactl load-module module-null-sink sink_name=" + name +
                                    " media.class=Audio/Source/Virtual");
    input.module = index.substr(0, index.find_first_of(" \t\n"));
    if (input.module.empty()) {
        why = "the virtual source " + name + " was not made:\n" + Log();
        return false;
    }
    // The voice is left unlinked by the session manager (target 0) and linked
    // to the source's inputs by hand: a playback stream is never routed to a
    // source of its own accord.
    const std::string voice = name + "-voice";
    input.voice =
        Spawn({"pw-cat", "--playback", "--target", "0", "-P", "{ node.name=" + voice + " }", wav},
              m_dir + "/" + voice + ".log");
    // Stored before linking, so that a voice that cannot be linked is still found by RemoveInput
    // and EndInputs.
    m_inputs[name] = input;
    // The mono file gives the voice one output port, which appears only after pw-cat has
    // connected, hence the wait. It is linked to both the left and the right input.
    const std::string port = voice + ":output_MONO";
    const bool linked =
        WaitUntil([&port] { return Shell("pw-link -o").find(port) != std::string::npos; }, 5000) &&
        std::system(("pw-link " + port + " " + name + ":input_FL").c_str()) == 0 &&
        std::system(("pw-link " + port + " " + name + ":input_FR").c_str()) == 0;
    if (!linked) {
        why = "the voice of " + name + " could not be linked:\n" + Shell("pw-link -l") + Log();
        return false;
    }
    return true;
}

// Returns false for an unknown name or a failed unload. The entry goes either way, so a second
// call for the same name finds nothing.
bool PipeWireServer::RemoveInput(const std::string& name) {
    const auto found = m_inputs.find(name);
    if (found == m_inputs.end()) {
        return false;
    }
    End(found->second.voice, SIGKILL);
    const bool unloaded = std::system(("pactl unload-module " + found->second.module).c_str()) == 0;
    m_inputs.erase(found);
    return unloaded;
}
