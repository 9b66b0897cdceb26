/*
 * Builds the effect prefabs in code from the template table. For a row, BuildLook puts the
 * particle systems of its look on the root and on child objects and notes them in Parts;
 * AddPlayerFor then adds the row's kind of player and points its handles at those systems. Look
 * and player are chosen separately, so a player may be given a part that its look does not have.
 * The prefabs are created together on first use and found by id, with names resolved by a scan of
 * the table.
 */
#include "items/effects/particle_templates.h"

#include "board/core/defined_sorting.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/particles/particle_system.h"
#include "engine/render/render_service.h"
#include "items/effects/colored_particle_players.h"
#include "items/effects/disco_ray_particle_player.h"
#include "items/effects/disco_ray_rotate.h"
#include "items/effects/effect_colors.h"
#include "items/effects/shadow_particle_player.h"
#include "items/effects/solid_color_particle_player.h"
#include "items/effects/sorting_particle_player.h"

#include <memory>
#include <vector>

namespace items {
namespace {

using engine::Color;
using engine::GameObject;
using engine::ParticleSettings;
using engine::ParticleSystem;

constexpr std::string_view kGlowSprite = "sprites/particles/glow.svg";
constexpr std::string_view kShardSprite = "sprites/particles/shard.svg";
constexpr std::string_view kSparkleSprite = "sprites/particles/sparkle.svg";
constexpr std::string_view kRingSprite = "sprites/particles/ring.svg";

// Effects draw on the board's layer above every item row (items end near 1300) and below the
// duck's rescue; parts of one effect stack in this order.
constexpr int kSmokeOrder = 1990;
constexpr int kFlashOrder = 2000;
constexpr int kPiecesOrder = 2010;
constexpr int kSparkleOrder = 2020;
constexpr float kShardGravity = 9.0f;  // world units per second², a cube is one unit
constexpr engine::Vec3 kShadowOffset{0.06f, -0.08f, 0.0f};
constexpr Color kShadowColor{0.0f, 0.0f, 0.0f, 0.35f};
constexpr Color kFadeOut{1.0f, 1.0f, 1.0f, 0.0f};
constexpr Color kSmokeColor{0.92f, 0.92f, 0.96f, 0.45f};
// Goes into RotationSpeed, which the player multiplies by 5: 36 gives 180 degrees a second.
constexpr float kDiscoRaySpin = 36.0f;
constexpr float kTossFanDegrees = 50.0f;
// DiscoRayRotate also multiplies by 5, so the glow turns 60 degrees a second.
constexpr float kDiscoGlowSpin = 12.0f;

using Look = ParticleLook;
using Player = ParticlePlayerKind;

// Splits a packed 0xRRGGBB value: 0xFF8000 gives 255, 128 and 0, which Rgb turns into about (1.0,
// 0.5, 0.0), opaque. Bits above the low 24 are ignored.
constexpr Color TintOf(std::uint32_t rgb) {
    return Rgb(static_cast<int>((rgb >> 16) & 0xFF), static_cast<int>((rgb >> 8) & 0xFF),
               static_cast<int>(rgb & 0xFF));
}
// Checked at compile time: full channels must come out as exactly the engine's white, with no
// rounding error.
static_assert(TintOf(0xFFFFFF) == Color::White());

constexpr Color kWhite = Color::White();

// The systems one look made, for the player to wire.
struct Parts {
    // Each look below sets this one, on the root object. The other pointers stay null when the
    // look has no such part.
    ParticleSystem* main = nullptr;
    ParticleSystem* pieces = nullptr;
    ParticleSystem* bigPieces = nullptr;
    ParticleSystem* sparkles = nullptr;
    ParticleSystem* smoke = nullptr;
    ParticleSystem* glow = nullptr;
    // Filled by the crate look alone, with the pieces and their dark copy.
    std::vector<engine::Handle<ParticleSystem>> shadows;
};

// Puts the system on the one layer shared by these effects, so the order number decides which part
// covers which.
ParticleSystem& AddSystem(GameObject& object, ParticleSettings settings, int order) {
    auto& system = object.AddComponent<ParticleSystem>(std::move(settings));
    system.SetSortingLayerId(board::DefinedSortingsExtensions::MechanicsLayerId());
    system.SetSortingOrder(order);
    return system;
}

// An object of its own gives the system its own transform, so it can be shifted or spun without
// moving the root.
ParticleSystem& AddChildSystem(GameObject& parent, std::string name, ParticleSettings settings,
                               int order) {
    GameObject& child = engine::CreateGameObject(std::move(name), &parent);
    return AddSystem(child, std::move(settings), order);
}

// One motionless particle that swells while it fades. With size 1.3 it grows from 0.78 to 1.95.
ParticleSettings Flash(Color color, float size) {
    ParticleSettings s;
    s.duration = 0.3f;
    s.bursts = {{.time = 0.0f, .minCount = 1, .maxCount = 1}};
    s.startLifetime = {0.28f, 0.28f};
    s.startSpeed = {0.0f, 0.0f};
    s.startSize = {size, size};
    s.sizeOverLifetime = {0.6f, 1.5f};
    s.startColor = color;
    s.colorOverLifetime = true;
    s.lifetimeEndColor = kFadeOut;
    s.maxParticles = 2;
    s.sprite = engine::LoadSprite(kGlowSprite);
    return s;
}

// `size` and `speed` are upper limits. A size of 0.2 gives pieces of 0.12 to 0.2, and a speed of
// 4.5 gives 2.475 to 4.5.
ParticleSettings Shards(Color color, int minCount, int maxCount, float size, float speed) {
    ParticleSettings s;
    s.duration = 0.2f;
    s.bursts = {{.time = 0.0f, .minCount = minCount, .maxCount = maxCount}};
    s.startLifetime = {0.45f, 0.75f};
    s.startSpeed = {speed * 0.55f, speed};
    s.startSize = {size * 0.6f, size};
    s.startRotation = {0.0f, 360.0f};
    // The range crosses zero, so pieces tumble in either direction.
    s.rotationSpeed = {-540.0f, 540.0f};
    s.gravity = kShardGravity;
    s.drag = 1.2f;
    s.shapeRadius = 0.15f;
    s.sizeOverLifetime = {1.0f, 0.35f};
    s.startColor = color;
    s.colorOverLifetime = true;
    s.lifetimeStartColor = kWhite;
    // Fades to a fifth rather than to nothing; the pieces also shrink to 0.35 of their size by
    // then.
    s.lifetimeEndColor = Color{1.0f, 1.0f, 1.0f, 0.2f};
    s.maxParticles = maxCount * 2;  // room for a doubled burst
    s.sprite = engine::LoadSprite(kShardSprite);
    return s;
}

ParticleSettings Sparkles(Color color, int count, float speed) {
    ParticleSettings s;
    s.duration = 0.2f;
    // The lower bound is `count` less 2, so callers must pass at least 2. The smallest count used
    // below is 3, which gives 1 to 3 sparkles.
    s.bursts = {{.time = 0.0f, .minCount = count - 2, .maxCount = count}};
    s.startLifetime = {0.4f, 0.7f};
    s.startSpeed = {speed * 0.4f, speed};
    s.startSize = {0.12f, 0.24f};
    s.startRotation = {0.0f, 90.0f};
    s.rotationSpeed = {-180.0f, 180.0f};
    s.drag = 2.5f;
    s.shapeRadius = 0.2f;
    s.startColor = color;
    s.colorOverLifetime = true;
    s.lifetimeEndColor = kFadeOut;
    // Twice the largest burst, as with the shards, because Bursting lists the sparkles among the
    // systems to scale.
    s.maxParticles = count * 2;
    s.sprite = engine::LoadSprite(kSparkleSprite);
    return s;
}

ParticleSettings Smoke() {
    ParticleSettings s;
    s.duration = 0.3f;
    // Held back by 0.02 s, so the flash is seen first.
    s.bursts = {{.time = 0.02f, .minCount = 3, .maxCount = 5}};
    s.startLifetime = {0.5f, 0.8f};
    s.startSpeed = {0.2f, 0.6f};
    s.startSize = {0.45f, 0.7f};
    s.sizeOverLifetime = {0.7f, 1.6f};
    s.gravity = -0.6f;  // drifts up
    s.shapeRadius = 0.2f;
    s.startColor = kSmokeColor;
    s.colorOverLifetime = true;
    s.lifetimeEndColor = kFadeOut;
    // Just above the largest burst of 5. Smoke is not in the Bursting list, so it needs no room
    // for a doubled burst.
    s.maxParticles = 6;
    s.sprite = engine::LoadSprite(kGlowSprite);
    return s;
}

ParticleSettings Wave(Color color, float size) {
    ParticleSettings s = Flash(color, size);
    s.startLifetime = {0.4f, 0.4f};
    s.sizeOverLifetime = {0.25f, 1.6f};
    s.sprite = engine::LoadSprite(kRingSprite);
    return s;
}

ParticleSettings Trail(Color color) {
    ParticleSettings s;
    s.duration = 1.0f;
    // A looping system does not finish by itself: it has to be stopped before the finished-check
    // can recycle its player.
    s.looping = true;
    s.rateOverTime = 45.0f;
    s.startLifetime = {0.25f, 0.4f};
    s.startSpeed = {0.05f, 0.3f};
    s.startSize = {0.2f, 0.35f};
    s.sizeOverLifetime = {1.0f, 0.2f};
    s.startColor = color;
    s.colorOverLifetime = true;
    s.lifetimeEndColor = kFadeOut;
    s.space = engine::ParticleSpace::World;  // a moving emitter leaves its trail behind
    // 45 a second, each living at most 0.4 s, makes about 18 at once, which fits under this cap.
    s.maxParticles = 24;
    s.sprite = engine::LoadSprite(kGlowSprite);
    return s;
}

ParticleSettings Glow(Color color, float size) {
    ParticleSettings s;
    s.duration = 1.0f;
    s.looping = true;
    s.rateOverTime = 3.0f;
    // Shows a glow at once; the rate alone would bring the first only after about a third of a
    // second.
    s.bursts = {{.time = 0.0f, .minCount = 1, .maxCount = 1}};
    s.startLifetime = {0.9f, 0.9f};
    s.startSpeed = {0.0f, 0.0f};
    s.startSize = {size, size};
    s.sizeOverLifetime = {0.8f, 1.2f};
    s.startColor = color;
    s.colorOverLifetime = true;
    // Each glow starts bright and fades; overlapping ones make a steady pulse.
    s.lifetimeStartColor = Color{1.0f, 1.0f, 1.0f, 0.9f};
    s.lifetimeEndColor = Color{1.0f, 1.0f, 1.0f, 0.0f};
    // The rate keeps about 3 × 0.9 = 2.7 glows alive, and the opening burst adds one more at the
    // start.
    s.maxParticles = 4;
    s.sprite = engine::LoadSprite(kGlowSprite);
    return s;
}

// Creates the systems of one look and reports them by role. The main system goes on the root and
// the others on named children. `color` is the row's tint, but some parts are white whatever it
// is.
Parts BuildLook(GameObject& root, Look look, Color color) {
    Parts parts;
    switch (look) {
        // Ignores `color`: flash, pieces and sparkles are built white and the smoke has its own
        // fixed colour, so the row's tint does not show in this look.
        case Look::CubeBlast:
            parts.main = &AddSystem(root, Flash(kWhite, 1.3f), kFlashOrder);
            parts.smoke = &AddChildSystem(root, "Smoke", Smoke(), kSmokeOrder);
            parts.pieces = &AddChildSystem(root, "CubeFragments", Shards(kWhite, 8, 11, 0.2f, 4.5f),
                                           kPiecesOrder);
            parts.bigPieces =
                &AddChildSystem(root, "BigPieces", Shards(kWhite, 2, 3, 0.34f, 3.0f), kPiecesOrder);
            parts.sparkles =
                &AddChildSystem(root, "Sparkles", Sparkles(kWhite, 5, 2.5f), kSparkleOrder);
            break;
        case Look::Burst:
            parts.main = &AddSystem(root, Flash(color, 1.1f), kFlashOrder);
            parts.pieces =
                &AddChildSystem(root, "Pieces", Shards(color, 7, 10, 0.18f, 4.0f), kPiecesOrder);
            parts.sparkles =
                &AddChildSystem(root, "Sparkles", Sparkles(kWhite, 4, 2.0f), kSparkleOrder);
            break;
        case Look::Crate: {
            parts.main = &AddSystem(root, Flash(kWhite, 1.0f), kFlashOrder);
            // Kept in a variable because it is used twice: copied for the pieces, then recoloured
            // and moved into the shadow.
            ParticleSettings pieces = Shards(color, 6, 8, 0.26f, 3.5f);
            parts.pieces = &AddChildSystem(root, "Pieces", pieces, kPiecesOrder);
            // The shadow copies the pieces' scatter: same settings, same seed, darker and offset.
            pieces.startColor = kShadowColor;
            // One order below the pieces, 2009 against 2010, so the shadow is drawn beneath them.
            ParticleSystem& shadow =
                AddChildSystem(root, "PiecesShadow", std::move(pieces), kPiecesOrder - 1);
            shadow.transform().SetLocalPosition(kShadowOffset);
            parts.shadows = {*parts.pieces, shadow};
            break;
        }
        case Look::Ring:
            parts.main = &AddSystem(root, Wave(color, 1.6f), kFlashOrder);
            parts.sparkles =
                &AddChildSystem(root, "Sparkles", Sparkles(color, 6, 2.5f), kSparkleOrder);
            break;
        case Look::BigBlast:
            parts.main = &AddSystem(root, Wave(color, 3.2f), kFlashOrder);
            // The ring is the main system here, so the flash takes the glow slot, where Paintable
            // picks it up for tinting.
            parts.glow = &AddChildSystem(root, "Flash", Flash(color, 2.4f), kFlashOrder);
            parts.smoke = &AddChildSystem(root, "Smoke", Smoke(), kSmokeOrder);
            parts.pieces =
                &AddChildSystem(root, "Pieces", Shards(color, 12, 16, 0.22f, 6.0f), kPiecesOrder);
            parts.sparkles =
                &AddChildSystem(root, "Sparkles", Sparkles(kWhite, 8, 4.0f), kSparkleOrder);
            break;
        case Look::Sparkle:
            parts.main = &AddSystem(root, Flash(color, 0.9f), kFlashOrder);
            parts.sparkles =
                &AddChildSystem(root, "Sparkles", Sparkles(color, 9, 2.2f), kSparkleOrder);
            break;
        case Look::Trail:
            parts.main = &AddSystem(root, Trail(color), kFlashOrder);
            // Drawn one order behind the trail, so the wider glow does not cover it.
            parts.glow = &AddChildSystem(root, "Glow", Glow(color, 0.8f), kFlashOrder - 1);
            parts.sparkles =
                &AddChildSystem(root, "Sparkles", Sparkles(kWhite, 3, 0.8f), kSparkleOrder);
            break;
        case Look::Glow:
            parts.main = &AddSystem(root, Glow(color, 1.5f), kFlashOrder);
            // The smaller white glow lies one order above the tinted one, which would otherwise
            // cover it.
            parts.glow = &AddChildSystem(root, "Glow", Glow(kWhite, 0.9f), kFlashOrder + 1);
            break;
        case Look::Toss: {
            // Knocked up off the stack in a narrow fan; the player turns the fan to one side.
            ParticleSettings pieces = Shards(color, 4, 6, 0.24f, 5.0f);
            // Centres the fan on 90 degrees, straight up: it starts at 90 - 25 = 65 and, being 50
            // wide, ends at 115.
            pieces.arcStart = 90.0f - kTossFanDegrees * 0.5f;
            pieces.arcDegrees = kTossFanDegrees;
            // The pieces are the main system in this look, so the player's finished-check follows
            // them. The pieces slot stays null, which keeps them out of the Bursting list;
            // Paintable still finds them as main.
            parts.main = &AddSystem(root, std::move(pieces), kPiecesOrder);
            parts.glow = &AddChildSystem(root, "Flash", Flash(kWhite, 0.8f), kFlashOrder);
            parts.sparkles =
                &AddChildSystem(root, "Sparkles", Sparkles(kWhite, 4, 1.6f), kSparkleOrder);
            break;
        }
    }
    return parts;
}

// Adds a player of type P and sets the one handle that all kinds share. Returning the concrete
// type lets the caller fill in the handles only that kind has.
template <class P>
P& AddPlayer(GameObject& root, const Parts& parts) {
    auto& player = root.AddComponent<P>();
    player.MainParticle = parts.main;
    return player;
}

// Chooses the systems that take an item's colour. Sparkles, smoke and shadows are left out and
// keep their built colours when the list is tinted. Parts the look lacks are skipped: the burst
// look gives two entries, main and pieces.
ParticleSystems Paintable(const Parts& parts) {
    ParticleSystems systems;
    for (ParticleSystem* system : {parts.main, parts.pieces, parts.bigPieces, parts.glow}) {
        if (system != nullptr) systems.emplace_back(*system);
    }
    return systems;
}

// Chooses the systems whose bursts may be scaled. The main system and the smoke are left out, so a
// larger blast throws more pieces and sparkles but still has one flash.
ParticleSystems Bursting(const Parts& parts) {
    ParticleSystems systems;
    for (ParticleSystem* system : {parts.pieces, parts.bigPieces, parts.sparkles}) {
        if (system != nullptr) systems.emplace_back(*system);
    }
    return systems;
}

// Adds the player after the systems exist and connects it to them. A missing part is passed on as
// a null handle or an empty list, so a player has to cope with either.
void AddPlayerFor(GameObject& root, Player kind, const Parts& parts) {
    switch (kind) {
        case Player::Plain:
            AddPlayer<ParticlePlayer>(root, parts);
            break;
        case Player::Sorting: {
            auto& player = AddPlayer<SortingParticlePlayer>(root, parts);
            player.FirstParticle = parts.main;
            // Null for looks without a glow, such as the ring.
            player.SecondParticle = parts.glow;
            break;
        }
        case Player::Shadow:
            AddPlayer<ShadowParticlePlayer>(root, parts).Shadows = parts.shadows;
            break;
        case Player::SolidColor: {
            auto& player = AddPlayer<SolidColorParticlePlayer>(root, parts);
            player.BurstModifierParticles = Bursting(parts);
            player.CubeFragments = parts.pieces;
            player.BigPieces = parts.bigPieces;
            player.SmokeParticle = parts.smoke;
            break;
        }
        case Player::ColoredCrateExplode:
            AddPlayer<ColoredCrateExplodeParticlePlayer>(root, parts).ParticlesToPaint =
                Paintable(parts);
            break;
        case Player::ColoredCrateLayerRemoved:
            AddPlayer<ColoredCrateLayerRemovedParticlePlayer>(root, parts).ParticlesToPaint =
                Paintable(parts);
            break;
        case Player::ColoredBalloon: {
            auto& player = AddPlayer<ColoredBalloonParticlePlayer>(root, parts);
            player.ParticlesToPaint = Paintable(parts);
            // The pieces serve as the head and are also in the paint list; the sparkles serve as
            // the tail and are not.
            player.HeadParticle = parts.pieces;
            player.TailParticle = parts.sparkles;
            break;
        }
        case Player::Balloon:
            AddPlayer<BalloonParticlePlayer>(root, parts).ParticlesToPaint = Paintable(parts);
            break;
        case Player::EasterEggExplosion: {
            auto& player = AddPlayer<EasterEggExplosionParticle>(root, parts);
            player.ParticlesToPaint = Paintable(parts);
            player.TexturedParticle1 = parts.pieces;
            player.TexturedParticle2 = parts.sparkles;
            break;
        }
        case Player::EasterEggTransformation: {
            auto& player = AddPlayer<EasterEggTransformationParticle>(root, parts);
            // The sparkles fill both sub slots: this handle is for the start colour, SubRenderer
            // for the sorting order.
            player.SubParticle = parts.sparkles;
            player.MainRenderer = parts.main;
            player.SubRenderer = parts.sparkles;
            break;
        }
        case Player::SodaBottle:
            AddPlayer<SodaBottleParticlePlayer>(root, parts).ParticlesToPaint = Paintable(parts);
            break;
        case Player::DiscoExplosion: {
            auto& player = AddPlayer<DiscoExplosionParticlePlayer>(root, parts);
            player.ColorDependantParticleSystem = parts.pieces;
            // Here the list selects systems for sorting, not for tinting; the sparkles are not
            // part of it.
            player.SortOrder = Paintable(parts);
            break;
        }
        case Player::DiscoRay: {
            auto& player = AddPlayer<DiscoRayParticlePlayer>(root, parts);
            player.DiscoRayColorGlow = parts.glow;
            // Unlike the handle above, this needs the part's object, so a missing part must be
            // checked before it is read.
            if (parts.sparkles != nullptr) player.RotateTransform = parts.sparkles->gameObject();
            player.RotationSpeed = kDiscoRaySpin;
            // The glow turns too, slower, on its own object (never the spinning part's).
            if (parts.glow != nullptr) {
                parts.glow->gameObject().AddComponent<DiscoRayRotate>().speed = kDiscoGlowSpin;
            }
            break;
        }
    }
}

// Program-lifetime prefabs: pools key on their addresses.
const std::array<std::unique_ptr<engine::Prefab>, kParticleTemplateCount>& Prefabs() {
    // Filled during the first call and const afterwards, so the prefab addresses handed out stay
    // valid.
    static const auto prefabs = [] {
        std::array<std::unique_ptr<engine::Prefab>, kParticleTemplateCount> made;
        for (const ParticleTemplateRow& row : kParticleTemplates) {
            // Placed by id rather than by row position, so ParticlePrefab can index directly. Each
            // id needs a row: a slot without one stays null, and ParticlePrefab dereferences it
            // unchecked.
            made[static_cast<std::size_t>(row.id)] =
                std::make_unique<engine::Prefab>(std::string(row.name), [row](GameObject& root) {
                    // BuildLook is an argument, so it runs before AddPlayerFor and the systems are
                    // there to be wired. The builder holds its own copy of the row and can run
                    // after the loop has ended.
                    AddPlayerFor(root, row.player, BuildLook(root, row.look, TintOf(row.tint)));
                });
        }
        return made;
    }();
    return prefabs;
}

}  // namespace

std::optional<ParticleTemplate> ParticleTemplateNamed(std::string_view name) {
    // Needs an exact match, including case. If two rows shared a name, the earlier one would be
    // found.
    for (const ParticleTemplateRow& row : kParticleTemplates) {
        if (row.name == name) return row.id;
    }
    return std::nullopt;
}

// `id` is used as an index without a range check, so it must be one of the table's templates. The
// first call creates the whole set.
const engine::Prefab& ParticlePrefab(ParticleTemplate id) {
    return *Prefabs()[static_cast<std::size_t>(id)];
}

}  // namespace items
