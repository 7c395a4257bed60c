// The platform's log: one line for each failure that the player is not told about.
#pragma once

#include <string>
#include <string_view>

namespace baize {

// Writes the line to standard error as Printable shows it.
void Log(std::string_view line);

// The text with what a terminal would act on written out instead: control characters, and bytes that are not UTF-8,
// as escapes such as \x1b; a backslash as two. Every message that may repeat something from outside, such as a name or
// a path that the user gave, goes through this.
std::string Printable(std::string_view text);

}  // namespace baize
