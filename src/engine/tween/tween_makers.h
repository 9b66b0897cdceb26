#pragma once
#include "engine/tween/tween.h"
#include "engine/util/math.h"

#include <functional>

namespace engine {

class GameObject;

// Makers of tweens on the current engine's runner. Transform tweens are bound to their object
// (they die quietly with it); all of them read their start values when they start, after their
// delay. Rotations are z degrees, blended linearly.

[[nodiscard]] Tween MoveTween(GameObject& object, Vec3 to, float duration);  // world position
[[nodiscard]] Tween MoveXTween(GameObject& object, float x, float duration);
[[nodiscard]] Tween MoveYTween(GameObject& object, float y, float duration);
[[nodiscard]] Tween LocalMoveTween(GameObject& object, Vec3 to, float duration);
[[nodiscard]] Tween LocalMoveXTween(GameObject& object, float x, float duration);
[[nodiscard]] Tween LocalMoveYTween(GameObject& object, float y, float duration);
[[nodiscard]] Tween ScaleTween(GameObject& object, Vec3 to, float duration);
[[nodiscard]] Tween ScaleTween(GameObject& object, float uniform, float duration);
[[nodiscard]] Tween ScaleXTween(GameObject& object, float x, float duration);
[[nodiscard]] Tween ScaleYTween(GameObject& object, float y, float duration);
[[nodiscard]] Tween RotateTween(GameObject& object, float localDegrees, float duration);

// Swings the local scale or position out by `punch` and back, `vibrato` times, ending where it
// started. elasticity 0 never swings past the start; 1 swings as far back as out. Linear ease.
[[nodiscard]] Tween PunchScaleTween(GameObject& object, Vec3 punch, float duration,
                                    int vibrato = 10, float elasticity = 1.0f);
[[nodiscard]] Tween PunchPositionTween(GameObject& object, Vec3 punch, float duration,
                                       int vibrato = 10, float elasticity = 1.0f);
// Where a shake draws its offsets: the game's source, or the looks source for a shake that only
// some runs play (one that waits for a drawn flight), which must not move the game's draws.
enum class ShakeRandom { Game, Looks };

// Random offsets of up to `strength` per axis around the start, `vibrato` of them over the
// duration (fading out when asked), ending at the start. Linear ease.
[[nodiscard]] Tween ShakePositionTween(GameObject& object, float duration, Vec3 strength,
                                       int vibrato = 10, bool fadeOut = true,
                                       ShakeRandom random = ShakeRandom::Game);
[[nodiscard]] Tween ShakeScaleTween(GameObject& object, float duration, Vec3 strength,
                                    int vibrato = 10, bool fadeOut = true,
                                    ShakeRandom random = ShakeRandom::Game);

// Any value through a getter/setter pair (a sprite's colour, a material property, a field).
// Bind the tween to the owner's object when the pair reaches into one.
[[nodiscard]] Tween FloatTween(std::function<float()> getter, std::function<void(float)> setter,
                               float to, float duration);
[[nodiscard]] Tween Vec3Tween(std::function<Vec3()> getter, std::function<void(Vec3)> setter,
                              Vec3 to, float duration);
[[nodiscard]] Tween ColorTween(std::function<Color()> getter, std::function<void(Color)> setter,
                               Color to, float duration);
// Only the alpha moves; the colour channels keep whatever they hold at each step.
[[nodiscard]] Tween AlphaTween(std::function<Color()> getter, std::function<void(Color)> setter,
                               float alpha, float duration);
// From a fixed value to another, handing each step's value over.
[[nodiscard]] Tween ValueTween(float from, float to, float duration,
                               std::function<void(float)> onValue);

}  // namespace engine
