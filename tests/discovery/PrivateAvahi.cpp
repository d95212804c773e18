// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PrivateAvahi.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <sstream>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace qtt::test {

namespace {

// Waits for real events only; these bound how long a broken daemon can hold a test.
constexpr int kStartMilliseconds = 30'000;
constexpr int kStopMilliseconds = 10'000;

// Anyone may own and call anything: the bus serves one test.
constexpr char kBusConfig[] =
    R"(<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-BUS Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>system</type>
  <listen>unix:path=@SOCKET@</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow user="*"/>
    <allow own="*"/>
    <allow send_destination="*"/>
    <allow receive_sender="*"/>
  </policy>
</busconfig>
)";

// Only loopback is there, and IPv6 multicast has no route over it.
constexpr char kAvahiConfig[] = R"([server]
host-name=quarn-test
use-ipv4=yes
use-ipv6=no
enable-dbus=yes
[publish]
publish-hinfo=no
publish-workstation=no
)";

// Avahi insists that its runtime folder belong to its own user, and inside the namespace only
// ours exists: there, "avahi" is us. (Mapped as ourselves, not as root: the bus checks that a
// client is who it says it is.)
std::string Passwd() {
    return "avahi:x:" + std::to_string(getuid()) + ":" + std::to_string(getgid()) +
           "::/:/bin/false\n";
}
std::string Group() { return "avahi:x:" + std::to_string(getgid()) + ":\n"; }

// Namespaces of its own for the daemon, with the rights to set them up.
const std::vector<std::string> kUnshare = {"--map-current-user", "--keep-caps", "--net", "--mount"};

// Runs inside the new namespaces, with the folder as $1.
constexpr char kStartDaemon[] = R"(set -e
PATH=/usr/sbin:/sbin:$PATH
ip link set lo up
mount --bind "$1/run" /run
mount --bind "$1/passwd" /etc/passwd
mount --bind "$1/group" /etc/group
exec avahi-daemon --file="$1/avahi-daemon.conf" --no-drop-root --no-chroot --no-rlimits --no-proc-title
)";

std::optional<std::string> Find(const std::string& tool) {
    std::string path = getenv("PATH") != nullptr ? getenv("PATH") : "";
    path += ":/usr/sbin:/sbin";
    std::istringstream folders(path);
    for (std::string folder; std::getline(folders, folder, ':');) {
        std::string candidate = folder + "/" + tool;
        if (!folder.empty() && access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return std::nullopt;
}

// The tool's path; its bare name, for the error, where it is missing.
std::string Tool(const std::string& tool) { return Find(tool).value_or(tool); }

void WriteFile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::trunc) << text;
}

std::string ReadFile(const std::string& path) {
    std::ifstream file(path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

std::string Replaced(std::string text, const std::string& mark, const std::string& by) {
    text.replace(text.find(mark), mark.size(), by);
    return text;
}

// Starts a program with its output in `log` and, if given, `keep` left open for it. It is killed
// should the test die.
pid_t Spawn(const std::vector<std::string>& argv, const std::string& log, int keep = -1,
            const std::string& busAddress = {}) {
    std::vector<std::string> env;
    for (char** entry = environ; *entry != nullptr; ++entry)
        if (std::string(*entry).rfind("DBUS_SYSTEM_BUS_ADDRESS=", 0) != 0) env.emplace_back(*entry);
    if (!busAddress.empty()) env.push_back("DBUS_SYSTEM_BUS_ADDRESS=" + busAddress);
    std::vector<char*> args;
    std::vector<char*> envp;
    args.reserve(argv.size() + 1);
    envp.reserve(env.size() + 1);
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    for (const std::string& entry : env) envp.push_back(const_cast<char*>(entry.c_str()));
    args.push_back(nullptr);
    envp.push_back(nullptr);
    const int out = open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    const int nothing = open("/dev/null", O_RDONLY | O_CLOEXEC);
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid == 0) {
        // Only calls that are safe between fork and exec.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != parent) _exit(127);
        dup2(nothing, STDIN_FILENO);
        dup2(out, STDOUT_FILENO);
        dup2(out, STDERR_FILENO);
        if (keep >= 0) fcntl(keep, F_SETFD, 0);
        execve(args[0], args.data(), envp.data());
        _exit(127);
    }
    close(out);
    close(nothing);
    return pid;
}

// Whether the process ended within the time; reaps it if so.
bool Reaped(pid_t pid, int milliseconds) {
    const int handle = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
    if (handle >= 0) {
        pollfd ended{handle, POLLIN, 0};
        poll(&ended, 1, milliseconds);
        close(handle);
    }
    return waitpid(pid, nullptr, WNOHANG) == pid;
}

void End(pid_t& pid) {
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    if (!Reaped(pid, kStopMilliseconds)) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
    pid = -1;
}

// A line the child writes on the pipe, or what came before the time ran out.
std::string ReadLine(int fd, int milliseconds) {
    std::string line;
    pollfd readable{fd, POLLIN, 0};
    char byte = 0;
    while (line.empty() || line.back() != '\n') {
        if (poll(&readable, 1, milliseconds) <= 0 || read(fd, &byte, 1) != 1) break;
        line += byte;
    }
    while (!line.empty() && line.back() == '\n') line.pop_back();
    return line;
}

} // namespace

