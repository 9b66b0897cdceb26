/*
 * Checks the support form from typing to the stored ticket. A table covers the rule that allows
 * Send; the form tests then drive the dialog in a test scene with taps and scripted typing,
 * against a service that holds back its answers until the test gives them. A test can thus let the
 * log or the upload answer before Send, while sending, after the timeout or once the form is gone.
 * The last test leaves the dialog out and runs the outbox service on a temporary folder, reading
 * back what it wrote. The service is installed globally, so the fixture sets it before a form
 * opens and takes it out at the end.
 */
#include "dialogs/support/support_dialog.h"

#include "dialogs/support/support_service.h"
#include "engine/core/game_object.h"
#include "engine/input/text_input.h"
#include "engine/localization/localization.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_label.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "engine/storage/gzip_file.h"
#include "engine/util/log.h"
#include "engine/widgets/text_field.h"
#include "fixtures/persistence/temp_player_data.h"
#include "fixtures/shell/dialog_scene.h"
#include "shell/dialogs/dialog_library.h"
#include "shell/dialogs/dialog_manager.h"
#include "shell/dialogs/generic_message_dialog.h"
#include "shell/scenes/loading_screen_displayer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace dialogs {
namespace {

using Path = std::optional<std::filesystem::path>;

TEST(SupportDialog, SendIsAllowedForAWholeAddressAndAMessage) {
    const struct {
        const char* email;
        const char* message;
        // The last row repeats the first with only this flag turned on: a shown placeholder
        // refuses Send even when the address and the message would pass.
        bool placeholderShown;
        bool allowed;
    } cases[] = {
        {"player@example.com", "Help", false, true},
        {"Name@Example.COM", "Help", false, true},  // capitals are small letters
        {"  player@example.com \t", "Help", false, true},
        {"a.b-c+d@mail.sub-domain.org", "Help", false, true},
        {"junk player@example.com", "Help", false, false},  // junk around the address
        {"player@example.com junk", "Help", false, false},
        {"<player@example.com>", "Help", false, false},
        {"player@example", "Help", false, false},
        {"player@-example.com", "Help", false, false},
        {"", "Help", false, false},
        {"player@example.com", "", false, false},
        {"player@example.com", " \n\t ", false, false},  // a blank message
        {"player@example.com", "Help", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.email) + " / " + c.message);
        EXPECT_EQ(SupportSendAllowed(c.email, c.message, c.placeholderShown), c.allowed);
    }
}

// Answers when the test says: every request waits in its list.
class ScriptedSupport final : public SupportService {
public:
    // Keeps the callback without calling it, so the form goes on waiting until a test calls the
    // entry, with a path or with an empty Path for a log that could not be made.
    void CompressLogs(std::function<void(Path)> done) override {
        compressions.push_back(std::move(done));
    }
    // The ticket is copied and its callback stored in the same call, so tickets[n] and uploads[n]
    // belong to the same request.
    void UploadTicket(const SupportTicket& ticket, std::function<void(bool)> done) override {
        tickets.push_back(ticket);
        uploads.push_back(std::move(done));
    }
    // Entries stay in the lists after they are called, so the size counts the requests since the
    // last clear, and an answer can be given late.
    std::vector<std::function<void(Path)>> compressions;
    std::vector<SupportTicket> tickets;
    std::vector<std::function<void(bool)>> uploads;
};

class SupportForm : public ::testing::Test {
protected:
    // The capitals matter: the ticket is compared with this exact text, so an address turned into
    // small letters on the way would fail.
    static constexpr const char* kEmail = "Player@Example.com";
    static constexpr const char* kMessage = "The wheel stopped";
    // Passed around as a path only; the form tests create no file there.
    const std::filesystem::path kLogs{"/tmp/logs-1.txt.gz"};

    SupportForm() {
        auto service = std::make_unique<ScriptedSupport>();
        // The raw pointer is taken before the move, because the unique_ptr is empty afterwards. It
        // is good only while the service stays installed.
        support = service.get();
        SupportService::Set(std::move(service));
    }
    // A destructor body runs before the members are destroyed, so the service is taken out while
    // the scene still exists.
    ~SupportForm() override { SupportService::Set(nullptr); }

