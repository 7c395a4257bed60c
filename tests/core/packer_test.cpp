#include "core/packer.h"

#include <gtest/gtest.h>

namespace baize {
namespace {

// The MD5 digest of "abc" and the bytes F1 63 B3, through
//   openssl enc -des-ecb -provider legacy -provider default -K 427a37665132786b -a
constexpr std::string_view ABC = "7xDmvWdd+12SMw+aOV/eDYTYgdWxviDX";

TEST(Packer, AgreesWithOpenSsl) {
  EXPECT_EQ(Packer::Pack("abc"), ABC);
  EXPECT_EQ(Packer::Unpack(ABC), "abc");
}

TEST(Packer, GivesBackWhatWasPacked) {
  for (const char* text : {"", "8 bytes.", "two\nlines, Français and 日本語, longer than the digest"}) {
    EXPECT_EQ(Packer::Unpack(Packer::Pack(text)), text);
  }
}

TEST(Packer, RefusesWhatItDidNotMake) {
  for (const char* text : {"", "not Base64!", "AAAA", "AAAAAAAAAAAAAAAAAAAAAA=="}) EXPECT_FALSE(Packer::Unpack(text));
  for (size_t i = 0; i < ABC.size(); ++i) {
    std::string changed(ABC);
    changed[i] = changed[i] == 'A' ? 'B' : 'A';
    EXPECT_FALSE(Packer::Unpack(changed)) << changed;
    EXPECT_FALSE(Packer::Unpack(ABC.substr(0, i)));
  }
}

}  // namespace
}  // namespace baize
