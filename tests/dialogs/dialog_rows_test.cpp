/*
 * Checks that the dialog library holds a template for each listed name and that the template
 * builds the expected kind of dialog. The table pairs a name with a function that makes a copy of
 * the template, looks for the component and destroys the copy. Offers for extra moves share one
 * name and differ by a variant index, so they are checked in a loop of their own.
 */
#include "dialogs/chest/chest_dialog.h"
#include "dialogs/ego/ego_dialog.h"
#include "dialogs/ego/ego_offer.h"
#include "dialogs/goals_banner/goals_banner_dialog.h"
#include "dialogs/lost/lost_dialog.h"
#include "dialogs/prelevel/prelevel_dialog.h"
#include "dialogs/quit/quit_dialog.h"
#include "dialogs/shop/buy_coins_dialog.h"
#include "dialogs/shop/buy_resources_dialog.h"
#include "dialogs/shop/out_of_lives_dialog.h"
#include "dialogs/shop/paint_brush_dialog.h"
#include "dialogs/win/win_dialog.h"
#include "engine/core/engine.h"
#include "engine/core/prefab.h"
#include "shell/dialogs/dialog_library.h"
#include "shell/dialogs/generic_message_dialog.h"

#include <gtest/gtest.h>

#include <cstddef>

namespace dialogs {
namespace {

using shell::DialogLibrary;
using shell::DialogName;

// Which kind of dialog the copy of a template carries.
template <typename D>
bool Builds(const engine::Prefab& dialogTemplate) {
    // The component is looked up on a live copy, which is destroyed before returning so that rows
    // do not pile up objects in the engine.
    engine::GameObject& copy = dialogTemplate.Instantiate();
    const bool built = copy.GetComponent<D>() != nullptr;
    engine::Destroy(copy);
    return built;
}

// The dialog type is fixed when Builds is instantiated; the plain function pointer lets rows for
// unrelated types sit in one array.
struct RowCase {
    DialogName name;
    bool (*builds)(const engine::Prefab&);
};

// Every row the game's dialogs fill, each from its own file while the program starts.
const RowCase kRows[] = {
    {DialogName::BuyCoinsDialog, Builds<BuyCoinsDialog>},
    {DialogName::PurchaseSuccessDialog, Builds<PurchaseSuccessDialog>},
    {DialogName::GoalsBannerDialog, Builds<GoalsBannerDialog>},
    {DialogName::GenericMessageDialog, Builds<shell::GenericMessageDialog>},
    {DialogName::LostDialog, Builds<LostDialog>},
    {DialogName::NoLivesLeftDialog, Builds<OutOfLivesDialog>},
    {DialogName::NoLivesLeftGamePlayDialog, Builds<OutOfLivesDialog>},
    {DialogName::BuyResourcesDialog, Builds<BuyResourcesDialog>},
    {DialogName::PaintBrushDialog, Builds<PaintBrushDialog>},
    {DialogName::PrelevelDialog, Builds<PrelevelDialog>},
    {DialogName::QuitDialog, Builds<QuitDialog>},
    {DialogName::WinDialog, Builds<WinDialog>},
    {DialogName::PlimChestDialog, Builds<PlimChestDialog>},
    {DialogName::StarChestDialog, Builds<StarChestDialog>},
};

TEST(DialogRows, EveryDialogFillsItsOwnRowWithATemplateOfItsKind) {
    // Declared first because the copies made by the rows are game objects and need a running
    // engine.
    engine::Engine engine;
    for (const RowCase& row : kRows) {
        SCOPED_TRACE(shell::NameOf(row.name));
        const engine::Prefab* dialogTemplate = DialogLibrary::RegisteredTemplate(row.name);
        // Stops the test on an empty row, since the next line dereferences the template.
        ASSERT_NE(dialogTemplate, nullptr);
        EXPECT_TRUE(row.builds(*dialogTemplate));
    }
    for (int egoId = 1; egoId <= ego_offer::kOfferCount; ++egoId) {
        SCOPED_TRACE(egoId);
        // Ids start at 1 and variants at 0, so offer 1 is looked up at index 0.
        const engine::Prefab* offer = DialogLibrary::RegisteredTemplate(
            DialogName::EgoDialogs, static_cast<std::size_t>(egoId - 1));
        ASSERT_NE(offer, nullptr);
        // Compares addresses: the library must hand out the very template that EgoDialogTemplate
        // returns, not a similar one.
        EXPECT_EQ(offer, &EgoDialogTemplate(egoId));
    }
    // One index past the last offer must give null, which shows that no extra variant is
    // registered.
    EXPECT_EQ(DialogLibrary::RegisteredTemplate(DialogName::EgoDialogs,
                                                static_cast<std::size_t>(ego_offer::kOfferCount)),
              nullptr);
}

}  // namespace
}  // namespace dialogs
