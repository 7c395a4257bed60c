/*
 * Runs sign-ins and saves through the launched services, then checks both what came back to the
 * game and what the SQLite tables hold. The fixture launches without an installer, which keeps the
 * game services signed out, so a record can only travel through the account's document. A test
 * makes calls, lets Settle deliver the pending answers and reads the rows back with Query. Launch
 * plays a restart: the tables and the stored sign-in outlive it, while the lists of received
 * records start empty.
 */
#include "core/packer.h"
#include "core/storage.h"
#include "core/unix_time.h"
#include "platform/desktop/sqlite/secrets.h"
#include "services/services_test.h"

namespace baize {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AccountTest : public ServicesTest {
 protected:
  // The installer has to be cleared before Launch, because the choice of store is made from the
  // options then in place.
  AccountTest() {
    options.installer.reset();
    Launch();
  }

  // Finds the user's document through the account name. A missing account, a missing field and a
  // stored empty value all give an empty string.
  std::string Field(const std::string& account, const std::string& field) const {
    const auto rows = Query("SELECT value FROM documents JOIN accounts ON id = user_id WHERE name = '" + account +
                            "' AND document_group = 'users' AND field = '" + field + "'");
    return rows.empty() ? "" : rows.front();
  }
  // A value that Packer cannot unpack reads as "(none)", so a comparison with the expected text
  // fails visibly instead of throwing.
  std::string CloudProgress(const std::string& account) const {
    return Packer::Unpack(Field(account, "GameProgress")).value_or("(none)");
  }
  // Leaves the new account signed in, so a second call with another name also switches accounts.
  void CreateWithProgress(const std::string& account) {
    LogIn(Action::CREATE, account);
    Save(account + "'s progress", account + "'s rewards");
  }
  bool CanRead(const std::string& userId) {
    bool read = false;
    online.documents->Read({"users", userId}, [&read](const auto& fields) { read = fields.has_value(); });
    // The callback writes to a local by reference, so it has to run before this method returns. A
    // refused read leaves the flag false.
    Settle();
    return read;
  }
  bool CanWrite(const std::string& userId) {
    bool written = false;
    online.documents->Write({"users", userId}, {}, {},
                            [&written](WriteOutcome outcome) { written = outcome == WriteOutcome::WRITTEN; });
    Settle();
    return written;
  }
};

TEST_F(AccountTest, ASignInIsRememberedAndItsRecordsComeBackAtTheNextLaunch) {
  EXPECT_TRUE(Social().HasSocialSignIn());
  EXPECT_FALSE(SocialFacebook::inst->IsSignedIn());
  // With nobody signed in there is no document to own the text, so the save must not leave a row
  // that a later sign-in could pick up.
  Save("made while signed out", "");
  EXPECT_THAT(Query("SELECT * FROM documents"), IsEmpty());

  CreateWithProgress("Ann");
  // A new account has no stored record, so its first sign-in hands nothing to the game to merge.
  EXPECT_THAT(progress, IsEmpty());
  EXPECT_EQ(preferences.committed["LoggedInWithFacebook"], Preferences::Value(1));
  EXPECT_EQ(preferences.committed["SocialSignInPrompt"], Preferences::Value(1));

  Launch();
  EXPECT_TRUE(SocialFacebook::inst->IsSignedIn());
  // The remembered sign-in is enough: the records below arrive without a form being opened.
  EXPECT_EQ(screens.form, nullptr);
  EXPECT_THAT(progress, ElementsAre("Ann's progress"));
  EXPECT_THAT(rewards, ElementsAre("Ann's rewards"));

  // Signing out has to be remembered as well. The save after it must not reach Ann's row, and the
  // next launch must neither sign her in nor read her records.
  SocialFacebook::inst->LogOut();
  Save("after signing out", "");
  Launch();
  EXPECT_FALSE(SocialFacebook::inst->IsSignedIn());
  EXPECT_THAT(progress, IsEmpty());
  EXPECT_EQ(CloudProgress("Ann"), "Ann's progress");
}

// The two saves stamp the same field in different units: a progress save writes seconds, a rewards
// save milliseconds. For a clock at 2000 s the field goes from 2000 to 2000000, so its unit
// depends on which save came last.
TEST_F(AccountTest, TheUpdateTimeHasTheUnitOfTheLatestSave) {
  LogIn(Action::CREATE, "Ann");
  Social().SaveProgressData("progress");
  Settle();
  EXPECT_EQ(Field("Ann", "lastUpdateTime"), std::to_string(UnixTime::CurrentTimeSecs()));
  Social().SaveRewardsData("rewards");
  Settle();
  EXPECT_EQ(Field("Ann", "lastUpdateTime"), std::to_string(UnixTime::CurrentTimeMillis()));
  EXPECT_EQ(Field("Ann", "lastUpdateProvider"), "facebook");
  EXPECT_EQ(CloudProgress("Ann"), "progress");
}

// Each refusal has its own outcome and leaves the form open, which is why five submissions follow
// a single LogIn. Names are matched without regard to case: "ANN" collides with Ann, and "ann"
// signs her in.
TEST_F(AccountTest, OnlyTheRightPasswordGetsIn) {
  CreateWithProgress("Ann");
  SocialFacebook::inst->LogIn();
  EXPECT_EQ(Submit(Action::SIGN_IN, "Ann", "open barley"), Outcome::WRONG_PASSWORD);
  // The name is looked up as plain text, so the quote and the comment marks in it match no
  // account.
  EXPECT_EQ(Submit(Action::SIGN_IN, "' OR 1 --"), Outcome::NO_SUCH_ACCOUNT);
  EXPECT_EQ(Submit(Action::CREATE, "ANN", "mine now"), Outcome::NAME_TAKEN);
  EXPECT_EQ(Submit(Action::CREATE, "Bob", ""), Outcome::INCOMPLETE);
  EXPECT_FALSE(SocialFacebook::inst->IsSignedIn());
  EXPECT_THAT(progress, IsEmpty());

  // Without a password argument, Submit uses the one the account was created with.
  EXPECT_EQ(Submit(Action::SIGN_IN, "ann"), Outcome::SIGNED_IN);
  EXPECT_THAT(progress, ElementsAre("Ann's progress"));
}

TEST_F(AccountTest, CancellingWinsOverASubmissionUnderWay) {
  SocialFacebook::inst->LogIn();
  // No Settle comes between the submission and the cancel, so the answer is still pending when the
  // form is dismissed. The callback fails the test if that answer is delivered after all.
  screens.form->Submit(Action::CREATE, "Ann", "open sesame", [](Outcome) { ADD_FAILURE(); });
  screens.form->Cancel();
  Settle();
  EXPECT_FALSE(SocialFacebook::inst->IsSignedIn());
  // Storage falls back to 0 here, so the cancelled login has not been noted as a sign-in.
  EXPECT_EQ(Storage::GetInt("SocialSignInPrompt", 0), 0);

  // The cancelled attempt must leave nothing behind that blocks or answers the next login.
  LogIn(Action::CREATE, "Bob");
  EXPECT_TRUE(SocialFacebook::inst->IsSignedIn());
}

TEST_F(AccountTest, PasswordsAreSaltedAndStretchedAndTokensStoredAsDigests) {
  // The first half of the test vector in RFC 7914, section 11.
  EXPECT_EQ(secrets::Stretch("passwd", "salt", 1), "55a1fa4ae808556f7f2768adb58865222bdc39ffaea92a38ec66276b6d81d7a5");
  LogIn(Action::CREATE, "Ann");
  LogIn(Action::CREATE, "Bob");
  // Both accounts were created with the same password, so two distinct hashes show that the salt
  // differs between them.
  EXPECT_THAT(Query("SELECT count(DISTINCT password_hash) FROM accounts"), ElementsAre("2"));
  // Bob's sign-in has replaced Ann's, leaving one row. It holds the digest, while the token itself
  // is kept only in this installation's storage.
  EXPECT_THAT(Query("SELECT digest FROM sign_ins"),
              ElementsAre(secrets::Digest(Storage::GetString(EmbeddedCloud::TOKEN_KEY))));
}

TEST_F(AccountTest, AnAccessTokenIsGoodOnceAndNotForLong) {
  // Takes the token straight from the login service and never exchanges it, so the caller receives
  // one that is still unspent. Submit has to deliver the answer before the local token is
  // returned.
  const auto newToken = [this](const std::string& account) {
    std::string token;
    online.socialLogin->LogIn({}, [&token](const auto& result) { token = result.accessToken.value(); });
    Submit(Action::CREATE, account);
    return token;
  };
  const auto signsIn = [this](const std::string& token) {
    CloudAuth::User user;
    online.cloudAuth->SignIn(token, [&user](const auto& answer) { user = answer; });
    Settle();
    return user.has_value();
  };
  const std::string token = newToken("Ann");
  EXPECT_FALSE(signsIn("forged"));
  // What the table stores is no substitute for the token: a digest presented as a token is
  // refused.
  EXPECT_FALSE(signsIn(Query("SELECT digest FROM access_tokens").at(0)));
  EXPECT_TRUE(signsIn(token));
  // The exchange one line up spent the token, so the same text fails the second time.
  EXPECT_FALSE(signsIn(token));

  const std::string stale = newToken("Bob");
  // Bob's token was never exchanged, so only its age can be the reason for this refusal.
  headless.Advance(std::chrono::hours(1));
  EXPECT_FALSE(signsIn(stale));
}

TEST_F(AccountTest, AUserReachesOnlyTheirOwnDocument) {
  CreateWithProgress("Ann");
  // Ann's id is kept now because CurrentUser names Mallory after the next login.
  const std::string ann = online.cloudAuth->CurrentUser().value();
  EXPECT_TRUE(CanRead(ann));
  LogIn(Action::CREATE, "Mallory");
  EXPECT_FALSE(CanRead(ann));
  EXPECT_FALSE(CanWrite(ann));

  // Neither another's id with one's own token, nor with a made-up one.
  for (const std::string& token : {Storage::GetString(EmbeddedCloud::TOKEN_KEY), std::string("forged")}) {
    // The loop's list was built before this first overwrites the storage, so the first round pairs
    // Ann's id with Mallory's genuine token and the second with an invented one. Launch then has
    // to reject each pair.
    Storage::SetString(EmbeddedCloud::USER_KEY, ann);
    Storage::SetString(EmbeddedCloud::TOKEN_KEY, token);
    Launch();
    Save("Mallory's progress", "");
    EXPECT_THAT(progress, IsEmpty());
    EXPECT_EQ(CloudProgress("Ann"), "Ann's progress");
  }
  // A pair that does not match yields no user at all, rather than the user the token belongs to.
  EXPECT_EQ(online.cloudAuth->CurrentUser(), std::nullopt);
}

TEST_F(AccountTest, AStoredSignInWithoutAUserAsksForALoginAndThenLoads) {
  CreateWithProgress("Ann");
  // Signs out of the cloud only. The social sign-in is still remembered, so the next launch finds
  // the two in disagreement and has to ask again.
  online.cloudAuth->SignOut();
  Launch();
  // The test never called LogIn, so the launch itself opened this form. The assertion stops the
  // test before Submit would use a null form.
  ASSERT_NE(screens.form, nullptr);
  Submit(Action::SIGN_IN, "Ann");
  EXPECT_THAT(progress, ElementsAre("Ann's progress"));
  EXPECT_THAT(rewards, ElementsAre("Ann's rewards"));
}

TEST_F(AccountTest, AnotherAccountIsReadBeforeItIsWritten) {
  CreateWithProgress("Ann");
  CreateWithProgress("Bob");
  // A read of Bob's record is still under way when Ann signs in, and a save follows her sign-in at once.
  Social().LoadProgressData([this](const auto& text) { progress.push_back(text.value()); });
  SocialFacebook::inst->LogIn();
  screens.form->Submit(Action::SIGN_IN, "Ann", "open sesame", [](Outcome) {});
  Social().LoadRewardsData([](const auto&) {});
  // Settles the embedded services alone, so that the save comes right after the sign-in, before
  // Ann's records have been read and merged.
  embedded->Settle();
  Social().SaveRewardsData("never merged");
  Settle();
  // Bob's pending read delivers nothing once the account has changed; otherwise his progress would
  // be merged into Ann's.
  EXPECT_THAT(progress, ElementsAre("Ann's progress"));
  EXPECT_EQ(Packer::Unpack(Field("Ann", "GameRewards")), "Ann's rewards");

  // Ann's record has been read by now, so this save is written, and to her document alone.
  Save("merged", "");
  EXPECT_EQ(CloudProgress("Ann"), "merged");
  EXPECT_EQ(CloudProgress("Bob"), "Bob's progress");
}

TEST_F(AccountTest, AfterAFailedReadASaveReadsAgainInsteadOfWriting) {
  CreateWithProgress("Ann");
  // Renaming the column makes the read fail while the rows stay intact; renaming it back repairs
  // the table without a relaunch.
  Query("ALTER TABLE documents RENAME COLUMN value TO hidden");
  Launch();
  EXPECT_THAT(progress, IsEmpty());
  Query("ALTER TABLE documents RENAME COLUMN hidden TO value");

  // Nothing has been read since the launch, so writing now could destroy progress the game has
  // never seen. The save therefore turns into the missing read, its own text is dropped, and only
  // the next save is written.
  Save("never merged", "never merged");
  EXPECT_EQ(CloudProgress("Ann"), "Ann's progress");
  EXPECT_THAT(progress, ElementsAre("Ann's progress"));
  Save("merged", "merged");
  EXPECT_EQ(CloudProgress("Ann"), "merged");
}

TEST_F(AccountTest, ASaveFirstMergesWhatAnotherInstallationWroteSinceTheRead) {
  CreateWithProgress("Ann");
  Launch();
  // Drops what the launch delivered, so that whatever appears in the list afterwards came from the
  // save.
  progress.clear();
  // Another installation of the account saves after this one has read.
  Query("UPDATE documents SET value = '" + Packer::Pack("the other's progress") + "' WHERE field = 'GameProgress'");
  Save("this one's progress", "this one's rewards");
  EXPECT_THAT(progress, ElementsAre("the other's progress"));
  // Nobody else touched the rewards, so the list still holds just the copy read at launch.
  EXPECT_THAT(rewards, ElementsAre("Ann's rewards"));
  EXPECT_EQ(CloudProgress("Ann"), "this one's progress");

  // What this installation wrote itself is not merged again.
  Save("newer progress", "");
  EXPECT_THAT(progress, ElementsAre("the other's progress"));
  EXPECT_EQ(CloudProgress("Ann"), "newer progress");
}

TEST_F(AccountTest, AWriteOverADocumentThatChangedSinceItsReadIsRefused) {
  CreateWithProgress("Ann");
  const DocumentDatabase::Path path{"users", online.cloudAuth->CurrentUser().value()};
  std::optional<DocumentDatabase::Fields> read;
  online.documents->Read(path, [&read](const auto& fields) { read = fields; });
  Settle();
  std::vector<WriteOutcome> outcomes;
  // Both writes carry the same snapshot. The first replaces the document, so the snapshot no
  // longer matches when the second is handled, and "second" is refused instead of overwriting
  // "first".
  for (const char* progress : {"first", "second"}) {
    online.documents->Write(path, read.value(), {{"GameProgress", progress}},
                            [&outcomes](WriteOutcome outcome) { outcomes.push_back(outcome); });
  }
  Settle();
  EXPECT_THAT(outcomes, ElementsAre(WriteOutcome::WRITTEN, WriteOutcome::CHANGED));
  EXPECT_EQ(Field("Ann", "GameProgress"), "first");
}

TEST_F(AccountTest, ARecordThatFailsItsCheckArrivesAsAbsent) {
  CreateWithProgress("Ann");
  // The new value is not something Packer produced, so there is no text to hand over; the
  // fixture's list shows that case as "(damaged)".
  Query("UPDATE documents SET value = 'tampered' WHERE field = 'GameRewards'");
  Launch();
  EXPECT_THAT(rewards, ElementsAre("(damaged)"));
}

TEST_F(AccountTest, ALoginAskedForTooEarlyRunsOnceTheServiceHasStarted) {
  // Start, unlike Launch, returns before the login service is up. The request made in that state
  // is held, and the form opens once Settle has let the start finish.
  Start();
  EXPECT_FALSE(Social().HasSocialSignIn());
  SocialFacebook::inst->LogIn();
  EXPECT_EQ(screens.form, nullptr);
  Settle();
  EXPECT_NE(screens.form, nullptr);
}

}  // namespace
}  // namespace baize
