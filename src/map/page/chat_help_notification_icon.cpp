#include "map/page/chat_help_notification_icon.h"

#include "engine/core/game_object.h"
#include "engine/render/text_label.h"

#include <string>

namespace map {

void ChatHelpNotificationIcon::UpdateCount(int count) {
    if (engine::TextLabel* text = CountText.Get()) text->SetText(std::to_string(count));
}

void ChatHelpNotificationIcon::Show() {
    if (!gameObject().ActiveSelf()) gameObject().SetActive(true);
}

void ChatHelpNotificationIcon::Hide() {
    if (gameObject().ActiveSelf()) gameObject().SetActive(false);
}

}  // namespace map
