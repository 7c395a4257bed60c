/*
 * Turns bytes from the system's generator, SHA-256 or PBKDF2 into lower-case hexadecimal text
 * through one shared helper, and compares such texts; no state is kept between calls.
 */
#include "platform/desktop/sqlite/secrets.h"

#include <nettle/base16.h>
#include <nettle/memops.h>
#include <nettle/pbkdf2.h>
#include <nettle/sha2.h>
#include <unistd.h>

#include <array>
#include <span>
#include <stdexcept>

namespace baize::secrets {
namespace {

// In hexadecimal this makes 32 characters. getentropy refuses more than 256 bytes in one call, so
// the size must stay within that.
constexpr size_t TOKEN_SIZE = 16;

const uint8_t* Bytes(std::string_view text) { return reinterpret_cast<const uint8_t*>(text.data()); }

std::string Hex(std::span<const uint8_t> bytes) {
  std::string text(BASE16_ENCODE_LENGTH(bytes.size()), '\0');
  base16_encode_update(text.data(), bytes.size(), bytes.data());
  return text;
}

}  // namespace

std::string RandomToken() {
  std::array<uint8_t, TOKEN_SIZE> token{};
  if (getentropy(token.data(), token.size()) != 0) throw std::runtime_error("the system gives no random numbers");
  return Hex(token);
}

std::string Digest(std::string_view token) {
  std::array<uint8_t, SHA256_DIGEST_SIZE> digest{};
  sha256_ctx context{};
  sha256_init(&context);
  sha256_update(&context, token.size(), Bytes(token));
  sha256_digest(&context, digest.size(), digest.data());
  return Hex(digest);
}

// The same password gives the same text only with the same salt and iterations, so both must be
// stored beside the hash.
std::string Stretch(std::string_view password, std::string_view salt, unsigned iterations) {
  if (iterations == 0) throw std::invalid_argument("a password hash needs at least one iteration");
  std::array<uint8_t, SHA256_DIGEST_SIZE> hash{};
  pbkdf2_hmac_sha256(password.size(), Bytes(password), iterations, salt.size(), Bytes(salt), hash.size(), hash.data());
  return Hex(hash);
}

bool Equal(std::string_view first, std::string_view second) {
  // memeql_sec reads first.size() bytes from both texts, so unequal lengths must be ruled out
  // before it.
  return first.size() == second.size() && memeql_sec(first.data(), second.data(), first.size()) != 0;
}

}  // namespace baize::secrets
