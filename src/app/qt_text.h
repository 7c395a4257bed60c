// Texts on their way from the floors without Qt to the scenes.
#pragma once

#include <QString>
#include <string_view>

namespace baize {

inline QString ToQt(std::string_view text) { return QString::fromUtf8(text.data(), std::ssize(text)); }

// Turns the program's rich text into Qt's styled text. It knows line feeds, <b>, <i>, <color=#rrggbb> and
// <link="address">; anything else is shown as it stands.
QString ToStyledText(std::string_view richText);

}  // namespace baize
