// Random tokens, and the one-way forms in which tokens and passwords are stored. All results are hexadecimal texts.
#pragma once

#include <string>
#include <string_view>

namespace baize::secrets {

// 128 bits from the system's generator.
std::string RandomToken();
// SHA-256.
std::string Digest(std::string_view token);
// PBKDF2 with HMAC-SHA-256. Slow on purpose.
std::string Stretch(std::string_view password, std::string_view salt, unsigned iterations);
// Takes the same time wherever the two differ.
bool Equal(std::string_view first, std::string_view second);

}  // namespace baize::secrets
