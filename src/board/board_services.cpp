#include "board/board_services.h"

namespace board {
namespace {

std::unique_ptr<BoardServices>& Installed() {
    static std::unique_ptr<BoardServices> services = std::make_unique<BoardServices>();
    return services;
}

}  // namespace

BoardServices& BoardServices::Current() {
    return *Installed();
}

void BoardServices::Install(std::unique_ptr<BoardServices> services) {
    Installed() = services ? std::move(services) : std::make_unique<BoardServices>();
}

}  // namespace board