    // Opened by its name, as the settings dialog does; played in.
    SupportDialog* Open() {
        auto* dialog = Manager().ShowDialog<SupportDialog>(shell::DialogName::SupportDialog);
        scene.StepSeconds(1.2f);
        return dialog;
    }
    // The player taps each field and types.
    void Fill(SupportDialog& dialog, const char* email, const char* message) {
        // The braced list lives for the whole loop, so the references to its pairs stay valid.
        for (const auto& [field, text] : {std::pair{dialog.EmailInput.Get(), email},
                                          std::pair{dialog.MessageInput.Get(), message}}) {
            // ScriptType names no field, so the tap before it is what picks the target. The two
            // steps cannot change places.
            scene.Tap(field->transform().Position().XY());
            engine::TextInput::ScriptType(text);
            // Frames are stepped before returning, as callers read the texts and the state of Send
            // straight after Fill.
            scene.engine.StepFrames(2, test::DialogScene::kFrame);
        }
    }
    // Taps the place where the button stands instead of calling its handler, so a greyed button is
    // met as the player meets it.
    void PressSend(SupportDialog& dialog) {
        scene.Tap(dialog.SendButton->transform().Position().XY());
    }
    [[nodiscard]] static shell::DialogManager& Manager() {
        return shell::DialogManager::Instance();
    }
    // Null when another dialog, such as the failure message, is on top. Comparing the result with
    // the pointer from Open shows that the same form came back.
    [[nodiscard]] static SupportDialog* Form() {
        return dynamic_cast<SupportDialog*>(Manager().GetActiveDialog());
    }
    // The title of the message on top, empty when none is.
    [[nodiscard]] static std::string MessageTitle() {
        // The cast gives null both for no dialog and for a dialog of another type, and either way
        // the title is empty. A match with a real title therefore also proves that a message is on
        // top.
        auto* message = dynamic_cast<shell::GenericMessageDialog*>(Manager().GetActiveDialog());
        return message != nullptr && message->Title ? message->Title->Text() : "";
    }
    [[nodiscard]] static std::string Localized(std::string_view key) {
        return engine::Localization::Text(key);
    }
    [[nodiscard]] bool LoadingUp() const { return loading.IsLoadingBeingDiplayed(); }

    // Members are built in the order of declaration, so the scene has to stay above the overlay,
    // which is created once the scene exists.
    test::DialogScene scene;
    shell::LoadingScreenDisplayer& loading = shell::CreateLoadingScreen();
    // Not owned: the service belongs to whoever holds it after SupportService::Set, and this
    // pointer only lets the tests reach its lists.
    ScriptedSupport* support = nullptr;
};

TEST_F(SupportForm, OpensWithSendGreyedAndGrantsItForAnAddressAndAMessage) {
    SupportDialog* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->SendButtonEnabled());
    EXPECT_FLOAT_EQ(dialog->SendButtonBack->GetColor().r, SupportDialog::kDisabledGrey);
    EXPECT_FLOAT_EQ(dialog->SendButtonText->GetColor().a, SupportDialog::kDisabledLabelAlpha);
    EXPECT_EQ(dialog->EmailPlaceHolder->Text(), Localized("SupportEmail"));
    EXPECT_TRUE(dialog->MessagePlaceHolder->gameObject().ActiveSelf());
    EXPECT_EQ(support->compressions.size(), 1u) << "the log is asked for as the form opens";

    PressSend(*dialog);
    EXPECT_FALSE(dialog->IsSending()) << "a greyed Send does nothing";
    Fill(*dialog, kEmail, kMessage);
    // The log request is still unanswered at this point, so the button depends on the two fields
    // and not on the log.
    EXPECT_TRUE(dialog->SendButtonEnabled());
    EXPECT_FLOAT_EQ(dialog->SendButtonBack->GetColor().r, 1.0f);
    EXPECT_FLOAT_EQ(dialog->SendButtonText->GetColor().a, 1.0f);
    EXPECT_FALSE(dialog->MessagePlaceHolder->gameObject().ActiveSelf());
    EXPECT_EQ(dialog->MessageInput->Text(), kMessage);
}

