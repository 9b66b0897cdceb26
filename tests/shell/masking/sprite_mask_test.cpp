/*
 * Runs SpriteMask on real object trees and checks what it leaves behind: ids, levels and render
 * queues on the mask, materials and stencil tests on the sprites it covers. Most tests build a
 * tree, step one frame so that the masks update, and then read the results. Ids and materials are
 * static state that outlives a single engine, so the fixture resets both before a test adds its
 * first mask.
 */
#include "shell/masking/sprite_mask.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/materials.h"
#include "engine/render/render_component.h"
#include "engine/render/sprite_renderer.h"
#include "engine/util/log.h"
#include "shell/masking/skip_masking.h"
#include "shell/masking/sprite_masking_part.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace shell {
namespace {

using engine::StencilCompare;

class SpriteMaskTest : public ::testing::Test {
protected:
    // The engine member is already constructed when this body runs. What counts is that both
    // resets come before the first AddMask, so that the expected ids can start at 128 whatever
    // test ran before.
    SpriteMaskTest() {
        engine::Materials::Reset();
        SpriteMask::ResetStencilIds();
    }

    SpriteMask& AddMask(const std::string& name, engine::GameObject* parent = nullptr) {
        return engine.CreateGameObject(name, parent).AddComponent<SpriteMask>();
    }
    engine::SpriteRenderer& AddSprite(const std::string& name, engine::GameObject& parent) {
        return engine.CreateGameObject(name, &parent).AddComponent<engine::SpriteRenderer>();
    }
    void Step() { engine.Step(1.0f / 60.0f); }

    engine::Engine engine;
};

TEST_F(SpriteMaskTest, NestedMasksGetLevelsZeroOneTwoAndAFourthStaysAtTwo) {
    engine::LogCapture log;
    SpriteMask& root = AddMask("root");
    SpriteMask& second = AddMask("second", &root.gameObject());
    SpriteMask& third = AddMask("third", &second.gameObject());
    SpriteMask& fourth = AddMask("fourth", &third.gameObject());
    Step();
    const std::vector<const SpriteMask*> masks{&root, &second, &third, &fourth};
    const int levels[] = {0, 1, 2, 2};
    // Each level starts at its own bit, 128 >> level, and numbers its masks upwards from there:
    // 128, 64 and 32 for the first mask of levels 0, 1 and 2. The fourth mask shares level 2 with
    // the third, so it gets 32 + 1 = 33.
    const int ids[] = {128, 64, 32, 33};
    // Less passes where the masked reference is below the masked stored value. The second mask
    // draws where the root wrote 128, since 64 < 128. The third reads through 127, which drops the
    // root's bit: 32 < 64 passes inside the second mask, while a pixel that holds only 128 reads
    // as 0 and fails.
    const int readMasks[] = {255, 255, 127, 127};
    const StencilCompare writes[] = {StencilCompare::Always, StencilCompare::Less,
                                     StencilCompare::Less, StencilCompare::Less};
    for (std::size_t i = 0; i < masks.size(); ++i) {
        SCOPED_TRACE(i);
        SpriteMask& mask = const_cast<SpriteMask&>(*masks[i]);
        EXPECT_EQ(mask.level(), levels[i]);
        EXPECT_EQ(mask.stencilId(), ids[i]);
        EXPECT_EQ(mask.maskRenderQueue(), 3000 + 100 * levels[i]);
        const engine::Material& material = *engine::Materials::Instance().Get(mask.maskMaterial());
        EXPECT_EQ(material.GetInt("_Stencil"), ids[i]);
        EXPECT_EQ(material.GetInt("_StencilComp"), static_cast<int>(writes[i]));
        EXPECT_EQ(material.GetInt("_StencilReadMask"), readMasks[i]);
        EXPECT_EQ(material.RenderQueue(), 3000 + 100 * levels[i]);
    }
    // Levels count from 0, so the fourth mask would be level 3. It is reported with that number
    // and then held at 2.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "Maximum number of mask levels has been exceeded: max=2 current=3"));
}

TEST_F(SpriteMaskTest, TheThirtySecondMaskOnALevelGetsIdZeroAndLogs) {
    engine::LogCapture log;
    std::vector<SpriteMask*> masks;
    // One more mask than a level can number: the first 31 get 128 to 158, and the last gets 0,
    // which stands for having no id.
    for (int i = 0; i < 32; ++i)
        masks.push_back(&AddMask(fmt::format("mask{}", i)));
    Step();
    for (int i = 0; i < 31; ++i)
        EXPECT_EQ(masks[static_cast<std::size_t>(i)]->stencilId(), 128 + i);
    EXPECT_EQ(masks.back()->stencilId(), 0);
    // 158 & 31 = 30: the low five bits carry the mask's number within its level, and the bits
    // above them tell the level.
    EXPECT_EQ(masks[30]->maskIdPerLevel(), (128 + 30) & 31);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "Maximum number of mask per levels has been exceeded: 31"));
}

