// The configuration record as bytes: what is read back, and why a damaged record is refused.
#include "persist/configuration_record.h"
#include <gtest/gtest.h>

namespace {

// Four palettes of 159 bytes, a length byte and 158 entries each, fill offsets 0 to 635. The two
// settings follow with the low byte first: mode 0103 is 03 01 and selector 3 is 03 00. The
// explicit length 4 keeps the closing zero byte in the expected string.
TEST(ConfigurationRecord, BytesReadBackAsTheConfigurationTheyWereMadeOf) {
    TConfiguration edited = builtInConfiguration();
    edited.palettes[2][36] = 0x4E;
    edited.screenMode = 0x0103;
    edited.selector = 3;
    const std::string bytes = configurationBytes(edited);
    ASSERT_EQ(bytes.size(), 640u);
    EXPECT_EQ(bytes.substr(636), std::string("\x03\x01\x03\x00", 4));
    TConfiguration read;
    std::string reason;
    ASSERT_TRUE(readConfiguration(bytes, read, reason)) << reason;
    EXPECT_EQ(read, edited);
}

struct Damage {
    const char* name;
    std::size_t offset; // where the damage starts; past the end to cut or grow the record
    std::string bytes;  // written there (empty: the record is cut at offset)
    const char* reason;
};

class DamagedRecord : public testing::TestWithParam<Damage> {};

TEST_P(DamagedRecord, IsRefusedWithItsReason) {
    const Damage& damage = GetParam();
    std::string bytes = configurationBytes(builtInConfiguration());
    // For the case "Long" the offset equals the size, which replace allows: it then appends,
    // giving 641 bytes.
    if (damage.bytes.empty())
        bytes.resize(damage.offset);
    else
        bytes.replace(damage.offset, damage.bytes.size(), damage.bytes);
    TConfiguration read = builtInConfiguration();
    read.selector = 2;
    // The whole configuration is kept for comparison, so a palette changed before the refusal
    // would show as well.
    const TConfiguration before = read;
    std::string reason;
    EXPECT_FALSE(readConfiguration(bytes, read, reason));
    EXPECT_EQ(reason, damage.reason);
    EXPECT_EQ(read, before) << "a refused record changes nothing";
}

// Offset 318 is 2 * 159, the length byte of palette 2, and 9D is 157. Offset 638 holds the
// selector, low byte first, so FE FF reads as -2. The bytes 04 00 need an explicit length, since a
// plain literal would end at the zero and leave only one byte to write.
const Damage damages[] = {
    {"Empty", 0, "", "holds 0 bytes, not 640"},
    {"Short", 639, "", "holds 639 bytes, not 640"},
    {"Long", 640, "x", "holds 641 bytes, not 640"},
    {"ThirdLengthByte", 318, "\x9D", "palette 2 has 157 entries, not 158"},
    {"SelectorFour", 638, std::string("\x04\x00", 2), "palette selector 4 is not -1 to 3"},
    {"SelectorMinusTwo", 638, "\xFE\xFF", "palette selector -2 is not -1 to 3"},
};
INSTANTIATE_TEST_SUITE_P(ConfigurationRecord, DamagedRecord, testing::ValuesIn(damages),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
