// One of a provider's two records. It keeps the rules that protect the cloud copy: a record is written only once it has
// been merged, or found absent, since the latest sign-in; and every save reads the record again, merges what another
// installation may have written since, and writes only over the copy that it merged.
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
      if (!End(State::READ)) return;
      if (text) record->merged = text;
      // The receiver may save what it has merged, so the record must already count as read.
      record->receiver(text);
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

  // One round of saving, which may read and write the record more than once. Saves that come meanwhile wait for the
  // next round. Once another sign-in has begun, the round does nothing.
  class Saving {
   public:
    // Merges the text that the record holds now, unless it is the text merged or written here last, and gives the
    // text to write over it: none when the record holds that already.
    std::optional<std::string> Merge(const std::optional<std::string>& stored) const {
      if (signIn != record->signIn) return std::nullopt;
      if (stored && stored != record->merged) {
        record->merged = stored;
        // A merge that changes the local progress saves it, which brings a newer text.
        if (record->receiver) record->receiver(stored);
      }
      record->writing = record->latest;
      return stored == record->writing ? std::nullopt : record->writing;
    }
    // True when a save came during the round, so that another round must write it.
    bool Ended(bool succeeded) const {
      if (signIn != record->signIn) return false;
      if (succeeded) record->merged = record->writing;
      const bool newer = record->latest != record->writing;
      if (!newer) {
        record->latest.reset();
        record->saving = false;
      }
      return newer;
    }

   private:
    friend CloudRecord;

    explicit Saving(CloudRecord& record) : record(&record), signIn(record.signIn) {}

    CloudRecord* record;
    int signIn;
  };

  explicit CloudRecord(std::string_view name) : name(name) {}

  Reading BeginReading() {
    if (state == State::UNREAD) state = State::READING;
    return Reading(*this);
  }
  // Keeps the text to be saved. True when a round must begin; false when the round under way will save it.
  bool Keep(std::string_view data) {
    latest = data;
    const bool begin = !saving;
    saving = true;
    return begin;
  }
  Saving BeginSaving() { return Saving(*this); }
  void ForgetSignIn() {
    ++signIn;
    state = State::UNREAD;
    saving = false;
    latest.reset();
    writing.reset();
    merged.reset();
  }

  bool MayWrite() const { return state == State::READ; }
  bool NeedsReading() const { return receiver && state == State::UNREAD; }

  const std::string_view name;
  RecordReceiver receiver;

 private:
  State state = State::UNREAD;
  int signIn = 0;
  bool saving = false;
  // The latest text to be saved, and the one that the round under way writes.
  std::optional<std::string> latest;
  std::optional<std::string> writing;
  // The text last merged from the record or written into it, which need not be merged again.
  std::optional<std::string> merged;
};

}  // namespace baize
