// Answers Qt's requests for a text by its id from the interface texts, for as long as it lives.
#pragma once

#include <QCoreApplication>
#include <QTranslator>

#include "app/qt_text.h"
#include "core/lang_utils.h"

namespace baize {

class Translator final : public QTranslator {
 public:
  Translator() { QCoreApplication::installTranslator(this); }

  bool isEmpty() const override { return false; }
  // Qt's own texts come with a context, and stay as they are.
  QString translate(const char* context, const char* key, const char* /*comment*/, int /*count*/) const override {
    return context == nullptr ? ToQt(LangUtils::GetString(key)) : QString();
  }
};

}  // namespace baize
