/*
 * Keeps the one installed services object and the default goal count.
 */
#include "board/board_services.h"

#include "board/level.h"

namespace board {
namespace {

std::unique_ptr<BoardServices>& Installed() {
    static std::unique_ptr<BoardServices> services = std::make_unique<BoardServices>();
    return services;
}

}  // namespace

void BoardServices::StartCollect(const CollectRequest& request) {
    if (request.level != nullptr) request.level->DecreaseGoal(request.type, true);
}

BoardServices& BoardServices::Current() {
    return *Installed();
}

// The slot is never left null. The previous object is destroyed here, so a reference kept from
// Current() must not be used afterwards.
void BoardServices::Install(std::unique_ptr<BoardServices> services) {
    Installed() = services ? std::move(services) : std::make_unique<BoardServices>();
}

}  // namespace board