// Each row plays a whole send in the same scene: open, fill, press, answer as the row says, then
// look at what is left on the screen. Failed rows go one step further and return to the form.
TEST_F(SupportForm, EverySendEndsWithTheOverlayDownAndTheRightDialog) {
    // ReadyAtOpen answers before anything is typed; the other two leave the request open until a
    // second after the press.
    enum class Log { ReadyAtOpen, ReadyAfterSend, FailsAfterSend };
    enum class Upload { Sent, NotSent, NoAnswer };
    const struct {
        const char* name;
        Log log;
        // Has no effect in the row where the log fails: no ticket is made, so there is no upload
        // to answer.
        Upload upload;
        bool sent;
    } cases[] = {
        {"sent", Log::ReadyAtOpen, Upload::Sent, true},
        {"the send waits for the log", Log::ReadyAfterSend, Upload::Sent, true},
        {"the log fails while sending", Log::FailsAfterSend, Upload::Sent, false},
        {"the upload fails", Log::ReadyAtOpen, Upload::NotSent, false},
        {"the upload never answers", Log::ReadyAtOpen, Upload::NoAnswer, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one fixture, so the dialogs and the recorded requests of the row before
        // are removed first. Without this, index 0 and the size checks below would speak of an
        // older form.
        Manager().ClearAll();
        support->compressions.clear();
        support->tickets.clear();
        support->uploads.clear();
        SupportDialog* dialog = Open();
        ASSERT_NE(dialog, nullptr);
        ASSERT_EQ(support->compressions.size(), 1u);
        if (c.log == Log::ReadyAtOpen) support->compressions[0](kLogs);
        Fill(*dialog, kEmail, kMessage);
        PressSend(*dialog);
        EXPECT_TRUE(dialog->IsSending());
        EXPECT_TRUE(LoadingUp());
        EXPECT_FALSE(dialog->EmailInput->Interactable());
        if (c.log != Log::ReadyAtOpen) {
            scene.StepSeconds(1.0f);
            EXPECT_TRUE(support->tickets.empty()) << "no ticket before its log";
            // An empty Path is the failure answer. By now the send has been waiting for a second,
            // which the empty ticket list above confirms.
            support->compressions[0](c.log == Log::ReadyAfterSend ? Path(kLogs) : Path());
            scene.engine.StepFrames(2, test::DialogScene::kFrame);
        }
        if (c.log != Log::FailsAfterSend) {
            ASSERT_EQ(support->tickets.size(), 1u);
            EXPECT_EQ(support->tickets[0].email, kEmail);
            EXPECT_EQ(support->tickets[0].message, kMessage);
            EXPECT_EQ(support->tickets[0].logs, kLogs);
            if (c.upload == Upload::Sent) support->uploads[0](true);
            if (c.upload == Upload::NotSent) support->uploads[0](false);
            if (c.upload == Upload::NoAnswer) {
                // Both sides of the limit are tested: the overlay is still up 2 seconds before it,
                // and the next 3 seconds end about 1 second past it.
                scene.StepSeconds(SupportDialog::kSendTimeoutSeconds - 2.0f);
                EXPECT_TRUE(LoadingUp()) << "still waiting";
                scene.StepSeconds(3.0f);
            }
        } else {
            EXPECT_TRUE(support->tickets.empty());
        }
        scene.StepSeconds(1.5f);
        EXPECT_FALSE(LoadingUp()) << "the overlay always comes down";
        if (c.sent) {
            EXPECT_EQ(MessageTitle(), Localized("SupportSuccess_Title"));
            EXPECT_EQ(Manager().WaitingCount(), 0) << "the stack was cleared for it";
            // A sent row ends here. The form is no longer in the stack, so its pointer is not used
            // again.
            continue;
        }
        EXPECT_EQ(MessageTitle(), Localized("SupportFailed_Title"));
        // The callback is still held after the timeout. A success given now must not replace the
        // failure, so the steps below still expect to come back to the form.
        if (c.upload == Upload::NoAnswer) support->uploads[0](true);  // too late: dropped
        Manager().CloseCurrentDialog();
        scene.StepSeconds(1.5f);
        // The same object and not a new one: the form was kept under the message, which is why its
        // text is still there.
        ASSERT_EQ(Form(), dialog) << "the form is back";
        EXPECT_FALSE(dialog->IsSending());
        EXPECT_TRUE(dialog->SendButtonEnabled());
        EXPECT_TRUE(dialog->EmailInput->Interactable());
        EXPECT_EQ(dialog->MessageInput->Text(), kMessage) << "nothing typed is lost";
    }
}

TEST_F(SupportForm, ALogThatCouldNotBeMadeIsToldAndTheNextSendAsksAgain) {
    SupportDialog* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    support->compressions[0](std::nullopt);
    scene.StepSeconds(1.5f);
    EXPECT_EQ(MessageTitle(), Localized("SupportFailed_Title"));
    EXPECT_EQ(dialog->Logs(), SupportLogs::Failed);
    Manager().CloseCurrentDialog();
    scene.StepSeconds(1.5f);
    ASSERT_EQ(Form(), dialog);

    Fill(*dialog, kEmail, kMessage);
    PressSend(*dialog);
    // Request 0 was used up by the failure, so the press has to add request 1, and only that
    // answer carries the path expected in the ticket.
    ASSERT_EQ(support->compressions.size(), 2u);
    support->compressions[1](kLogs);
    scene.engine.StepFrames(2, test::DialogScene::kFrame);
    ASSERT_EQ(support->tickets.size(), 1u);
    EXPECT_EQ(support->tickets[0].logs, kLogs);
}

TEST_F(SupportForm, AFormGoneMidSendTakesTheOverlayDown) {
    SupportDialog* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    Fill(*dialog, kEmail, kMessage);
    PressSend(*dialog);
    ASSERT_TRUE(LoadingUp());
    Manager().ClearAll();  // as a change of scene does
    scene.StepSeconds(1.5f);
    EXPECT_FALSE(LoadingUp());
    // The list still holds this callback although its form was cleared, so calling it must neither
    // touch the form nor start an upload.
    support->compressions[0](kLogs);  // the answer finds no form
    scene.StepSeconds(0.5f);
    EXPECT_TRUE(support->tickets.empty());
}

// The stand-in of the player's data folder: the ticket lands in the outbox with its log, and
// neither the address nor the message reaches the log.
TEST(OutboxSupport, TheTicketGoesToTheOutboxOnlyAndSettingsOrTheFolderCanFailIt) {
    const struct {
        const char* name;
        OutboxSupportSettings settings;
        bool readOnly;
        bool sent;
    } cases[] = {
        {"sent", {}, false, true},
        {"compression set to fail", {.failCompression = true}, false, false},
        {"upload set to fail", {.failUpload = true}, false, false},
        {"a read-only folder", {}, true, false},
    };
    constexpr const char* kEmail = "player@example.com";
    constexpr const char* kMessage = "Level 7 will not load";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row gets a folder of its own, so the check that no outbox exists cannot be upset by
        // files of an earlier row.
        const test::TempPlayerData data;
        engine::DataFolder::Reset();
        // The probe answers false for every path, so the folder counts as read-only without a
        // change to real permissions.
        if (c.readOnly)
            engine::DataFolder::SetWritableProbe(
                [](const std::filesystem::path&) { return false; });
        engine::LogInfo("level 7 opened");  // something for the log to carry
        OutboxSupportService service(data.DataDir(), c.settings);
        // The capture begins before the service is first called, so both of its calls fall under
        // the check for the address and the message.
        const engine::LogCapture log;
        Path logs;
        bool compressed = false;
        service.CompressLogs([&](Path file) {
            compressed = true;
            logs = std::move(file);
        });
        ASSERT_TRUE(compressed) << "the stand-in always answers";
        // Empty means no answer yet, which is not the same as an answer of false; the ASSERT below
        // relies on the difference.
        std::optional<bool> sent;
        // Called even when compression failed. The logs are then empty, so the upload is also
        // tried without a log.
        service.UploadTicket({.email = kEmail, .message = kMessage, .logs = logs},
                             [&sent](bool went) { sent = went; });
        ASSERT_TRUE(sent.has_value()) << "the stand-in always answers";
        // A row counts as sent only with a true answer and a path. When compression is set to
        // fail, logs is empty and the left side is false whatever the upload said.
        EXPECT_EQ(*sent && logs.has_value(), c.sent);
        for (const engine::LogLine& line : log.Lines()) {
            EXPECT_EQ(line.text.find(kEmail), std::string::npos) << line.text;
            EXPECT_EQ(line.text.find(kMessage), std::string::npos) << line.text;
        }
        const auto outbox = data.DataDir() / OutboxSupportService::kOutboxFolder;
        if (!c.sent) {
            // Only the read-only row demands that no outbox was made; the other failures leave
            // that open.
            if (c.readOnly) {
                EXPECT_FALSE(std::filesystem::exists(outbox));
            }
            // The probe is global and would outlast this row, so an empty one replaces it before
            // the next row starts.
            engine::DataFolder::SetWritableProbe({});
            engine::DataFolder::Reset();
            continue;
        }
        const std::optional<std::string> unpacked = engine::ReadGzipFile(*logs);
        ASSERT_TRUE(unpacked.has_value());
        EXPECT_NE(unpacked->find("[info] level 7 opened"), std::string::npos);
        const std::optional<std::string> ticket = engine::ReadFile(outbox / "ticket-1.json");
        ASSERT_TRUE(ticket.has_value());
        EXPECT_NE(ticket->find(kEmail), std::string::npos);
        EXPECT_NE(ticket->find(kMessage), std::string::npos);
        // Only the file name is looked for, so the check does not depend on how the ticket writes
        // the folder.
        EXPECT_NE(ticket->find(logs->filename().string()), std::string::npos);
        engine::DataFolder::Reset();
    }
}

}  // namespace
}  // namespace dialogs
