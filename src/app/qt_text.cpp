/*
 * Turns the engine's rich text into the HTML subset that Qt's styled text shows.
 */
#include "app/qt_text.h"

#include <QRegularExpression>

namespace baize {

QString ToStyledText(std::string_view richText) {
  static const std::pair<QRegularExpression, QString> TAGS[] = {
      {QRegularExpression("&lt;(/?[bi])&gt;"), R"(<\1>)"},
      {QRegularExpression("&lt;color=(?:'|&quot;)?(#[0-9A-Fa-f]{6})(?:'|&quot;)?&gt;"), R"(<font color="\1">)"},
      {QRegularExpression("&lt;/color&gt;"), "</font>"},
      {QRegularExpression("&lt;link=&quot;(.*?)&quot;&gt;"), R"(<a href="\1">)"},
      {QRegularExpression("&lt;/link&gt;"), "</a>"},
      {QRegularExpression("\n"), "<br>"}};
  // Escaping comes first, which is why the patterns look for escaped brackets and quotes; a tag
  // that no pattern matches is shown as plain text.
  QString text = ToQt(richText).trimmed().toHtmlEscaped();
  for (const auto& [tag, styled] : TAGS) text.replace(tag, styled);
  return text;
}

}  // namespace baize
