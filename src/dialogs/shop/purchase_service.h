#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace dialogs {

enum class PurchaseResult { Succeeded, Failed, Cancelled };

// The store behind the coin packs, reduced to what the shop needs: buy one product, hear once
// how it ended. Nothing is granted until it answers Succeeded.
class PurchaseService {
public:
    virtual ~PurchaseService() = default;
    virtual void Purchase(std::string_view productId,
                          std::function<void(PurchaseResult)> onFinished) = 0;
};

// There is no store in this build: the stand-in answers at once, as set.
class StandInPurchaseService final : public PurchaseService {
public:
    struct Settings {
        bool fail = false;
    };
    StandInPurchaseService() = default;
    explicit StandInPurchaseService(Settings settings) : _settings(settings) {}
    void Purchase(std::string_view productId,
                  std::function<void(PurchaseResult)> onFinished) override;
    [[nodiscard]] Settings& GetSettings() { return _settings; }

private:
    Settings _settings;
};

// The service in use: the stand-in until one is set.
[[nodiscard]] PurchaseService& Purchases();
void SetPurchaseService(std::unique_ptr<PurchaseService> service);

// Buys coin pack `index` of the shop's list. The coins are granted once, when the service
// answers Succeeded, whether or not the shop that asked still shows; a second answer and a
// second request while one is pending are ignored. `onFinished` hears whether coins came.
class CoinPackPurchase final {
public:
    [[nodiscard]] static bool Pending();
    // False when the index names no pack or a purchase is pending.
    static bool Start(int packIndex, std::function<void(bool granted)> onFinished);
    // Forgets a pending purchase (between tests and runs).
    static void Reset();
};

}  // namespace dialogs
