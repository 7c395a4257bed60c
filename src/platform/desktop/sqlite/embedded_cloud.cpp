/*
 * Trades an access token for a lasting token and lets its holder reach the one document whose id
 * is the user's id. The database keeps digests of the tokens, while the preferences hold the user
 * id and the token itself, set and cleared as a pair. Reading and writing both go through
 * RunAsOwner, which checks the token and runs the job in the same transaction. The job leaves its
 * result in shared state, where the answer callback picks it up.
 */
#include "platform/desktop/sqlite/embedded_cloud.h"

#include <utility>

#include "platform/desktop/sqlite/secrets.h"
#include "platform/desktop/sqlite/sql.h"

namespace baize {
namespace {

enum class Access { GRANTED, OTHERS_DOCUMENT, UNKNOWN_TOKEN };

struct SignedIn {
  std::string userId;
  std::string token;
};

std::optional<SignedIn> Redeem(SQLite::Database& database, const std::string& accessToken, int64_t now) {
  // Spending the access token and storing the new sign-in are committed together, so neither
  // happens without the other.
  WriteTransaction transaction(database);
  // One statement both checks the token and uses it up, so it can be redeemed once. An unknown
  // token and an expired one look the same: no row comes back.
  Sql redeem(database, "DELETE FROM access_tokens WHERE digest = ? AND expires > ? RETURNING user_id",
             secrets::Digest(accessToken), now);
  if (!redeem.executeStep()) return std::nullopt;
  SignedIn signedIn{.userId = redeem.getColumn(0).getString(), .token = secrets::RandomToken()};
  // The statement has stepped to its row but not to its end, and SQLite refuses to commit while a
  // writing statement is still under way.
  redeem.reset();
  Sql(database, "INSERT INTO sign_ins VALUES(?, ?)", secrets::Digest(signedIn.token), signedIn.userId).exec();
  transaction.commit();
  return signedIn;
}

DocumentDatabase::Fields ReadFields(SQLite::Database& database, const DocumentDatabase::Path& path) {
  DocumentDatabase::Fields fields;
  Sql row(database, "SELECT field, value FROM documents WHERE document_group = ? AND id = ?", path.group, path.id);
  while (row.executeStep()) {
    // The field is entered before its type is known, so a NULL column still yields a field, with a
    // default value.
    DocumentDatabase::Value& value = fields[row.getColumn(0).getString()];
    const SQLite::Column column = row.getColumn(1);
    if (column.isInteger()) value.emplace<int64_t>(column.getInt64());
    if (column.isText()) value.emplace<std::string>(column.getString());
  }
  return fields;
}

Access CheckAccess(SQLite::Database& database, const std::string& token, const DocumentDatabase::Path& path) {
  Sql owner(database, "SELECT user_id FROM sign_ins WHERE digest = ?", secrets::Digest(token));
  if (!owner.executeStep()) return Access::UNKNOWN_TOKEN;
  return owner.getColumn(0).getString() == path.id ? Access::GRANTED : Access::OTHERS_DOCUMENT;
}

}  // namespace

CloudAuth::User EmbeddedCloud::CurrentUser() const {
  const Preferences::Value userId = preferences.Get(USER_KEY);
  const auto* text = std::get_if<std::string>(&userId);
  return text != nullptr ? User(*text) : std::nullopt;
}

std::string EmbeddedCloud::Token() const {
  const Preferences::Value token = preferences.Get(TOKEN_KEY);
  const auto* text = std::get_if<std::string>(&token);
  return text != nullptr ? *text : std::string();
}

void EmbeddedCloud::KeepUser(Preferences::Value userId, Preferences::Value token) {
  preferences.Set(USER_KEY, std::move(userId));
  preferences.Set(TOKEN_KEY, std::move(token));
  preferences.Save();
}

void EmbeddedCloud::SignIn(const std::string& accessToken, std::function<void(const User&)> done) {
  db.Ask([accessToken, now = clock.UnixMillis()](auto& database) { return Redeem(database, accessToken, now); },
         [this, done = std::move(done), before = signOuts](const std::optional<std::optional<SignedIn>>& answer) {
           // The outer optional is empty when the job failed, the inner one when the token was not
           // accepted. Both end as a failed sign-in.
           const std::optional<SignedIn> signedIn = answer.value_or(std::nullopt);
           if (!signedIn || before != signOuts) return done(std::nullopt);
           KeepUser(signedIn->userId, signedIn->token);
           done(signedIn->userId);
         });
}

void EmbeddedCloud::SignOut() {
  // Counted before the early return, so that a sign-in still waiting for its answer is dropped: it
  // started with 0, finds 1, and reports no user.
  ++signOuts;
  if (!CurrentUser()) return;
  // The token is copied into the job here, because KeepUser clears the stored one below.
  db.Run([token = Token()](SQLite::Database& database) {
    Sql(database, "DELETE FROM sign_ins WHERE digest = ?", secrets::Digest(token)).exec();
  });
  KeepUser({}, {});
}

void EmbeddedCloud::Read(const Path& path, std::function<void(std::optional<Fields>)> done) {
  const auto fields = std::make_shared<Fields>();
  const auto read = [path, fields](SQLite::Database& database) { *fields = ReadFields(database, path); };
  RunAsOwner(path, read, [fields, done = std::move(done)](bool succeeded) {
    done(succeeded ? std::optional(std::move(*fields)) : std::nullopt);
  });
}

// Replaces the whole document, provided it still equals what the caller read. If the caller read a
// score of 1 and the stored one is now 2, nothing is touched and the outcome is CHANGED, so the
// caller can read again.
void EmbeddedCloud::Write(const Path& path, const Fields& read, const Fields& fields,
                          std::function<void(WriteOutcome)> done) {
  const auto unchanged = std::make_shared<bool>(false);
  const auto write = [path, read, fields, unchanged](SQLite::Database& database) {
    *unchanged = ReadFields(database, path) == read;
    if (!*unchanged) return;
    // All old rows go first, so a field absent from the new set disappears.
    Sql(database, "DELETE FROM documents WHERE document_group = ? AND id = ?", path.group, path.id).exec();
    for (const auto& [name, value] : fields) {
      // A value that is neither a number nor text leaves the parameter unbound, which SQLite
      // stores as NULL; ReadFields turns that back into a default value.
      Sql insert(database, "INSERT INTO documents VALUES(?, ?, ?, :value)", path.group, path.id, name);
      if (const auto* number = std::get_if<int64_t>(&value)) insert.bind(":value", *number);
      if (const auto* text = std::get_if<std::string>(&value)) insert.bind(":value", *text);
      insert.exec();
    }
  };
  const auto answer = [unchanged, done = std::move(done)](bool succeeded) {
    if (!succeeded) return done(WriteOutcome::FAILED);
    done(*unchanged ? WriteOutcome::WRITTEN : WriteOutcome::CHANGED);
  };
  RunAsOwner(path, write, answer, /*writes=*/true);
}

void EmbeddedCloud::RunAsOwner(const Path& path, ServicesDb::Job job, std::function<void(bool)> done, bool writes) {
  // Remembered so that the answer can compare it with the token kept by then. If another sign-in
  // has replaced it meanwhile, a late UNKNOWN_TOKEN must not erase the new one.
  const std::string token = Token();
  db.Ask(
      [path, token, job = std::move(job), writes](SQLite::Database& database) {
        SQLite::Transaction transaction(
            database, writes ? SQLite::TransactionBehavior::IMMEDIATE : SQLite::TransactionBehavior::DEFERRED);
        const Access access = CheckAccess(database, token, path);
        if (access == Access::GRANTED) job(database);
        transaction.commit();
        return access;
      },
      [this, token, done = std::move(done)](std::optional<Access> access) {
        // A token that the service does not know will never work again. Without it the next launch asks for a login.
        if (access == Access::UNKNOWN_TOKEN && token == Token()) KeepUser({}, {});
        // An empty optional, from a job that failed, is not equal to GRANTED either, so it is
        // reported as a failure but leaves the user signed in.
        done(access == Access::GRANTED);
      });
}

}  // namespace baize
