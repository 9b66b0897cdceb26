/*
 * Runs coin pack purchases against a replaceable store service, with at most one request pending
 * at a time. Start records the request under a fresh number and asks the service; the answer is
 * accepted only while that number is still the one waiting, and only success grants the pack. The
 * service, the pending request and the last number are function-local statics, created on first
 * use and shared by all callers.
 */
#include "dialogs/shop/purchase_service.h"

#include <cstddef>

#include "engine/util/log.h"
#include "persistence/inventory_helper.h"
#include "persistence/life_status_helper.h"
#include "persistence/shop_config_data.h"

namespace dialogs {
namespace {

std::unique_ptr<PurchaseService>& Current() {
    static std::unique_ptr<PurchaseService> service;
    return service;
}

// The request waiting for its answer; a new number per request, so an old answer finds none.
struct PendingPack {
    int request = 0;
    int packIndex = -1;
};
std::optional<PendingPack>& Waiting() {
    static std::optional<PendingPack> pending;
    return pending;
}
int& LastRequest() {
    static int last = 0;
    return last;
}

void Grant(const persistence::ShopCoinData& pack) {
    persistence::InventoryHelper::Instance().AddItemAmount(persistence::InventoryItemType::Coins,
                                                           pack.CoinAmount);
    // Unlimited life is an extra that only packs with a positive LifeTime carry.
    if (pack.LifeTime > 0)
        persistence::LifeStatusHelper::Instance().AddUnlimitedLife(pack.LifeTime);
}

}  // namespace

void StandInPurchaseService::Purchase(std::string_view productId,
                                      std::function<void(PurchaseResult)> onFinished) {
    engine::LogInfo("purchase (stand-in): ", productId, _settings.fail ? " fails" : " succeeds");
    if (onFinished) onFinished(_settings.fail ? PurchaseResult::Failed : PurchaseResult::Succeeded);
}

PurchaseService& Purchases() {
    if (!Current()) Current() = std::make_unique<StandInPurchaseService>();
    return *Current();
}

void SetPurchaseService(std::unique_ptr<PurchaseService> service) {
    Current() = std::move(service);
}

bool CoinPackPurchase::Pending() {
    return Waiting().has_value();
}

bool CoinPackPurchase::Start(int packIndex, std::function<void(bool granted)> onFinished) {
    const auto& packs = persistence::ShopConfigData::Coins;
    if (packIndex < 0 || static_cast<std::size_t>(packIndex) >= packs.size() || Pending())
        return false;
    const int request = ++LastRequest();
    Waiting() = PendingPack{request, packIndex};
    const persistence::ShopCoinData& pack = packs[static_cast<std::size_t>(packIndex)];
    // The pack is captured by reference, so the shop's table must outlive the request.
    Purchases().Purchase(
        pack.PackageName, [request, &pack, onFinished = std::move(onFinished)](PurchaseResult r) {
            if (!Waiting() || Waiting()->request != request) {
                engine::LogWarning("purchase: a second answer for ", pack.PackageName, " ignored");
                return;
            }
            // Cleared before onFinished runs, so that callback can start another purchase.
            Waiting().reset();
            const bool granted = r == PurchaseResult::Succeeded;
            if (granted) Grant(pack);
            engine::LogInfo("purchase: ", pack.PackageName, granted ? " granted" : " not granted");
            if (onFinished) onFinished(granted);
        });
    return true;
}

// LastRequest keeps counting: if request 3 is forgotten, the next is 4, and a late answer to 3
// matches nothing.
void CoinPackPurchase::Reset() {
    Waiting().reset();
}

}  // namespace dialogs
