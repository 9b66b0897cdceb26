/*
 * Assembles cells and cubes in code: child objects are created under a parent, given sprite slots
 * and handed to the Cell or SolidColorItem that uses them. CreateSolidColorItem makes a fresh
 * object and leaves the assembly to BuildSolidColorItem, so cubes built on an existing object get
 * the same structure. The item type is applied after all parts are wired.
 */
#include "board/core/board_prefabs.h"

#include "board/core/board_sprites.h"
#include "board/core/cell.h"
#include "board/core/defined_sorting.h"
#include "board/core/solid_color_item.h"
#include "board/core/sprite_slot.h"
#include "board/core/squash_and_strech_on_fall.h"
#include "engine/core/engine.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/sorting_layers.h"

#include <fmt/format.h>

namespace board {
namespace {

// Must match the tag by which the tap listener recognises a cell's collider.
constexpr std::string_view kCellTag = "Cell";
// Cell backgrounds draw under everything on the board.
constexpr int kCellBackgroundOrder = 0;

}  // namespace

Cell& CreateCell(engine::GameObject& container, int x, int y, bool exists) {
    engine::GameObject& object =
        engine::CreateGameObject(fmt::format("Cell_X{0}_Y{1}", x, y), &container);
    object.SetTag(std::string(kCellTag));
    // Column and row serve directly as local units, so cell (3, 2) sits at (3, 2, 0) and one-unit
    // colliders of neighbours meet without overlapping.
    object.transform().SetLocalPosition({static_cast<float>(x), static_cast<float>(y), 0.0f});
    Cell& cell = object.AddComponent<Cell>();
    cell.SetCoordinates(x, y);
    cell.SetExists(exists);

    // A hole gets no collider, so a touch cannot hit it, but it still carries a Cell component and
    // a bubble slot.
    if (exists) {
        // Taps find the cell by this one-unit square.
        object.AddComponent<engine::BoxCollider2D>();
        engine::GameObject& background = engine::CreateGameObject("Background", &object);
        auto& sprite = background.AddComponent<SpriteSlot>();
        sprite.SetSpritePath(kCellSprite);
        sprite.SetSorting({engine::SortingLayers::kDefaultLayerId, kCellBackgroundOrder});
    }

    engine::GameObject& bubble = engine::CreateGameObject("Bubble", &object);
    auto& bubbleSprite = bubble.AddComponent<SpriteSlot>();
    bubbleSprite.SetSorting(DefinedSortingsExtensions::GetSorting(DefinedSorting::Bubbles));
    // The slot has no sprite path yet; Cell::ShowBubble sets one and enables it.
    bubbleSprite.SetEnabled(false);
    cell.SetBubbleSpriteRenderer(bubbleSprite);
    return cell;
}

SolidColorItem& CreateSolidColorItem(engine::GameObject& container, ItemType type) {
    engine::GameObject& object = engine::CreateGameObject("SolidColorItem", &container);
    SolidColorItem& item = BuildSolidColorItem(object);
    item.SetupItem(type);
    return item;
}

SolidColorItem& BuildSolidColorItem(engine::GameObject& object) {
    auto& item = object.AddComponent<SolidColorItem>();

    engine::GameObject& relative = engine::CreateGameObject("RelativeContainer", &object);
    item.SetRelativeContainer(relative);

    engine::GameObject& spriteObject = engine::CreateGameObject("Sprite", &relative);
    item.SetCurrentSpriteRenderer(spriteObject.AddComponent<SpriteSlot>());
    item.SetFallListener(spriteObject.AddComponent<SquashAndStrechOnFall>());

    // The glow stays on but transparent; the merge motion fades it in.
    engine::GameObject& glowObject = engine::CreateGameObject("Glow", &relative);
    auto& glow = glowObject.AddComponent<SpriteSlot>();
    glow.SetSpritePath(kCubeGlowSprite);
    glow.SetColor(engine::Color::Clear());
    glow.SetSorting(
        {DefinedSortingsExtensions::MechanicsLayerId(), SolidColorItem::kGlowSortingOrder});
    item.SetGlowSpriteRenderer(glow);

    item.SetHighlightColor(kCubeHighlightColor);
    // Runs once the renderers, fall listener and highlight colour are in place. No type has been
    // set here, so callers that need one call SetupItem afterwards.
    item.AfterPoolInit();
    return item;
}

}  // namespace board