TEST_F(SpriteMaskTest, IdsComeBackWhenAMaskIsDestroyedOrDisabled) {
    std::vector<SpriteMask*> masks;
    // 31 masks use up the ids of level 0, so a newcomer can get a usable id only if one was given
    // back.
    for (int i = 0; i < 31; ++i)
        masks.push_back(&AddMask(fmt::format("mask{}", i)));
    Step();
    // Read the id before the mask is destroyed; the pointer in masks[4] must not be used after the
    // next step.
    const int freed = masks[4]->stencilId();
    engine.Destroy(masks[4]->gameObject());
    Step();
    engine::LogCapture log;
    SpriteMask& next = AddMask("next");
    Step();
    EXPECT_EQ(next.stencilId(), freed);

    const int disabledId = masks[7]->stencilId();
    // Disabling gives the id back at once, without a step, so the mask reads 0 straight away and
    // the id is free for the next mask.
    masks[7]->SetEnabled(false);
    EXPECT_EQ(masks[7]->stencilId(), 0);
    SpriteMask& another = AddMask("another");
    Step();
    EXPECT_EQ(another.stencilId(), disabledId);
    // The capture began after the level was full, so an id that failed to come back would have
    // left an error here.
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "Maximum number of mask"));
}

TEST_F(SpriteMaskTest, SpritesGetTheDefaultMaterialUnlessTheirsTestsTheStencil) {
    SpriteMask& mask = AddMask("mask");
    engine::SpriteRenderer& plain = AddSprite("plain", mask.gameObject());
    engine::SpriteRenderer& own = AddSprite("own", mask.gameObject());
    // This material uses the mask's own sprite shader and carries stencil values, so the sprite
    // keeps it. The mask writes its test into the material instead, replacing the 0 and 8 set here
    // with its id 128 and Equal.
    const engine::MaterialId ownMaterial =
        engine::Materials::Instance().Create("tinted", mask.spritesShader());
    engine::Materials::Instance().Get(ownMaterial)->SetInt("_Stencil", 0);
    engine::Materials::Instance().Get(ownMaterial)->SetInt("_StencilComp", 8);
    own.SetSharedMaterial(ownMaterial);
    engine::SpriteRenderer& without = AddSprite("without", mask.gameObject());
    // The default sprite shader has no stencil test, so a sprite left on this material would
    // ignore the mask; the mask swaps the material for its own.
    const engine::MaterialId noStencil =
        engine::Materials::Instance().Create("glow", engine::kDefaultSpriteShader);
    without.SetSharedMaterial(noStencil);
    engine::GameObject& skipped = engine.CreateGameObject("skipped", &mask.gameObject());
    // SkipMasking sits on the parent, not on the sprite, which shows that it takes the whole
    // branch below it out of the masking.
    skipped.AddComponent<SkipMasking>();
    engine::SpriteRenderer& underSkip = AddSprite("underSkip", skipped);
    engine::GameObject& part = engine.CreateGameObject("part", &mask.gameObject());
    // A part belongs to the mask's shape: its sprite is drawn with the mask material and so writes
    // the stencil instead of testing it.
    part.AddComponent<SpriteMaskingPart>();
    engine::SpriteRenderer& partSprite = part.AddComponent<engine::SpriteRenderer>();
    Step();

    EXPECT_EQ(plain.SharedMaterial(), mask.defaultSpriteMaterial());
    EXPECT_EQ(without.SharedMaterial(), mask.defaultSpriteMaterial());
    EXPECT_EQ(own.SharedMaterial(), ownMaterial);
    EXPECT_EQ(underSkip.SharedMaterial(), engine::MaterialId::Default);
    EXPECT_EQ(partSprite.SharedMaterial(), mask.maskMaterial());
    for (const engine::SpriteRenderer* sprite : {&plain, &own}) {
        const engine::StencilMode stencil = sprite->Stencil();
        // Equal with 128 draws the sprites only where the root mask wrote its id, and they write
        // nothing themselves, so one sprite can't spoil the test for the next.
        EXPECT_EQ(stencil.compare, StencilCompare::Equal);
        EXPECT_EQ(stencil.reference, 128);
        EXPECT_FALSE(stencil.write);
    }
    // The kept material also moves to the queue of its mask's level: 3000 + 100 * 0.
    EXPECT_EQ(engine::Materials::Instance().Get(ownMaterial)->RenderQueue(), 3000);

    // The flag is a plain field and does nothing by itself; updateSprites() walks the children
    // again and applies it, this time replacing even a material that tests the stencil.
    mask.forceDefaultMaterialOnChilds = true;
    mask.updateSprites();
    EXPECT_EQ(own.SharedMaterial(), mask.defaultSpriteMaterial());
}

