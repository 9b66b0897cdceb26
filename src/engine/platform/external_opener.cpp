#include "engine/platform/external_opener.h"

#include "engine/util/log.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>

extern char** environ;

namespace engine {

ExternalOpener::ExternalOpener(Engine& /*engine*/) {}

ExternalOpener::~ExternalOpener() {
    // The opener hands the address on and ends at once; a child still running is left to
    // finish, only its exit status is collected where it already ended.
    ReapFinished();
}

bool ExternalOpener::Open(std::string_view address) {
    ReapFinished();
    OpenerCall& call = _calls.emplace_back();
    call.program = std::string(kProgram);
    call.arguments = {std::string(address)};
    if (!_launches) return true;
    std::string program = call.program;
    std::string argument = call.arguments.front();
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    const int error = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    if (error != 0) {
        LogError("opener: could not start ", program, ": ", std::strerror(error));
        return false;
    }
    _running.push_back(pid);
    return true;
}

void ExternalOpener::ReapFinished() {
    std::erase_if(_running, [](pid_t pid) {
        int status = 0;
        const pid_t done = waitpid(pid, &status, WNOHANG);
        return done == pid || (done < 0 && errno == ECHILD);
    });
}

}  // namespace engine
