/*
 * Writes the count into a label and switches the badge's object on or off; neither step triggers
 * the other, so a count of zero leaves a shown badge showing.
 */
#include "map/page/chat_help_notification_icon.h"

#include "engine/core/game_object.h"
#include "engine/render/text_label.h"
#include "shell/util/int_extensions.h"

#include <string>

namespace map {

void ChatHelpNotificationIcon::UpdateCount(int count) {
    if (engine::TextLabel* text = CountText.Get())
        text->SetText(shell::IntExtensions::FormatInt(count));
}

void ChatHelpNotificationIcon::Show() {
    if (!gameObject().ActiveSelf()) gameObject().SetActive(true);
}

void ChatHelpNotificationIcon::Hide() {
    if (gameObject().ActiveSelf()) gameObject().SetActive(false);
}

}  // namespace map
