/*
 * Runs one login at a time on a form that it borrows. Ask opens the sheet, SignIn and Create both
 * go through Submit, and the form's answer arrives in OnAnswer. A failure keeps the form for
 * another try, while a success lets go of it and closes the sheet after a short pause.
 */
#include "app/online/account_sheet.h"

#include <utility>

namespace baize {
namespace {

using Outcome = AccountForm::Outcome;

constexpr double CONFIRMATION_SECONDS = 0.8;

const char* ProblemKey(Outcome outcome) {
  switch (outcome) {
    case Outcome::INCOMPLETE:
      return "account_incomplete";
    case Outcome::NO_SUCH_ACCOUNT:
      return "account_unknown";
    case Outcome::WRONG_PASSWORD:
      return "account_wrong_password";
    case Outcome::NAME_TAKEN:
      return "account_name_taken";
    case Outcome::UNAVAILABLE:
      return "service_unavailable";
    case Outcome::SIGNED_IN:
      break;
  }
  return "";
}

}  // namespace

void AccountSheet::Ask(AccountForm& newForm) {
  // A close still pending from an earlier sign-in would dismiss this sheet and cancel the new
  // form.
  leaving.Stop();
  form = &newForm;
  busy = signedIn = false;
  problem.clear();
  emit changed();
  Show();
}

void AccountSheet::SignIn(const QString& name, const QString& password) {
  Submit(AccountForm::Action::SIGN_IN, name, password);
}

void AccountSheet::Create(const QString& name, const QString& password) {
  Submit(AccountForm::Action::CREATE, name, password);
}

void AccountSheet::Dismiss() {
  // The member is null before Cancel runs. After a success it is null already, so the closing
  // cancels nothing.
  if (form != nullptr) std::exchange(form, nullptr)->Cancel();
  ServiceSheet::Dismiss();
}

void AccountSheet::Submit(AccountForm::Action action, const QString& name, const QString& password) {
  if (form == nullptr || busy) return;
  // Set before the form is called, or an answer given at once would leave the sheet busy.
  busy = true;
  problem.clear();
  emit changed();
  // Two keyboards may spell the same accented letter differently.
  const auto composed = [](const QString& text) { return text.normalized(QString::NormalizationForm_C).toStdString(); };
  // The name loses outer spaces and doubled inner ones, but the password keeps its spaces as
  // typed.
  form->Submit(action, composed(name.simplified()), composed(password), [this](Outcome outcome) { OnAnswer(outcome); });
}

void AccountSheet::OnAnswer(Outcome outcome) {
  busy = false;
  signedIn = outcome == Outcome::SIGNED_IN;
  problem = ProblemKey(outcome);
  if (signedIn) {
    form = nullptr;
    leaving = ConfirmAndLeave();
  }
  emit changed();
}

Step AccountSheet::ConfirmAndLeave() {
  co_await Seconds(CONFIRMATION_SECONDS);
  Dismiss();
}

}  // namespace baize
