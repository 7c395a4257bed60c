// One of a provider's two records. It keeps the rule that protects the cloud copy: a record is written only once it has
// been merged, or found absent, since the latest sign-in.
#pragma once

#include "services/social_cloud.h"

namespace baize {

class CloudRecord {
  enum class State { UNREAD, READING, READ };

 public:
  // One attempt to read the record. Its outcome is ignored when another sign-in has begun since.
  class Reading {
   public:
    void Found(const std::optional<std::string>& text) const {
      // The receiver may save what it has merged, so the record must already count as read.
      if (End(State::READ)) record->receiver(text);
    }
    void FoundAbsent() const { End(State::READ); }
    void Failed() const { End(State::UNREAD); }

   private:
    friend CloudRecord;

    explicit Reading(CloudRecord& record) : record(&record), signIn(record.signIn) {}

    bool End(State outcome) const {
      if (signIn != record->signIn) return false;
      if (!record->MayWrite()) record->state = outcome;
      return true;
    }

    CloudRecord* record;
    int signIn;
  };

  explicit CloudRecord(std::string_view name) : name(name) {}

  Reading BeginReading() {
    if (state == State::UNREAD) state = State::READING;
    return Reading(*this);
  }
  void ForgetSignIn() {
    ++signIn;
    state = State::UNREAD;
  }

  bool MayWrite() const { return state == State::READ; }
  bool NeedsReading() const { return receiver && state == State::UNREAD; }

  const std::string_view name;
  RecordReceiver receiver;

 private:
  State state = State::UNREAD;
  int signIn = 0;
};

}  // namespace baize