TEST_F(SpriteMaskTest, TheMaskWritesTheStencilAndHidesItsColoursUnlessShown) {
    SpriteMask& mask = AddMask("mask");
    Step();
    auto* renderer = mask.gameObject().GetComponent<engine::MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_TRUE(renderer->Stencil().write);
    EXPECT_FALSE(renderer->Stencil().colorWrite);
    // The switch reaches the renderer at once, with no step in between. The stencil write is
    // separate from it, so a mask masks whether or not its graphics show.
    mask.SetShowMaskGraphics(true);
    EXPECT_TRUE(renderer->Stencil().colorWrite);
}

// One row of the table below: the state of the mask, and the test its sprites must end up with.
struct ComparisonCase {
    const char* name;
    bool nested;
    bool inverted;
    bool disabled;
    StencilCompare expected;
    bool parentsId;  // the sprites test against the parent's id, not the mask's own
};

// Nested inverted uses Less where a root uses NotEqual, because its sprites must still stay inside
// the parent. With ids 128 and 64, a pixel of the parent alone passes (64 < 128), one the nested
// mask wrote fails (64 < 64), and so does one outside both (64 < 0). NotEqual would also draw
// outside the parent.
const ComparisonCase kComparisonCases[] = {
    {"root", false, false, false, StencilCompare::Equal, false},
    {"root inverted", false, true, false, StencilCompare::NotEqual, false},
    {"root disabled draws everywhere", false, false, true, StencilCompare::Always, false},
    {"nested", true, false, false, StencilCompare::Equal, false},
    {"nested inverted", true, true, false, StencilCompare::Less, false},
    {"nested disabled clips to the parent", true, false, true, StencilCompare::Equal, true},
    {"nested inverted disabled clips to the parent", true, true, true, StencilCompare::Equal, true},
};

TEST_F(SpriteMaskTest, SpritesCompareByEnabledInvertedAndLevel) {
    for (const ComparisonCase& c : kComparisonCases) {
        SCOPED_TRACE(c.name);
        SpriteMask& parent = AddMask("parent");
        // Without nesting, mask and parent are the same object, so disabling the mask then
        // disables the root.
        SpriteMask& mask = c.nested ? AddMask("mask", &parent.gameObject()) : parent;
        engine::SpriteRenderer& sprite = AddSprite("sprite", mask.gameObject());
        mask.SetInverted(c.inverted);
        Step();
        const int parentId = parent.stencilId();
        // No step follows, so the sprites must get their new test from SetEnabled itself.
        if (c.disabled) mask.SetEnabled(false);
        const engine::StencilMode stencil = sprite.Stencil();
        EXPECT_EQ(stencil.compare, c.expected);
        if (c.parentsId) {
            EXPECT_EQ(stencil.reference, parentId);
        } else if (!c.disabled) {
            // A disabled root is left out: its sprites compare with Always, so the reference has
            // no effect.
            EXPECT_EQ(stencil.reference, mask.stencilId());
        }
        engine.Destroy(parent.gameObject());
        Step();
    }
}

// The parent's walk goes on past a nested mask whose own update walked its subtree in between.
TEST_F(SpriteMaskTest, SiblingsAfterANestedMaskKeepTheParentsTest) {
    SpriteMask& parent = AddMask("parent");
    engine::SpriteRenderer& before = AddSprite("before", parent.gameObject());
    SpriteMask& nested = AddMask("nested", &parent.gameObject());
    engine::SpriteRenderer& inner = AddSprite("inner", nested.gameObject());
    engine::SpriteRenderer& after = AddSprite("after", parent.gameObject());
    Step();
    // The parent has id 128 and the nested mask 64. If the nested walk left its own values in
    // state that both walks share, the sprite called after would test 64 and vanish outside the
    // nested mask.
    EXPECT_EQ(before.Stencil().reference, parent.stencilId());
    EXPECT_EQ(after.Stencil().reference, parent.stencilId());
    EXPECT_EQ(inner.Stencil().reference, nested.stencilId());
    EXPECT_EQ(inner.SharedMaterial(), nested.defaultSpriteMaterial());
    EXPECT_EQ(after.SharedMaterial(), parent.defaultSpriteMaterial());
}

