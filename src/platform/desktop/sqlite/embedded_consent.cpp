/*
 * Passes the consent answer from the sheet to the preferences, to telemetry and to the receiver.
 * Telemetry is told at construction and after an answer, the receiver through the database's later
 * answers.
 */
#include "platform/desktop/sqlite/embedded_consent.h"

namespace baize {
namespace {

constexpr std::string_view ANSWER_KEY = "ConsentAnswer";
constexpr int64_t ACCEPTED = 1;
constexpr int64_t REFUSED = 0;

}  // namespace

EmbeddedConsent::EmbeddedConsent(ServicesDb& db, ServiceSheets& sheets, EmbeddedTelemetry& telemetry,
                                 Platform& platform)
    : db(db), sheets(sheets), telemetry(telemetry), platform(platform) {
  telemetry.SetRefused(!StoredAnswer().value_or(true));
}

void EmbeddedConsent::CheckConsent(Receiver& newReceiver) {
  receiver = &newReceiver;
  if (IsRequired() && !StoredAnswer()) {
    ChangeConsent();
  } else {
    TellReceiver();
  }
}

void EmbeddedConsent::ChangeConsent() {
  sheets.ShowConsentSheet([this](bool accepted) {
    platform.preferences.Set(ANSWER_KEY, accepted ? ACCEPTED : REFUSED);
    platform.preferences.Save();
    telemetry.SetRefused(!accepted);
    TellReceiver();
  });
}

std::optional<bool> EmbeddedConsent::StoredAnswer() const {
  const Preferences::Value stored = platform.preferences.Get(ANSWER_KEY);
  const auto* answer = std::get_if<int64_t>(&stored);
  // Nothing stored, or a value of another type, means unanswered; any number but 1 is a refusal.
  return answer != nullptr ? std::optional(*answer == ACCEPTED) : std::nullopt;
}

void EmbeddedConsent::TellReceiver() {
  // The sheet can be opened on request before CheckConsent has named a receiver. The answer is
  // then stored, and nobody is told.
  if (receiver == nullptr) return;
  db.AnswerLater([this] {
    StoredAnswer().value_or(true) ? receiver->OnCanStartAds() : receiver->OnConsentError("Consent was refused");
  });
}

}  // namespace baize
