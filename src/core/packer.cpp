/*
 * Packs a record in four steps: digest, mixing, encryption and Base64. Unpack undoes them in
 * reverse and checks the Base64, the length, the padding and at last the digest, giving none at
 * the first mismatch. Key, layout and padding must stay as they are, or texts already stored no
 * longer unpack.
 */
#include "core/packer.h"

#include <nettle/base64.h>
#include <nettle/des.h>
#include <nettle/md5.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "build_settings.h"

namespace baize {
namespace {

using Bytes = std::vector<uint8_t>;
using Digest = std::array<uint8_t, MD5_DIGEST_SIZE>;

// des_set_key takes a bare pointer and reads exactly this many bytes.
static_assert(build_settings::CIPHER_KEY.size() == DES_KEY_SIZE);

const uint8_t* BytesOf(std::string_view text) { return reinterpret_cast<const uint8_t*>(text.data()); }

Digest DigestOf(std::string_view text) {
  md5_ctx context{};
  md5_init(&context);
  if (!text.empty()) md5_update(&context, text.size(), BytesOf(text));
  Digest digest{};
  md5_digest(&context, digest.size(), digest.data());
  return digest;
}

const des_ctx* Cipher() {
  static const des_ctx cipher = [] {
    des_ctx context{};
    des_set_key(&context, BytesOf(build_settings::CIPHER_KEY));
    return context;
  }();
  return &cipher;
}

std::string ToBase64(const Bytes& bytes) {
  std::string text(BASE64_ENCODE_RAW_LENGTH(bytes.size()), '\0');
  base64_encode_raw(text.data(), bytes.size(), bytes.data());
  return text;
}

// Empty for a text that is not Base64.
Bytes FromBase64(std::string_view text) {
  Bytes bytes(BASE64_DECODE_LENGTH(text.size()));
  size_t size = 0;
  base64_decode_ctx context{};
  base64_decode_init(&context);
  if (!base64_decode_update(&context, &size, bytes.data(), text.size(), text.data()) ||
      !base64_decode_final(&context)) {
    return {};
  }
  bytes.resize(size);
  return bytes;
}

}  // namespace

std::string Packer::Pack(std::string_view state) {
  const Digest digest = DigestOf(state);
  // From 1 to 8, never 0, so that Unpack can read the padding's length from the last byte. A
  // record of 13 bytes gets 3 and makes 16 + 13 + 3 = 32 bytes; one of 16 gets a whole block of 8.
  const size_t padding = DES_BLOCK_SIZE - state.size() % DES_BLOCK_SIZE;
  Bytes bytes(digest.size() + state.size() + padding, static_cast<uint8_t>(padding));
  std::ranges::copy(digest, bytes.begin());
  // The sum wraps at 256 and Unpack's difference wraps back: 97 + 200 is kept as 41, and 41 - 200
  // gives 97 again.
  for (size_t i = 0; i < state.size(); ++i) bytes[digest.size() + i] = state[i] + digest[i % digest.size()];
  des_encrypt(Cipher(), bytes.size(), bytes.data(), bytes.data());
  return ToBase64(bytes);
}

std::optional<std::string> Packer::Unpack(std::string_view stored) {
  Bytes bytes = FromBase64(stored);
  Digest digest{};
  // DES works on whole blocks. The shortest text that passes has 24 bytes, the digest and 8 of
  // padding, so the size computed for the state below cannot fall under 0.
  if (bytes.size() <= digest.size() || bytes.size() % DES_BLOCK_SIZE != 0) return std::nullopt;
  des_decrypt(Cipher(), bytes.size(), bytes.data(), bytes.data());

  const uint8_t padding = bytes.back();
  if (padding == 0 || padding > DES_BLOCK_SIZE) return std::nullopt;
  if (std::count(bytes.end() - padding, bytes.end(), padding) != padding) return std::nullopt;

  std::copy_n(bytes.begin(), digest.size(), digest.begin());
  std::string state(bytes.size() - digest.size() - padding, '\0');
  for (size_t i = 0; i < state.size(); ++i) {
    state[i] = static_cast<char>(bytes[digest.size() + i] - digest[i % digest.size()]);
  }
  // The digest covers the plain record, so it can only be checked once the mixing is undone.
  if (DigestOf(state) != digest) return std::nullopt;
  return state;
}

}  // namespace baize
