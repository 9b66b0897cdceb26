#include "ads/mrec.h"

#include "ads/ads_control.h"
#include "engine/core/game_object.h"
#include "engine/time/time.h"
#include "persistence/player/level_helper.h"

namespace ads {

void MREC::OnEnable() {
    _show = StartRoutine(ShowAndHideLoading());
}

void MREC::Update() {
    engine::GameObject* loading = _loadingObj.Get();
    if (loading == nullptr || !loading->ActiveSelf()) return;
    engine::Transform& spun = loading->transform();
    spun.SetLocalRotation(spun.LocalRotation() -
                          kLoadingDegreesPerSecond * engine::Time::DeltaTime());
}

void MREC::OnDisable() {
    if (_show) StopRoutine(*_show);
    _show.reset();
    // Hiding the rectangle brings back the banner it took the place of.
    if (AdsControl* control = AdsControl::Instance()) control->HideMRecAds();
}

engine::Routine MREC::ShowAndHideLoading() {
    // After every object enabled with this one has had its say (a banner among them).
    co_await engine::NextFrame{};
    if (persistence::LevelHelper::Instance().GetHighestLevelUserWon() > kMinLevelsWon) {
        if (AdsControl* control = AdsControl::Instance()) (void)control->ShowMediumAds();
    }
    co_await engine::WaitSeconds{kLoadingSeconds};
    if (engine::GameObject* loading = _loadingObj.Get()) loading->SetActive(false);
    _show.reset();
}

}  // namespace ads