std::optional<std::string> PrivateAvahiUnavailable() {
    for (const char* tool : {"dbus-daemon", "avahi-daemon", "unshare", "ip"})
        if (!Find(tool)) return std::string(tool) + " is not installed";
    // An ordinary user needs user namespaces for the network namespace and the mounts.
    std::vector<std::string> probe = {Tool("unshare")};
    probe.insert(probe.end(), kUnshare.begin(), kUnshare.end());
    probe.insert(probe.end(), {Tool("ip"), "link", "set", "lo", "up"});
    const std::string said =
        ::testing::TempDir() + "/qtt-namespace-probe." + std::to_string(getpid());
    const pid_t pid = Spawn(probe, said);
    int status = 0;
    const bool refused =
        waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0;
    const std::string why = ReadFile(said);
    unlink(said.c_str());
    if (refused) return "no network namespace of its own for a daemon: unshare says " + why;
    return std::nullopt;
}

PrivateSystemBus::PrivateSystemBus(const std::string& folder) : folder_(folder) {
    const std::string config = folder_ + "/system-bus.conf";
    WriteFile(config, Replaced(kBusConfig, "@SOCKET@", folder_ + "/system_bus_socket"));
    int address[2] = {-1, -1};
    if (pipe2(address, O_CLOEXEC) != 0) return;
    pid_ = Spawn({Tool("dbus-daemon"), "--config-file=" + config, "--nofork", "--nopidfile",
                  "--print-address=" + std::to_string(address[1])},
                 folder_ + "/system-bus.log", address[1]);
    close(address[1]);
    // The daemon says its address once it listens.
    address_ = ReadLine(address[0], kStartMilliseconds);
    close(address[0]);
}

PrivateSystemBus::~PrivateSystemBus() { End(pid_); }

std::string PrivateSystemBus::Log() const { return ReadFile(folder_ + "/system-bus.log"); }

PrivateAvahiDaemon::PrivateAvahiDaemon(const std::string& folder, const std::string& busAddress)
    : folder_(folder), busAddress_(busAddress) {
    WriteFile(folder_ + "/avahi-daemon.conf", kAvahiConfig);
    WriteFile(folder_ + "/passwd", Passwd());
    WriteFile(folder_ + "/group", Group());
    mkdir((folder_ + "/run").c_str(), 0755);
}

PrivateAvahiDaemon::~PrivateAvahiDaemon() { Stop(); }

void PrivateAvahiDaemon::Start() {
    // A daemon killed before it could clean up leaves its pid file, which would stop the next.
    unlink((folder_ + "/run/avahi-daemon/pid").c_str());
    std::vector<std::string> args = {Tool("unshare")};
    args.insert(args.end(), kUnshare.begin(), kUnshare.end());
    args.insert(args.end(), {"/bin/sh", "-c", kStartDaemon, "sh", folder_});
    pid_ = Spawn(args, folder_ + "/avahi-daemon.log", -1, busAddress_);
}

void PrivateAvahiDaemon::Stop() { End(pid_); }

std::string PrivateAvahiDaemon::Log() const { return ReadFile(folder_ + "/avahi-daemon.log"); }

namespace {
int strangers = 0; // each one's log apart
} // namespace

StrangersService::StrangersService(const std::string& folder, const std::string& busAddress,
                                   const std::vector<std::string>& nameTypePortAndTxt)
    : log_(folder + "/stranger-" + std::to_string(++strangers) + ".log") {
    std::vector<std::string> args = {Tool("avahi-publish-service")};
    args.insert(args.end(), nameTypePortAndTxt.begin(), nameTypePortAndTxt.end());
    pid_ = Spawn(args, log_, -1, busAddress);
}

StrangersService::~StrangersService() { End(pid_); }

std::string StrangersService::Log() const { return ReadFile(log_); }

} // namespace qtt::test
