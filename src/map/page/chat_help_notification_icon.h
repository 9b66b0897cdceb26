#pragma once
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class TextLabel;
}

namespace map {

// A badge with a count of unread help messages; nothing in the game sends any yet.
class ChatHelpNotificationIcon final : public engine::Component {
public:
    void UpdateCount(int count);
    void Show();
    void Hide();

    engine::Handle<engine::TextLabel> CountText;
};

}  // namespace map
