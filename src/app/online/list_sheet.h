// A sheet that opens at once and gets its rows when the service has answered.
#pragma once

#include <QVariantList>
#include <optional>

#include "app/online/service_sheet.h"

namespace baize {

class ListSheet : public ServiceSheet {
  Q_OBJECT
  Q_PROPERTY(QVariantList rows MEMBER rows NOTIFY changed)
  Q_PROPERTY(bool loading MEMBER loading NOTIFY changed)
  Q_PROPERTY(bool failed MEMBER failed NOTIFY changed)

 public:
  void ShowLoading() {
    rows.clear();
    loading = true;
    failed = false;
    emit changed();
    Show();
  }

  // Without entries the service has failed.
  template <typename Entries, typename ToRow>
  void Fill(const std::optional<Entries>& entries, ToRow toRow) {
    rows.clear();
    for (const auto& entry : entries.value_or(Entries{})) rows.append(toRow(entry));
    loading = false;
    failed = !entries;
    emit changed();
  }

 signals:
  void changed();

 private:
  QVariantList rows;
  bool loading = false;
  bool failed = false;
};

}  // namespace baize
