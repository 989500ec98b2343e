// Runs a probe program as a whole process and measures it from outside:
// wall time from the fork to its end, and its peak resident memory.
#pragma once

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace zentar::bench {

struct ProcessRun {
    double seconds = 0;
    double peakBytes = 0;
};

// env: extra NAME=VALUE entries for the child.
inline ProcessRun runProcess(const std::string& program, const std::vector<std::string>& env = {}) {
    const auto t0 = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid < 0) throw std::runtime_error("fork failed");
    if (pid == 0) {
        for (const auto& e : env) putenv(const_cast<char*>(e.c_str()));
        // The probes' own chatter (Qt's warnings) stays out of the report.
        const int quiet = open("/dev/null", O_WRONLY);
        if (quiet >= 0) {
            dup2(quiet, 1);
            dup2(quiet, 2);
        }
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) throw std::runtime_error("wait failed");
    ProcessRun r;
    r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    r.peakBytes = static_cast<double>(usage.ru_maxrss) * 1024.0;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(program + " did not end normally");
    return r;
}

// Without a display the probes draw offscreen.
inline void defaultToOffscreen() {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("QT_QPA_PLATFORM", "offscreen", 0);
}

// A copy of the application folder for the program probe: the probe takes
// the program's place beside the real assets (linked, not copied), so that
// it starts exactly as the program does. leaveOut: further entries of the
// folder that the copy goes without (the sound module, for a comparison).
class ProbeFolder {
public:
    ProbeFolder(const std::filesystem::path& appFolder, const std::filesystem::path& probe,
                const std::vector<std::string>& leaveOut = {}) {
        namespace fs = std::filesystem;
        static int copies = 0;
        dir_ = fs::temp_directory_path() /
               ("zentar-probe-" + std::to_string(getpid()) + "-" + std::to_string(copies++));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        for (const auto& e : fs::directory_iterator(appFolder)) {
            const std::string name = e.path().filename().string();
            if (name == "zentar-sf") continue;
            bool left = false;
            for (const auto& l : leaveOut) left = left || name == l;
            if (!left) fs::create_symlink(e.path(), dir_ / e.path().filename());
        }
        program_ = dir_ / probe.filename();
        fs::copy_file(probe, program_);
    }
    ~ProbeFolder() {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    ProbeFolder(const ProbeFolder&) = delete;
    ProbeFolder& operator=(const ProbeFolder&) = delete;

    std::string program() const { return program_.string(); }
    std::filesystem::path folder() const { return dir_; }

private:
    std::filesystem::path dir_, program_;
};

}  // namespace zentar::bench
