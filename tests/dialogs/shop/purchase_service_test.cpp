/*
 * Tests that a coin pack pays out once at most, and only for the purchase that is still waiting.
 * CoinPackPurchase keeps its pending request in static state and talks to the installed
 * PurchaseService; ScriptedStore takes that place, keeps the callbacks and lets a test answer
 * late, twice or not at all. SetUp clears the pending request and puts the balance at 100, so each
 * expected sum starts there.
 */
#include "dialogs/shop/purchase_service.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/engine.h"
#include "fixtures/persistence/temp_player_data.h"
#include "persistence/inventory_helper.h"
#include "persistence/shop_config_data.h"

namespace dialogs {
namespace {

using persistence::InventoryItemType;

// A store whose answers the test gives, as often as it likes.
class ScriptedStore final : public PurchaseService {
public:
    void Purchase(std::string_view productId,
                  std::function<void(PurchaseResult)> onFinished) override {
        products.emplace_back(productId);
        // The callback is kept and not run, so the purchase stays pending until the test calls it;
        // it can be called again later.
        answers.push_back(std::move(onFinished));
    }
    std::vector<std::string> products;
    std::vector<std::function<void(PurchaseResult)>> answers;
};

class CoinPackPurchaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        CoinPackPurchase::Reset();
        auto owned = std::make_unique<ScriptedStore>();
        // Ownership moves to SetPurchaseService on the next line. The raw pointer is valid only
        // until another service is installed.
        store = owned.get();
        SetPurchaseService(std::move(owned));
        persistence::InventoryHelper::Instance().SetItemAmount(InventoryItemType::Coins, 100,
                                                               false);
    }
    void TearDown() override {
        CoinPackPurchase::Reset();
        SetPurchaseService(nullptr);
    }
    static int Coins() {
        return persistence::InventoryHelper::Instance().GetItemAmount(InventoryItemType::Coins);
    }

    engine::Engine engine;
    test::TempPlayerData player;
    ScriptedStore* store = nullptr;
};

TEST_F(CoinPackPurchaseTest, CoinsComeOnlyOnceAndOnlyOnSuccess) {
    // Pack 2 is worth 1200 coins, so success gives 100 + 1200 = 1300. Each answer is followed by a
    // late success: it must neither pay a second time nor turn a failure or a cancellation into a
    // payment.
    const struct {
        const char* name;
        PurchaseResult answer;
        int coins;
    } cases[] = {
        {"succeeded", PurchaseResult::Succeeded, 100 + 1200},
        {"failed", PurchaseResult::Failed, 100},
        {"cancelled", PurchaseResult::Cancelled, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Run again for each row to get a new store with empty lists and a balance of 100;
        // answers[0] is then this row's own request.
        SetUp();
        std::vector<bool> heard;
        ASSERT_TRUE(CoinPackPurchase::Start(2, [&](bool granted) { heard.push_back(granted); }));
        ASSERT_EQ(store->products, std::vector<std::string>{"coinpkg.10"});
        EXPECT_EQ(Coins(), 100) << "nothing before the store answers";
        EXPECT_FALSE(CoinPackPurchase::Start(2, {})) << "one purchase at a time";
        store->answers[0](c.answer);
        store->answers[0](PurchaseResult::Succeeded);  // a repeated answer
        EXPECT_EQ(Coins(), c.coins);
        EXPECT_EQ(heard, std::vector<bool>{c.answer == PurchaseResult::Succeeded});
        EXPECT_FALSE(CoinPackPurchase::Pending());
    }
}

// The two packs differ in value, so the balance tells which request paid: pack 0 would add 25,
// pack 1 adds 200. The old callback is still callable after the reset but no longer belongs to the
// pending purchase.
TEST_F(CoinPackPurchaseTest, AnAnswerAfterAResetGrantsNothing) {
    ASSERT_TRUE(CoinPackPurchase::Start(0, {}));
    CoinPackPurchase::Reset();
    ASSERT_TRUE(CoinPackPurchase::Start(1, {}));
    store->answers[0](PurchaseResult::Succeeded);
    EXPECT_EQ(Coins(), 100) << "the forgotten request";
    store->answers[1](PurchaseResult::Succeeded);
    EXPECT_EQ(Coins(), 100 + 200);
}

TEST_F(CoinPackPurchaseTest, NoPackBehindTheIndexStartsNothing) {
    EXPECT_FALSE(CoinPackPurchase::Start(-1, {}));
    // One past the last pack, the first index above the range; -1 is the first below it.
    EXPECT_FALSE(
        CoinPackPurchase::Start(static_cast<int>(persistence::ShopConfigData::Coins.size()), {}));
    EXPECT_TRUE(store->products.empty());
}

TEST_F(CoinPackPurchaseTest, TheStandInFailsWhenSetTo) {
    for (const bool fail : {false, true}) {
        SCOPED_TRACE(fail ? "set to fail" : "set to succeed");
        SetUp();
        SetPurchaseService(std::make_unique<StandInPurchaseService>(
            StandInPurchaseService::Settings{.fail = fail}));
        ASSERT_TRUE(CoinPackPurchase::Start(0, {}));
        EXPECT_EQ(Coins(), fail ? 100 : 125);
    }
}

}  // namespace
}  // namespace dialogs
