/*
 * Builds and runs the support form: an email box, a message box and a send button that is enabled
 * only while both texts qualify. Logs are compressed from the moment the dialog has played in, and
 * a send waits for them, uploads the ticket and then waits for the answer, all within one time
 * limit. The state in _logs, _sending and _sendAttempt ties the service's callbacks to the routine
 * and decides which answers still count. Both outcomes pass through OnSupportTicketUploadComplete,
 * which either closes the form or reopens it for another try.
 */
#include "dialogs/support/support_dialog.h"

#include "dialogs/support/support_service.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/localization/localization.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_label.h"
#include "engine/time/time.h"
#include "engine/util/log.h"
#include "engine/widgets/text_field.h"
#include "shell/buttons/button_kinds.h"
#include "shell/dialogs/dialog_library.h"
#include "shell/dialogs/dialog_manager.h"
#include "shell/dialogs/dialog_parts.h"
#include "shell/scenes/loading_screen_displayer.h"
#include "shell/scenes/scenes.h"

#include <algorithm>
#include <regex>
#include <string>

namespace dialogs {
namespace {

using namespace shell::dialog_parts;

constexpr std::string_view kTitleKey = "Support_Title";
constexpr std::string_view kSendKey = "Support_Send";
constexpr std::string_view kEmailBoxSprite = "sprites/ui/text_box.svg";
constexpr std::string_view kMessageBoxSprite = "sprites/ui/text_area.svg";
constexpr engine::Color kTypedColor = kMessageColor;
constexpr engine::Color kPlaceholderColor = engine::Color::FromHex(0x8A8FA3);

// The boxes, in the card's units; the art is drawn at these sizes.
constexpr engine::Vec3 kEmailPosition{0.0f, 2.25f};
constexpr engine::Vec2 kEmailSize{6.4f, 0.9f};
constexpr engine::Vec3 kMessagePosition{0.0f, -0.3f};
constexpr engine::Vec2 kMessageSize{6.4f, 3.4f};
constexpr float kTextInset = 0.25f;
constexpr float kEmailTextSize = 0.34f;
constexpr float kMessageTextSize = 0.3f;
constexpr int kEmailColumns = 30;
constexpr int kMessageColumns = 36;
constexpr int kMessageLines = 8;
constexpr engine::Vec3 kSendPosition{0.0f, -3.05f};

// The address rule: the usual local part, "@", then dot-separated labels.
const std::regex& EmailPattern() {
    static const std::regex pattern(
        R"([a-z0-9!#$%&'*+/=?^_`{|}~-]+(?:\.[a-z0-9!#$%&'*+/=?^_`{|}~-]+)*@(?:[a-z0-9](?:[a-z0-9-]*[a-z0-9])?\.)+[a-z0-9](?:[a-z0-9-]*[a-z0-9])?)",
        std::regex::ECMAScript | std::regex::icase);
    return pattern;
}

// Returns a view into the argument, so the text must outlive the result. For "  hi " the first
// kept index is 2 and the last is 3, giving a length of 3 - 2 + 1 = 2.
[[nodiscard]] std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n\f\v";
    const std::size_t first = text.find_first_not_of(kSpace);
    // Text made only of blanks must stop here, because the length below needs a real first index.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

engine::TextLabel& FieldText(engine::GameObject& box, std::string name, engine::Vec2 size,
                             float textSize, engine::Color color, bool top) {
    // Measured from the box's centre to its left edge, then inset. The email text starts at x =
    // -3.2 + 0.25 = -2.95, y = 0; the message text has the same x, and y = 1.7 - 0.25 = 1.45, so
    // it grows down from the top.
    const engine::Vec3 at{-size.x / 2.0f + kTextInset, top ? size.y / 2.0f - kTextInset : 0.0f};
    engine::TextLabel& label =
        AddText(box, std::move(name), at, textSize, engine::kFontRegular, color, Order::Text);
    label.SetAlignment(engine::TextAlignment::Left);
    label.SetVerticalAlignment(top ? engine::TextVerticalAlignment::Top
                                   : engine::TextVerticalAlignment::Middle);
    return label;
}

struct Field {
    engine::TextField& field;
    engine::TextLabel& placeholder;
};

Field AddField(engine::GameObject& root, std::string name, std::string_view sprite,
               engine::Vec3 position, engine::Vec2 size, float textSize, bool multiLine) {
    engine::GameObject& box = Child(root, std::move(name), position);
    AddSprite(box, sprite, Order::Picture);
    auto& field = box.AddComponent<engine::TextField>();
    field.size = size;
    field.multiLine = multiLine;
    // The typed text and the placeholder share position, size and alignment, so one appears
    // exactly where the other was; showing both would overlap them.
    field.label = FieldText(box, "Text", size, textSize, kTypedColor, multiLine);
    engine::TextLabel& placeholder =
        FieldText(box, "Placeholder", size, textSize, kPlaceholderColor, multiLine);
    return {field, placeholder};
}

void BuildSupportDialog(engine::GameObject& root) {
    auto& dialog = root.AddComponent<SupportDialog>();
    AddTallCardWithTitle(root, dialog, kTitleKey);
    const engine::Handle<SupportDialog> handle(dialog);

    const Field email = AddField(root, "EmailInput", kEmailBoxSprite, kEmailPosition, kEmailSize,
                                 kEmailTextSize, false);
    email.field.maxLength = SupportDialog::kEmailMaxLength;
    email.field.wrapColumns = kEmailColumns;
    email.field.visibleLines = 1;
    const Field message = AddField(root, "MessageInput", kMessageBoxSprite, kMessagePosition,
                                   kMessageSize, kMessageTextSize, true);
    message.field.maxLength = SupportDialog::kMessageMaxLength;
    message.field.wrapColumns = kMessageColumns;
    message.field.visibleLines = kMessageLines;
    dialog.EmailInput = email.field;
    dialog.MessageInput = message.field;
    dialog.EmailPlaceHolder = email.placeholder;
    dialog.MessagePlaceHolder = message.placeholder;
    // Changing a text and leaving a field run the same check, so the button and placeholders
    // follow each edit. The handle makes a late event harmless once the dialog is gone.
    const auto edited = [handle](const std::string& /*text*/) {
        if (SupportDialog* owner = handle.Get()) owner->CheckPermissions();
    };
    for (engine::TextField* field : {&email.field, &message.field}) {
        field->onValueChanged = edited;
        field->onEndEdit = edited;
    }

    shell::EventBasedSpriteButton& send =
        AddLabelledButton(root, dialog, "SendButton", kGreenButtonSprite, kSendPosition,
                          engine::Localization::Text(kSendKey), [handle] {
                              if (SupportDialog* owner = handle.Get()) owner->OnSendClicked();
                          });
    dialog.SendButton = send;
    dialog.SendButtonBack = *send.gameObject().GetComponent<engine::SpriteRenderer>();
    dialog.SendButtonText = *send.gameObject().GetComponentInChildren<engine::TextLabel>();
    AddCornerCloseButton(
        root, dialog,
        [handle] {
            if (SupportDialog* owner = handle.Get()) owner->Close();
        },
        kTallClosePosition);
}

// The two result messages are registered here with the form, so the ShowDialog calls below can
// open them by name.
[[maybe_unused]] const bool kRows = shell::DialogLibrary::Register({
    {shell::DialogName::SupportDialog, {.single = SupportDialogTemplate}},
    {shell::DialogName::SupportFailedDialog,
     {.message = shell::DialogMessage{"SupportFailed_Title", "SupportFailed_Message"}}},
    {shell::DialogName::SupportSuccessDialog,
     {.message = shell::DialogMessage{"SupportSuccess_Title", "SupportSuccess_Message"}}},
});

}  // namespace

// Surrounding blanks are forgiven here, and Upload trims the address the same way, so the text
// checked is the text sent. regex_match needs the whole trimmed text to fit, not just a part of
// it.
bool IsSupportEmail(std::string_view email) {
    const std::string_view trimmed = Trimmed(email);
    return !trimmed.empty() && std::regex_match(trimmed.begin(), trimmed.end(), EmailPattern());
}

bool SupportSendAllowed(std::string_view email, std::string_view message,
                        bool messagePlaceholderShown) {
    // The cheap tests come first, so the pattern runs only when there is a message to send.
    return !Trimmed(message).empty() && !messagePlaceholderShown && IsSupportEmail(email);
}

const engine::Prefab& SupportDialogTemplate() {
    static const engine::Prefab kTemplate("SupportDialog", BuildSupportDialog);
    return kTemplate;
}

void SupportDialog::DialogCreated() {
    SimpleDialog::DialogCreated();
    if (engine::TextLabel* placeholder = EmailPlaceHolder.Get())
        placeholder->SetText(engine::Localization::Text(kEmailPlaceholderKey));
    if (engine::TextLabel* placeholder = MessagePlaceHolder.Get())
        placeholder->SetText(engine::Localization::Text(kMessagePlaceholderKey));
    // The button starts disabled, and CheckPermissions then enables it only if the fields already
    // hold acceptable text.
    EnableSendButton(false);
    CheckPermissions();
}

void SupportDialog::PlayedIn() {
    // The log is compressed while the player writes, so Send seldom waits for it.
    if (_logs == SupportLogs::NotStarted) StartCompression();
}

void SupportDialog::Update() {
    // Hides the placeholder as soon as a field takes input, before anything is typed, which no
    // edit event would report. A field left empty gets it back; one left with text is not touched
    // here, as CheckPermissions handles that.
    const auto follow = [](const engine::TextField* field, engine::TextLabel* placeholder) {
        if (field == nullptr || placeholder == nullptr) return;
        if (field->IsAcceptingInput()) {
            placeholder->gameObject().SetActive(false);
        } else if (field->Text().empty()) {
            placeholder->gameObject().SetActive(true);
        }
    };
    follow(EmailInput.Get(), EmailPlaceHolder.Get());
    follow(MessageInput.Get(), MessagePlaceHolder.Get());
}

void SupportDialog::EnableSendButton(bool enabled) {
    // Repeated calls with the same state do nothing, so this can run on each edit. Without a
    // button the stored state stays unchanged too.
    if (!SendButton || _sendButtonEnabled == enabled) return;
    _sendButtonEnabled = enabled;
    if (shell::EventBasedSpriteButton* button = SendButton.Get()) {
        if (enabled) {
            button->EnableButton();
        } else {
            button->DisableButton(false);
        }
    }
    if (engine::SpriteRenderer* back = SendButtonBack.Get()) {
        back->SetColor(enabled ? engine::Color::White()
                               : engine::Color{kDisabledGrey, kDisabledGrey, kDisabledGrey, 1.0f});
    }
    if (engine::TextLabel* text = SendButtonText.Get()) {
        // Only the alpha changes, so the label keeps its own colour through disabling and
        // enabling.
        engine::Color color = text->GetColor();
        color.a = enabled ? 1.0f : kDisabledLabelAlpha;
        text->SetColor(color);
    }
}

void SupportDialog::OnFieldEdited(engine::TextField& field, engine::TextLabel* placeholder) {
    // Blank text counts as empty: typing only spaces leaves the placeholder on when this runs.
    if (placeholder != nullptr) placeholder->gameObject().SetActive(Trimmed(field.Text()).empty());
}

void SupportDialog::CheckPermissions() {
    engine::TextField* email = EmailInput.Get();
    engine::TextField* message = MessageInput.Get();
    if (email == nullptr || message == nullptr) return;
    // The placeholders must be updated before the message's one is read below. Otherwise the first
    // typed character would still find it shown, and sending would stay refused until the next
    // edit.
    OnFieldEdited(*email, EmailPlaceHolder.Get());
    OnFieldEdited(*message, MessagePlaceHolder.Get());
    const engine::TextLabel* placeholder = MessagePlaceHolder.Get();
    const bool placeholderShown = placeholder != nullptr && placeholder->gameObject().ActiveSelf();
    EnableSendButton(SupportSendAllowed(email->Text(), message->Text(), placeholderShown));
}

// Blocks or restores the whole form during a send. The text fields are switched separately from
// the dialog's colliders.
void SupportDialog::SetFormEnabled(bool enabled) {
    if (enabled) {
        EnableColliders();
    } else {
        DisableColliders();
    }
    for (engine::TextField* field : {EmailInput.Get(), MessageInput.Get()}) {
        if (field != nullptr) field->SetInteractable(enabled);
    }
}

// Starts one send at a time. _sending is set before compression may start, so a failed compression
// is reported by the send alone and not a second time by OnLogsCompressed.
void SupportDialog::OnSendClicked() {
    if (!_sendButtonEnabled || _sending) return;
    _sending = true;
    const int attempt = ++_sendAttempt;
    SetFormEnabled(false);
    if (shell::LoadingScreenDisplayer* loading = shell::LoadingScreenDisplayer::Instance())
        loading->ShowLoading(shell::LoadingType::Loading);
    // Ready logs are reused and a running compression is awaited. Otherwise a new one must start
    // before Send, which treats any state but Compressing or Ready as a failure.
    if (_logs == SupportLogs::NotStarted || _logs == SupportLogs::Failed) StartCompression();
    StartRoutine(Send(attempt));
}

void SupportDialog::StartCompression() {
    // Set before the service is called, so an answer given inside the call is accepted by
    // OnLogsCompressed.
    _logs = SupportLogs::Compressing;
    _pathtozippedfile.reset();
    const engine::Handle<SupportDialog> self(*this);
    SupportService::Instance().CompressLogs([self](std::optional<std::filesystem::path> file) {
        if (SupportDialog* dialog = self.Get()) dialog->OnLogsCompressed(std::move(file));
    });
}

void SupportDialog::OnLogsCompressed(std::optional<std::filesystem::path> file) {
    // Drops an answer when no compression is awaited, such as one arriving after Send gave up and
    // set NotStarted.
    if (_logs != SupportLogs::Compressing) return;
    _pathtozippedfile = std::move(file);
    _logs = _pathtozippedfile ? SupportLogs::Ready : SupportLogs::Failed;
    // A send in progress tells of it itself.
    if (_logs == SupportLogs::Failed && !_sending)
        (void)shell::DialogManager::Instance().ShowDialog(shell::DialogName::SupportFailedDialog);
}

// Both waits share `waited`, so the limit covers the send as a whole: if compression takes 4
// seconds, the upload has kSendTimeoutSeconds minus 4 left. The time is counted in frame steps, so
// the end can overshoot by up to a frame.
engine::Routine SupportDialog::Send(int attempt) {
    float waited = 0.0f;
    // The ticket goes with its log: wait for the compression under way.
    while (_logs == SupportLogs::Compressing && waited < kSendTimeoutSeconds) {
        co_await engine::NextFrame{};
        waited += engine::Time::DeltaTime();
    }
    // Reached with Failed, or with Compressing when time ran out; only the latter is logged.
    if (_logs != SupportLogs::Ready) {
        if (_logs == SupportLogs::Compressing) engine::LogWarning("support: the log did not come");
        _logs = SupportLogs::NotStarted;  // the next send compresses again
        OnSupportTicketUploadComplete(false);
        co_return;
    }
    Upload(attempt);
    // An upload answered inside the call has already cleared _sending, so this loop ends without
    // waiting. The attempt number stops an old routine from waiting on, or failing, a newer send.
    while (_sending && _sendAttempt == attempt && waited < kSendTimeoutSeconds) {
        co_await engine::NextFrame{};
        waited += engine::Time::DeltaTime();
    }
    if (_sending && _sendAttempt == attempt) {
        engine::LogWarning("support: the ticket got no answer in time");
        OnSupportTicketUploadComplete(false);
    }
}

// The address is trimmed, but the message goes exactly as typed, line breaks and outer blanks
// included.
void SupportDialog::Upload(int attempt) {
    const engine::TextField* email = EmailInput.Get();
    const engine::TextField* message = MessageInput.Get();
    SupportTicket ticket{
        .email = email != nullptr ? std::string(Trimmed(email->Text())) : std::string(),
        .message = message != nullptr ? message->Text() : std::string(),
        .logs = _pathtozippedfile,
    };
    const engine::Handle<SupportDialog> self(*this);
    SupportService::Instance().UploadTicket(ticket, [self, attempt](bool sent) {
        SupportDialog* dialog = self.Get();
        // If attempt 1 times out and the player sends again, a late answer to 1 finds _sendAttempt
        // at 2 and is ignored.
        if (dialog != nullptr && dialog->_sending && dialog->_sendAttempt == attempt)
            dialog->OnSupportTicketUploadComplete(sent);
    });
}

void SupportDialog::OnSupportTicketUploadComplete(bool success) {
    // Only the first outcome of a send counts; clearing _sending turns away the later ones.
    if (!_sending) return;
    _sending = false;
    TakeDownLoading();
    if (success) {
        // Must be set before Close, since OnDialogClosed reads it to decide whether to show the
        // success message.
        _showSentSuccess = true;
        Close();
        return;
    }
    // The texts are kept for another try. After a failed upload _logs is still Ready, so the next
    // send reuses the compressed file.
    SetFormEnabled(true);
    EnableSendButton(true);
    (void)shell::DialogManager::Instance().ShowDialog(shell::DialogName::SupportFailedDialog);
}

void SupportDialog::TakeDownLoading() {
    if (shell::LoadingScreenDisplayer* loading = shell::LoadingScreenDisplayer::Instance())
        loading->StartFadeOut();
}

void SupportDialog::OnDialogClosed() {
    SimpleDialog::OnDialogClosed();
    // Closing without a successful send ends here and leaves the other dialogs alone. After a
    // success the stack is cleared first, so that the message shown next is not cleared with it.
    if (!_showSentSuccess) return;
    shell::DialogManager& manager = shell::DialogManager::Instance();
    manager.ClearStackWithoutAnimation();
    (void)manager.ShowDialog(shell::DialogName::SupportSuccessDialog);
}

void SupportDialog::OnDestroy() {
    // Gone mid-send (a change of scene): the overlay it put up must not stay.
    if (_sending) TakeDownLoading();
    // With this cleared, a late upload answer finds no send in progress and is dropped.
    _sending = false;
    SimpleDialog::OnDestroy();
}

}  // namespace dialogs
