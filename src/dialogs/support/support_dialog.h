#pragma once
#include "engine/core/object.h"
#include "engine/routines/routine.h"
#include "shell/dialogs/simple_dialog.h"

#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {
class Prefab;
class SpriteRenderer;
class TextField;
class TextLabel;
}  // namespace engine

namespace shell {
class EventBasedSpriteButton;
}

namespace dialogs {

// An e-mail address fills the whole field once its ends are trimmed; capitals count as small
// letters.
[[nodiscard]] bool IsSupportEmail(std::string_view email);
// Whether Send may be pressed: a message that is not blank with its placeholder hidden, and an
// address as IsSupportEmail wants it.
[[nodiscard]] bool SupportSendAllowed(std::string_view email, std::string_view message,
                                      bool messagePlaceholderShown);

// Where the compressed log of the run stands.
enum class SupportLogs { NotStarted, Compressing, Ready, Failed };

// The support form: an e-mail field, a message field and Send, which is enabled only for a valid
// address and a message. Sending covers the screen with the loading overlay, waits for the
// compressed log (asked for as the form opens), then hands the ticket over; whatever happens, the
// send ends in OnSupportTicketUploadComplete within kSendTimeoutSeconds, which takes the overlay
// down. Sent, the form closes and a thank-you follows; not sent, the form comes back with a
// message saying so.
class SupportDialog final : public shell::SimpleDialog {
public:
    static constexpr float kDisabledGrey = 0.654902f;
    static constexpr float kDisabledLabelAlpha = 0.78431374f;
    static constexpr float kSendTimeoutSeconds = 20.0f;
    static constexpr int kEmailMaxLength = 254;
    static constexpr int kMessageMaxLength = 1000;
    static constexpr std::string_view kEmailPlaceholderKey = "SupportEmail";
    static constexpr std::string_view kMessagePlaceholderKey = "SupportMessage";

    void DialogCreated() override;
    void PlayedIn() override;
    void OnDialogClosed() override;
    void Update() override;
    void OnDestroy() override;

    void EnableSendButton(bool enabled);
    // Runs on every change and end of editing of either field.
    void CheckPermissions();
    void OnSendClicked();
    void OnSupportTicketUploadComplete(bool success);

    engine::Handle<engine::TextField> EmailInput;
    engine::Handle<engine::TextField> MessageInput;
    engine::Handle<shell::EventBasedSpriteButton> SendButton;
    engine::Handle<engine::TextLabel> SendButtonText;
    engine::Handle<engine::SpriteRenderer> SendButtonBack;
    engine::Handle<engine::TextLabel> EmailPlaceHolder;
    engine::Handle<engine::TextLabel> MessagePlaceHolder;

    [[nodiscard]] bool SendButtonEnabled() const { return _sendButtonEnabled; }
    [[nodiscard]] SupportLogs Logs() const { return _logs; }
    [[nodiscard]] bool IsSending() const { return _sending; }

private:
    void StartCompression();
    void OnLogsCompressed(std::optional<std::filesystem::path> file);
    void OnFieldEdited(engine::TextField& field, engine::TextLabel* placeholder);
    void SetFormEnabled(bool enabled);
    void Upload(int attempt);
    engine::Routine Send(int attempt);
    void TakeDownLoading();

    bool _sendButtonEnabled = true;
    SupportLogs _logs = SupportLogs::NotStarted;
    std::optional<std::filesystem::path> _pathtozippedfile;
    bool _showSentSuccess = false;
    bool _sending = false;
    int _sendAttempt = 0;  // a late answer of an earlier send is dropped
};

[[nodiscard]] const engine::Prefab& SupportDialogTemplate();

}  // namespace dialogs
