#pragma once
#include "engine/core/engine.h"

#include <sys/types.h>

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// What the opener was asked to start: the program and its arguments, exactly as they would be
// passed to it (never through a shell).
struct OpenerCall {
    std::string program;
    std::vector<std::string> arguments;
};

// Hands an address to the desktop's opener program, which shows it in the player's browser or
// store. Every call is recorded; the program is started only once a windowed run allows it, so
// tests and headless runs open nothing. The address is the program's only argument.
class ExternalOpener final : public Service {
public:
    static constexpr std::string_view kProgram = "xdg-open";

    explicit ExternalOpener(Engine& engine);
    ~ExternalOpener() override;
    ExternalOpener(const ExternalOpener&) = delete;
    ExternalOpener& operator=(const ExternalOpener&) = delete;

    // Off until a run with a player in front of it turns it on.
    void SetLaunches(bool launches) { _launches = launches; }
    // True when the call was recorded and, if launching, the program started.
    bool Open(std::string_view address);

    [[nodiscard]] const std::vector<OpenerCall>& Calls() const { return _calls; }

private:
    void ReapFinished();

    bool _launches = false;
    std::vector<OpenerCall> _calls;
    std::vector<pid_t> _running;
};

}  // namespace engine
