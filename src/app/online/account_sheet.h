// The sheet on which a player signs in to an account, or creates one, with a name and a password.
#pragma once

#include "app/online/service_sheet.h"
#include "platform/online/service_sheets.h"

namespace baize {

class AccountSheet final : public ServiceSheet {
  Q_OBJECT
  Q_PROPERTY(bool busy MEMBER busy NOTIFY changed)
  Q_PROPERTY(bool signedIn MEMBER signedIn NOTIFY changed)
  // The key of the text that says what went wrong; empty when nothing did.
  Q_PROPERTY(QString problem MEMBER problem NOTIFY changed)

 public:
  void Ask(AccountForm& newForm);
  Q_INVOKABLE void SignIn(const QString& name, const QString& password);
  Q_INVOKABLE void Create(const QString& name, const QString& password);
  void Dismiss() override;

 signals:
  void changed();

 private:
  void Submit(AccountForm::Action action, const QString& name, const QString& password);
  void OnAnswer(AccountForm::Outcome outcome);
  Step ConfirmAndLeave();

  // Null once the login has ended.
  AccountForm* form = nullptr;
  bool busy = false;
  bool signedIn = false;
  QString problem;
  Step leaving;
};

}  // namespace baize
