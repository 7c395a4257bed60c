/*
 * Signs players in against the accounts table, or adds an account to it. LogIn keeps the caller's
 * callback and shows the sheet; the sheet's Submit hands the password check or the new account to
 * db.Ask, and the outcome goes back to the sheet. Success and Cancel both go through Finish, which
 * passes the result to the kept callback, while a wrong password or a taken name leaves the login
 * open for another try.
 */
#include "platform/desktop/sqlite/embedded_login.h"

#include <utility>

#include "platform/desktop/sqlite/secrets.h"
#include "platform/desktop/sqlite/sql.h"

namespace baize {
namespace {

using Outcome = AccountForm::Outcome;

constexpr Millis TOKEN_LIFE = std::chrono::minutes(10);

struct Attempt {
  std::string name;
  std::string password;
  int64_t time;
};

// accessToken stays empty unless the outcome is SIGNED_IN.
struct Verdict {
  Outcome outcome;
  std::string accessToken;
};

Verdict IssueToken(SQLite::Database& database, const std::string& userId, int64_t now) {
  const std::string token = secrets::RandomToken();
  Sql(database, "DELETE FROM access_tokens WHERE expires <= ?", now).exec();
  // The table gets only the digest; the token itself leaves in the verdict. Issued at 1,000,000
  // ms, it expires at 1,600,000.
  Sql(database, "INSERT INTO access_tokens VALUES(?, ?, ?)", secrets::Digest(token), userId, now + TOKEN_LIFE.count())
      .exec();
  return {Outcome::SIGNED_IN, token};
}

Verdict CheckPassword(SQLite::Database& database, const Attempt& attempt) {
  Sql account(database, "SELECT user_id, salt, iterations, password_hash FROM accounts WHERE name = ?", attempt.name);
  if (!account.executeStep()) return {Outcome::NO_SUCH_ACCOUNT};
  const std::string hash = secrets::Stretch(attempt.password, account.getColumn("salt").getString(),
                                            account.getColumn("iterations").getUInt());
  if (!secrets::Equal(hash, account.getColumn("password_hash").getString())) return {Outcome::WRONG_PASSWORD};
  const std::string userId = account.getColumn("user_id").getString();
  // An open SELECT would hold its read transaction across the writes that follow, so it ends here,
  // once the user id is copied out.
  account.reset();
  return IssueToken(database, userId, attempt.time);
}

Verdict CreateAccount(SQLite::Database& database, const Attempt& attempt, unsigned iterations) {
  const std::string userId = secrets::RandomToken();
  const std::string salt = secrets::RandomToken();
  // Before the lock is taken, so that other installations do not wait for it.
  const std::string hash = secrets::Stretch(attempt.password, salt, iterations);
  WriteTransaction transaction(database);
  Sql insert(database, "INSERT OR IGNORE INTO accounts VALUES(?, ?, ?, ?, ?)", userId, attempt.name, salt, iterations,
             hash);
  // A taken name inserts no row, and this return skips the commit. Otherwise the account and its
  // first token are committed together.
  if (insert.exec() == 0) return {Outcome::NAME_TAKEN};
  Verdict verdict = IssueToken(database, userId, attempt.time);
  transaction.commit();
  return verdict;
}

}  // namespace

void EmbeddedLogin::Start(std::function<void()> started) {
  db.AnswerLater([this, started = std::move(started)] {
    hasStarted = true;
    started();
  });
}

void EmbeddedLogin::LogIn(std::span<const std::string_view> /*readPermissions*/,
                          std::function<void(const Result&)> done) {
  loginDone = std::move(done);
  sheets.ShowAccountSheet(*this);
}

void EmbeddedLogin::Submit(Action action, std::string name, std::string password, std::function<void(Outcome)> done) {
  // The count of finished logins is remembered at submission. If Cancel raises it from 0 to 1
  // while the job runs, the late answer finds 0 != 1 and is dropped, without calling done. No
  // verdict at all means UNAVAILABLE.
  const auto answer = [this, done = std::move(done), login = loginsFinished](const std::optional<Verdict>& verdict) {
    if (login != loginsFinished) return;
    const Outcome outcome = verdict ? verdict->outcome : Outcome::UNAVAILABLE;
    if (outcome == Outcome::SIGNED_IN) Finish({.accessToken = verdict->accessToken});
    done(outcome);
  };
  if (name.empty() || password.empty()) return db.AnswerLater([answer] { answer(Verdict{Outcome::INCOMPLETE}); });
  const Attempt attempt{std::move(name), std::move(password), clock.UnixMillis()};
  db.Ask(
      [action, attempt, iterations = passwordIterations](SQLite::Database& database) {
        return action == Action::CREATE ? CreateAccount(database, attempt, iterations)
                                        : CheckPassword(database, attempt);
      },
      answer);
}

void EmbeddedLogin::Finish(const Result& result) {
  // Without a pending login there is nothing to finish, so a repeated Cancel changes nothing.
  if (!loginDone) return;
  ++loginsFinished;
  loggedIn = result.accessToken.has_value();
  // The exchange empties loginDone, so one LogIn is answered at most once.
  db.AnswerLater([done = std::exchange(loginDone, {}), result] { done(result); });
}

}  // namespace baize
