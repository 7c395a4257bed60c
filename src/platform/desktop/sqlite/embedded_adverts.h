// A stand-in for the advertising service. It starts and has an inspector, but no advert to show.
#pragma once

#include "platform/desktop/sqlite/services_db.h"
#include "platform/online/advert_service.h"
#include "platform/online/service_sheets.h"

namespace baize {

class EmbeddedAdverts final : public AdvertService {
 public:
  EmbeddedAdverts(ServicesDb& db, ServiceSheets& sheets) : db(db), sheets(sheets) {}

  void Start(std::function<void()> started) override { db.AnswerLater(std::move(started)); }
  void OpenInspector(std::function<void(std::optional<std::string>)> done) override {
    sheets.ShowAdInspector();
    db.AnswerLater([done = std::move(done)] { done(std::nullopt); });
  }

 private:
  ServicesDb& db;
  ServiceSheets& sheets;
};

}  // namespace baize
