#pragma once
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/routines/routine.h"
#include "engine/storage/data_folder.h"

#include <string_view>

namespace engine {
class GameObject;
class TextLabel;
}  // namespace engine

namespace app {

// The one notice of a run whose progress cannot be kept (a read-only data folder, another game
// on it, a failed write): a strip across the top of the screen, over every scene and the loading
// screen, for a few seconds. It lives for the run; the data folder calls it when the notice is
// first due.
class StorageNotice final : public engine::Component {
public:
    static constexpr const char* kObjectName = "StorageNotice";
    static constexpr std::string_view kSortingLayer = "Notice";
    static constexpr float kShownSeconds = 8.0f;
    static constexpr std::string_view kTitleKey = "StorageNotice_NotSaved";
    static constexpr std::string_view kReadOnlyKey = "StorageNotice_ReadOnly";
    static constexpr std::string_view kHeldKey = "StorageNotice_AnotherGame";
    static constexpr std::string_view kWriteFailedKey = "StorageNotice_WriteFailed";

    // Makes the persistent, hidden object and listens to the data folder.
    static void Create();
    // The live notice, if made.
    [[nodiscard]] static StorageNotice* Instance();

    void OnDestroy() override;
    void LateUpdate() override;

    void Show(engine::DataFolder::Notice notice);
    [[nodiscard]] bool IsShown() const;
    // The text shown, "" while hidden.
    [[nodiscard]] std::string Text() const;

    engine::Handle<engine::GameObject> Strip;
    engine::Handle<engine::TextLabel> Label;

private:
    engine::Routine HideLater();
    void FollowCamera();
};

}  // namespace app