TEST_F(SpriteMaskTest, AnObjectListedOnTwoMasksStaysWithTheFirst) {
    SpriteMask& first = AddMask("first");
    SpriteMask& second = AddMask("second");
    engine::GameObject& elsewhere = engine.CreateGameObject("elsewhere");
    engine::SpriteRenderer& sprite = elsewhere.AddComponent<engine::SpriteRenderer>();
    // The object is a child of neither mask, so only these lists connect it to them.
    first.maskedObjects.emplace_back(elsewhere);
    second.maskedObjects.emplace_back(elsewhere);
    Step();
    // The mask puts this component on the object it covers, and the owner stored there is what
    // keeps a second mask from taking the object over.
    auto* masking = elsewhere.GetComponent<SpriteMaskingComponent>();
    ASSERT_NE(masking, nullptr);
    EXPECT_EQ(masking->owner(), &first);
    EXPECT_EQ(sprite.SharedMaterial(), first.defaultSpriteMaterial());
    EXPECT_EQ(sprite.Stencil().reference, first.stencilId());
    // Another update of the second mask must still respect the owner; otherwise the result would
    // depend on which mask ran last.
    second.update();
    EXPECT_EQ(sprite.Stencil().reference, first.stencilId());
}

TEST_F(SpriteMaskTest, ASpriteAddedLaterIsMaskedByUpdateFor) {
    SpriteMask& mask = AddMask("mask");
    engine::GameObject& holder = engine.CreateGameObject("holder", &mask.gameObject());
    Step();
    engine::SpriteRenderer& late = AddSprite("late", holder);
    EXPECT_EQ(late.SharedMaterial(), engine::MaterialId::Default);
    // Adding a sprite doesn't mask it, as the line above shows. updateFor finds the mask up the
    // tree, here past the holder, applies it to the sprite without a step and returns it, or
    // returns null when no mask is above.
    EXPECT_EQ(SpriteMask::updateFor(late.transform()), &mask);
    EXPECT_EQ(late.Stencil().compare, StencilCompare::Equal);
    EXPECT_EQ(late.Stencil().reference, mask.stencilId());
    engine::GameObject& outside = engine.CreateGameObject("outside");
    EXPECT_EQ(SpriteMask::updateFor(outside.transform()), nullptr);
}

TEST_F(SpriteMaskTest, OwnerIdsCompareExactly) {
    struct Case {
        std::string_view name;
        std::optional<std::string_view> owner;
    };
    // The id is the text after the marker and stops before the suffix of a cloned material. A
    // marker with nothing behind it counts as having no owner.
    const Case cases[] = {
        {"SpriteMask/Default OWNER_ID:12.1", "12.1"},
        {"SpriteMask/Default OWNER_ID:12.1 (Clone)", "12.1"},
        {"SpriteMask/Default", std::nullopt},
        {"odd OWNER_ID:", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SpriteMask::OwnerIdOf(c.name), c.owner);
    }

    // A child's material made by a mask whose id merely starts with this one's is not its own.
    engine::GameObject& object = engine.CreateGameObject("mask");
    object.SetActive(false);  // the mask wakes, and clears foreign materials, on activation
    engine::SpriteRenderer& foreign = AddSprite("foreign", object);
    engine::SpriteRenderer& own = AddSprite("own", object);
    SpriteMask& mask = object.AddComponent<SpriteMask>();
    engine::Materials& materials = engine::Materials::Instance();
    const std::string prefix = "SpriteMask/Default OWNER_ID:" + mask.instanceId();
    // If this mask's id were 12.1, the foreign one would be 12.17. Looking for the id as a mere
    // prefix would take both for its own and leave the foreign material in place.
    foreign.SetSharedMaterial(materials.Create(prefix + "7", "SpriteMask/Default"));
    const engine::MaterialId ours = materials.Create(prefix + " (Clone)", "SpriteMask/Default");
    own.SetSharedMaterial(ours);
    // Waking the mask is enough to sort the materials out: the foreign one falls back to the
    // default, while the clone of its own stays.
    object.SetActive(true);
    EXPECT_EQ(foreign.SharedMaterial(), engine::MaterialId::Default);
    EXPECT_EQ(own.SharedMaterial(), ours);
}

TEST_F(SpriteMaskTest, UnsupportedChangesOnlyWarn) {
    engine::LogCapture log;
    SpriteMask& mask = AddMask("mask");
    // The type comes first because the size and texture warnings depend on it.
    mask.SetType(SpriteMask::Type::Sprite);
    mask.SetSize({3, 3});
    mask.SetTexture(engine::TextureId{});
    // The three calls are refused with different messages, and a refused shader leaves the current
    // one in place, as the last check shows.
    mask.SetSpritesShader("");
    mask.SetSpritesShader("Nope/Shader");
    mask.SetSpritesShader("Sprites/Default");
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Warning, "Size change not supported on mask type: Sprite"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                             "Texture change not supported on mask type: Sprite"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Shader is null"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Shader 'Nope/Shader' not supported!"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                             "Shader 'Sprites/Default' doesn't support Stencil buffer"));
    EXPECT_EQ(mask.spritesShader(), "SpriteMask/Default");
}

}  // namespace
}  // namespace shell
