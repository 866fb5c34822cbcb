/*
 * Checks the save format in both directions: sample files have to come back byte for byte, and bad
 * input has to end in a DamagedSaveError, not in another exception or a record that cannot be
 * saved. The tests work on whole files through SaveFile and on the tree of Nrbf values inside
 * them, which they alter and write out again to make unusual input.
 */
#include "core/save/crypto_util.h"
#include "core/save/nrbf/value.h"
#include "support/save_test.h"

namespace Pellbrook {
namespace {

using SaveFormat = SaveTest;
using FReward::FRewardType;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Returns a reference into the tree, so assigning to the result changes what a later Write puts
// out. The value has to hold an object with a member of that name.
Nrbf::Value& fieldOf(Nrbf::Value& value, std::string_view name) {
    auto& members = std::get<Nrbf::Object>(value.Content).Members;
    return std::ranges::find(members, name, &Nrbf::Member::Name)->Value;
}

TEST_F(SaveFormat, WritesTheVeryBytesOfTheSampleFiles) {
    for (const char* key : Keys) {
        const Bytes sample = SampleOf(key);
        EXPECT_EQ(SaveFile::DataToBytes(SaveFile::BytesToData(sample, {}), {}), sample) << key;
    }
}

TEST_F(SaveFormat, ReadsAnyLibraryNameAndANullList) {
    const Bytes sample = SampleOf("player_data");
    // The first byte of the file stands before the Nrbf content and has to be skipped.
    Nrbf::Value player = Nrbf::Read(std::span(sample).subspan(1));
    // Holds the tree by reference, so each call writes it with the changes made so far.
    const auto rewardsRead = [&] {
        return std::get<std::shared_ptr<PlayerData>>(Deserialize(Nrbf::Write(player, "Other")))->UnlockedFRewards;
    };
    Nrbf::Value& list = fieldOf(player, "UnlockedFRewards");
    std::get<Nrbf::Object>(list.Content).ClassName =
        "System.Collections.Generic.List`1[[Pellbrook.FReward.FRewardType, Other]]";
    EXPECT_THAT(rewardsRead(), ElementsAre(FRewardType::ConvenienceStore, FRewardType::CarWash));

    // Claims 5 elements where the list has two rewards.
    fieldOf(list, "_size") = {5};
    EXPECT_THROW(rewardsRead(), DamagedSaveError);

    // Puts a null in place of the whole list, which is read as an empty one.
    list = {};
    EXPECT_THAT(rewardsRead(), ElementsAre());
}

TEST_F(SaveFormat, EveryTruncationIsRefusedAndEveryChangedByteIsRefusedOrGivesARecord) {
    for (const char* key : Keys) {
        const Bytes sample = SampleOf(key);
        for (std::size_t position = 0; position < sample.size(); ++position) {
            EXPECT_THROW(SaveFile::BytesToData(std::span(sample).first(position), {}), DamagedSaveError);
            // Flips each single bit and then all eight: 0x41 becomes 0x40 first and 0xBE last.
            for (const int flipped : {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80, 0xFF}) {
                Bytes changed = sample;
                changed[position] ^= flipped;
                try {
                    const Bytes rewritten = SaveFile::DataToBytes(SaveFile::BytesToData(changed, {}), {});
                    // A changed byte may still give a valid record, but then that record has to
                    // survive being written and read again. An exception of another type is not
                    // caught below and fails the test.
                    EXPECT_NO_THROW(SaveFile::BytesToData(rewritten, {})) << key << " at " << position;
                } catch (const DamagedSaveError& refusal) {
                    EXPECT_STRNE(refusal.what(), "");
                }
            }
        }
    }
}

TEST_F(SaveFormat, RefusesUnknownClassesDeepNestingAndCycles) {
    const auto refusedFor = [](const char* reason) { return ThrowsMessage<DamagedSaveError>(HasSubstr(reason)); };
    EXPECT_THAT([] { Deserialize(Nrbf::Write({Nrbf::Object{"Some.Gadget"}}, "Other")); }, refusedFor("unknown class"));

    for (const bool isValueType : {false, true}) {
        Nrbf::Value nested;
        for (int depth = 0; depth < 100; ++depth) {
            // Wraps the value once more, so that 100 boxes enclose the innermost one after the
            // loop.
            nested = {Nrbf::Object{"Box", {{"inner", nested}}, isValueType}};
        }
        EXPECT_THAT([&] { Nrbf::Read(Nrbf::Write(nested, "Other")); }, refusedFor("nested too deeply"));
    }

    Bytes cyclic = Nrbf::Write({Nrbf::Object{"Box", {{"inner", {}}}}}, "Other");
    // Drops the null and the end, which take one byte each.
    cyclic.resize(cyclic.size() - 2);
    cyclic.insert(cyclic.end(), {9, 1, 0, 0, 0, 11}); // a reference to the root in place of the null, then the end
    EXPECT_THAT([&] { Nrbf::Read(cyclic); }, refusedFor("already used"));
}

TEST_F(SaveFormat, CompressesAndEnciphersWhenAskedTo) {
    const std::string text(100'000, 'x');
    const DataSerializerConfig config{.CryptKey = "key", .EnableCompression = true};
    const Bytes bytes = SaveFile::DataToBytes(text, config);
    EXPECT_EQ(bytes.front(), 3);
    // Shows the order as well: enciphered bytes hardly compress, so 100,000 equal letters fit into
    // 1,000 bytes only if compression comes first.
    EXPECT_LT(bytes.size(), 1000u);
    EXPECT_EQ(std::get<std::string>(SaveFile::BytesToData(bytes, config)), text);
    EXPECT_THROW(SaveFile::BytesToData(bytes, {}), DamagedSaveError);
    EXPECT_THROW(SaveFile::BytesToData(bytes, {.CryptKey = "other"}), DamagedSaveError);

    // From the openssl command line, with the key and the IV padded by hand.
    EXPECT_EQ(CryptoUtil::Encrypt(Bytes{'a', 'b', 'c'}, "key", std::nullopt),
              (Bytes{0xa2, 0x1e, 0x23, 0x95, 0x3d, 0x68, 0xe3, 0x8d, 0x57, 0x5b, 0xc7, 0xe6, 0xd5, 0x80, 0x7f, 0xe1}));
}

} // namespace
} // namespace Pellbrook
