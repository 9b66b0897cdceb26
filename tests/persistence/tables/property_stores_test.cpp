/*
 * Checks three key-value stores against a fresh database: one for plain text, one for counts and
 * one for values with a sync mark. In each of them writing a key again replaces its value, and the
 * tests show how the stores differ in what a missing key reads as.
 */
#include "fixtures/persistence/temp_player_data.h"
#include "persistence/tables/cache_operation_once_db_manager.h"
#include "persistence/tables/cache_sync_properties_db_manager.h"
#include "persistence/tables/simple_db_property_dao.h"

#include <gtest/gtest.h>

namespace persistence {
namespace {

using test::TempPlayerData;

TEST(SimpleDbPropertyDao, SecondWriteOfAKeyReplacesItsValueInTheSameRow) {
    TempPlayerData data;
    auto& store = SimpleDbPropertyDao::Instance();
    EXPECT_EQ(store.FindValueByKey("SelectedLang"), std::nullopt);
    store.UpdateOrCreateValueByKey("SelectedLang", "en");
    store.UpdateOrCreateValueByKey("SelectedLang", "tr");
    EXPECT_EQ(store.FindValueByKey("SelectedLang"), "tr");
    EXPECT_EQ(store.CountAll(), 1);
}

// A quote in a key must survive writing, lookup and deletion alike.
TEST(SimpleDbPropertyDao, KeysWithQuotesAndBothDeletePaths) {
    TempPlayerData data;
    auto& store = SimpleDbPropertyDao::Instance();
    store.UpdateOrCreateValueByKey("o'clock", "1");
    store.UpdateOrCreateValueByKey("other", "2");
    EXPECT_EQ(store.FindValueByKey("o'clock"), "1");
    store.DeleteByKey("o'clock");
    store.RemoveKey("other");
    EXPECT_EQ(store.CountAll(), 0);
}

TEST(SimpleDbPropertyDao, FindWithDefaultStoresTheDefaultOnce) {
    TempPlayerData data;
    auto& store = SimpleDbPropertyDao::Instance();
    EXPECT_EQ(store.FindValueByKey("k", "first"), "first");
    // The first call stored its default, so the second default is ignored.
    EXPECT_EQ(store.FindValueByKey("k", "second"), "first");
}

TEST(CacheOperationOnceDBManager, MissingKeyReadsZero) {
    TempPlayerData data;
    auto& store = CacheOperationOnceDBManager::Instance();
    EXPECT_EQ(store.FindValueByKey("Tutorial10"), 0);
    store.UpdateOrCreateValueByKey("Tutorial10", 1);
    store.UpdateOrCreateValueByKey("Tutorial10", 3);
    EXPECT_EQ(store.FindValueByKey("Tutorial10"), 3);
    // A default given explicitly is stored like a written value, so the plain read after it gives
    // 7 and not 0.
    EXPECT_EQ(store.FindValueByKey("Missing", 7), 7);
    EXPECT_EQ(store.FindValueByKey("Missing"), 7);
}

TEST(CacheOperationOnceDBManager, RemoveAllStartingWithFollowsLikeRules) {
    TempPlayerData data;
    auto& store = CacheOperationOnceDBManager::Instance();
    for (const char* key : {"Tutorial10", "Tutorial13", "tutorial17", "Tutorial20", "Tutor'1x"}) {
        store.UpdateOrCreateValueByKey(key, 1);
    }
    // Tutorial10, Tutorial13 and tutorial17 match the prefix and go, while Tutorial20 and Tutor'1x
    // stay.
    store.RemoveAllStartingWith("Tutorial1");
    EXPECT_EQ(store.FindValueByKey("Tutorial10"), 0);
    EXPECT_EQ(store.FindValueByKey("Tutorial13"), 0);
    EXPECT_EQ(store.FindValueByKey("tutorial17"), 0);  // LIKE ignores ASCII case
    EXPECT_EQ(store.FindValueByKey("Tutorial20"), 1);
    store.RemoveAllStartingWith("Tutor'");
    EXPECT_EQ(store.FindValueByKey("Tutor'1x"), 0);
    // Only Tutorial20 is left, which also shows that the plain reads of missing keys above added
    // no rows.
    EXPECT_EQ(store.CountAll(), 1);
}

TEST(CacheSyncPropertiesDBManager, SyncMarkDecidesIsKeySynced) {
    TempPlayerData data;
    auto& store = CacheSyncPropertiesDBManager::Instance();
    // A key without a row counts as synced; a row marked 0 does not.
    EXPECT_TRUE(store.IsKeySynced("FennoGiftBox"));
    store.UpdateOrCreateValueByKey("FennoGiftBox", "10", 0);
    EXPECT_FALSE(store.IsKeySynced("FennoGiftBox"));
    store.UpdateOrCreateValueByKey("FennoGiftBox", "20", 1);
    EXPECT_TRUE(store.IsKeySynced("FennoGiftBox"));
    EXPECT_EQ(store.FindValueByKey("FennoGiftBox"), "20");
    EXPECT_EQ(store.CountAll(), 1);
    store.DeleteByKey("FennoGiftBox");
    EXPECT_EQ(store.FindValueByKey("FennoGiftBox"), std::nullopt);
}

}  // namespace
}  // namespace persistence
