/*
 * Writes the translated Term into the label at start; with no label the lookup is skipped.
 */
#include "shell/tools/fast_localize.h"

#include "engine/localization/localization.h"
#include "engine/render/text_label.h"

namespace shell {

void FastLocalize::Start() {
    if (engine::TextLabel* label = TextToBeTranslated.Get())
        label->SetText(engine::Localization::Text(Term));
}

}  // namespace shell
