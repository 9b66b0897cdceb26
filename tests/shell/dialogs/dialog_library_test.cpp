/*
 * Looks dialogs up by DialogName and shows them by name, using three kinds of row: a single
 * template, an array picked by index, and a message with two texts. The rows are registered while
 * static objects are initialised, so they are in place before a test runs. A row set on the
 * fixture's own library is consulted ahead of a registered one, and the manager's ShowDialog by
 * name goes through the same lookup. Failed lookups are checked by their null result and by the
 * error they log.
 */
#include "shell/dialogs/dialog_library.h"

#include "engine/render/text_label.h"
#include "engine/util/log.h"
#include "fixtures/shell/dialog_scene.h"
#include "shell/dialogs/dialog_manager.h"
#include "shell/dialogs/generic_message_dialog.h"
#include "shell/dialogs/generic_message_dialog_template.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace shell {
namespace {

using test::RecordingDialog;

constexpr float kSettled = 1.2f;

// Rows only these tests fill: no dialog of the shell's tests has them.
const engine::Prefab& ArrayOffer(std::size_t index) {
    // Function-local statics keep one address per row for the whole run, which the pointer
    // comparisons in the tests rely on.
    static const engine::Prefab kFirst("Offer1", test::BuildRecordingDialog);
    static const engine::Prefab kSecond("Offer2", test::BuildRecordingDialog);
    return index == 0 ? kFirst : kSecond;
}
const engine::Prefab* OfferRow(std::size_t index) {
    // The null past index 1 marks the end of the array, and Template hands it on for index 2.
    return index < 2 ? &ArrayOffer(index) : nullptr;
}
const engine::Prefab& RegisteredSupport() {
    static const engine::Prefab kTemplate("SupportSuccessDialog", test::BuildRecordingDialog);
    return kTemplate;
}
// Initialising this constant is what makes the registrations happen. The && chain stops at the
// first Register that returns false, so the rows after it would then be absent.
[[maybe_unused]] const bool kRows =
    DialogLibrary::Register(DialogName::EgoDialogs, {.array = OfferRow}) &&
    DialogLibrary::Register(DialogName::SupportSuccessDialog, {.single = RegisteredSupport}) &&
    DialogLibrary::Register(DialogName::NoConnectionDialog,
                            {.message = DialogMessage{"Row_Title", "Row_Message"}});

class DialogLibraryTest : public ::testing::Test {
protected:
    test::DialogScene scene;
    DialogManager& manager = DialogManager::Instance();
};

TEST_F(DialogLibraryTest, ARowIsFoundByItsNameAndTheLibrarysOwnRowComesFirst) {
    EXPECT_EQ(scene.library.Template(DialogName::GenericMessageDialog),
              &GenericMessageDialogTemplate())
        << "the shell's own message is there from the start";
    EXPECT_EQ(scene.library.Template(DialogName::SupportSuccessDialog), &RegisteredSupport());
    EXPECT_EQ(scene.library.Template(DialogName::EgoDialogs, 1), &ArrayOffer(1));
    EXPECT_EQ(scene.library.Template(DialogName::EgoDialogs, 2), nullptr) << "past the array";
    EXPECT_EQ(scene.library.Template(DialogName::TurntableDialog), nullptr);
    EXPECT_FALSE(DialogLibrary::IsFilled(DialogName::TurntableDialog));

    scene.library.SetTemplate(DialogName::SupportSuccessDialog, &scene.dialogTemplate);
    EXPECT_EQ(scene.library.Template(DialogName::SupportSuccessDialog), &scene.dialogTemplate);
    // A null template still counts as a set row: the lookup stops there instead of falling back to
    // the registered message.
    scene.library.SetTemplate(DialogName::NoConnectionDialog, nullptr);
    EXPECT_FALSE(DialogLibrary::IsFilled(DialogName::NoConnectionDialog))
        << "an empty row set on the library hides the registered message";
}

TEST_F(DialogLibraryTest, ShowingByNameHandsBackTheTypedDialogOrNone) {
    auto* shown = manager.ShowDialog<RecordingDialog>(DialogName::EgoDialogs, {}, 1);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->gameObject().Name(), "Offer2");
    EXPECT_EQ(manager.GetActiveDialog(), shown);

    engine::LogCapture log;
    // The row exists, but its builder makes a RecordingDialog, so asking for a
    // GenericMessageDialog gives null and an error naming the row.
    EXPECT_EQ(manager.ShowDialog<GenericMessageDialog>(DialogName::SupportSuccessDialog), nullptr)
        << "a dialog of another kind";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "SupportSuccessDialog"));
    EXPECT_EQ(manager.ShowDialog(DialogName::TurntableDialog), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no template for TurntableDialog"));
}

TEST_F(DialogLibraryTest, AMessageRowShowsTheGenericMessageWithItsTexts) {
    auto* message = manager.ShowDialog<GenericMessageDialog>(DialogName::NoConnectionDialog);
    ASSERT_NE(message, nullptr);
    scene.StepSeconds(kSettled);
    EXPECT_EQ(message->Title->Text(), "Row_Title");
    EXPECT_EQ(message->Message->Text(), "Row_Message");
}

TEST_F(DialogLibraryTest, AThrowingMessageCloseActionIsLoggedAndTheNextDialogShows) {
    RecordingDialog* below = scene.Show();
    auto* message = manager.OnShowGenericMessageDialog(false, "Title", "Text");
    ASSERT_NE(message, nullptr);
    // The action runs as part of the close. Its exception must end in the log, or the dialog
    // waiting below would not come back.
    message->ActionToPerformOnClose = [] { throw std::runtime_error("no lives table"); };
    scene.StepSeconds(kSettled);
    engine::LogCapture log;
    manager.CloseCurrentDialog();
    scene.StepSeconds(kSettled);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no lives table"));
    EXPECT_EQ(manager.GetActiveDialog(), below);
}

}  // namespace
}  // namespace shell
