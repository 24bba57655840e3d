/*
 * Checks the encoder and decoder of GameData against byte streams in .NET's binary format (NRBF).
 * Small helpers build the streams: B gives bytes, I 32-bit words, S length-prefixed texts, and
 * Stream wraps records in a header, a library and an end mark. Some tests go through our own
 * writer, others feed hand-made streams to the reader alone, both valid and broken. Whatever the
 * input, the reader must return a record or throw NrbfError.
 */
#include "core/save/save_format.h"

#include <gmock/gmock.h>

#include "engine/storage/nrbf_graph.h"
#include "support/full_record.h"

namespace nivalune {
namespace {

// Streams are spelled out by hand here, so that they owe nothing to our writer.
std::string B(std::initializer_list<uint8_t> bytes) { return {bytes.begin(), bytes.end()}; }
// Copies the words in the machine's own byte order, which has to be little-endian to match the
// format.
std::string I(std::initializer_list<int32_t> words) {
  return {reinterpret_cast<const char*>(words.begin()), words.size() * 4};
}
// The length goes into a single byte, so a text must stay below 128 bytes; longer ones need a
// prefix of several bytes.
std::string S(std::initializer_list<std::string> texts) {
  std::string bytes;
  for (const auto& text : texts) bytes += static_cast<char>(text.size()) + text;
  return bytes;
}
std::string Ref(int id) { return B({9}) + I({id}); }
// The library takes id 2, so records inside must use other ids for their objects. The root id must
// be that of the GameData record.
std::string Stream(const std::string& records, int root = 1) {
  return B({0}) + I({root, -1, 1, 0}) + B({12}) + I({2}) + S({"Elsewhere"}) + records + B({11});
}
// A record whose only member is declared as an object.
std::string RecordOf(const std::string& member, const std::string& value) {
  return B({5}) + I({1}) + S({"GameData"}) + I({1}) + S({member}) + B({2}) + I({2}) + value;
}
// A List<int> whose items lie in a separate array, itemsId, which may come earlier or later in the
// stream. The size is given apart from the array's length, so the two can disagree.
std::string IntList(int id, int itemsId, int size) {
  return B({4}) + I({id}) + S({"System.Collections.Generic.List`1[[System.Int32]]"}) + I({3}) +
         S({"_items", "_size", "_version"}) + B({7, 0, 0, 8, 8, 8}) + Ref(itemsId) + I({size, 9});
}

// A valid stream that differs from our writer's in as many ways as possible: other ids, order,
// class name and record kinds. The eleven member names, their types and their values run in
// parallel, so a change to one list needs the same change in the others. The accessories array has
// 100 places: a null, list 15, 96 nulls, list 16 and a last null, which puts the lists at 1 and
// 98.
std::string ForeignStream() {
  return Stream(
      // The items of a list come before the root, with spare capacity.
      B({15}) + I({20, 4}) + B({8}) + I({8, 10, 77, 77}) +
          // The root: members out of order, two of them unknown, most missing.
          B({5}) + I({7}) + S({"Old.GameData"}) + I({11}) +
          S({"nLives", "ratio", "pet", "nItems", "terminalsDone", "girlAccessories",
             "completedWords", "hofInitials", "lastNightTime", "reelStatus", "levelDeaths"}) +
          B({0, 0, 4, 7, 7, 2, 2, 7, 0, 7, 7}) + B({8, 6}) + S({"Pet"}) + I({2}) +
          B({8, 1, 3, 13, 8, 8}) + I({2}) +
          // Its values. The unknown pet is written in place, holds itself and a decimal.
          I({42}) + I({0, 0}) + B({12}) + I({3}) + S({"Pets"}) + B({5}) + I({-4}) + S({"Pet"}) +
          I({2}) + S({"self", "price"}) + B({2, 0, 5}) + I({3}) + Ref(-4) + S({"1.50"}) + Ref(10) +
          Ref(11) + Ref(12) + Ref(13) + Ref(14) + I({5, 0x4000'0001}) + B({13, 2}) +
          // A short array and a long one.
          B({15}) + I({10, 2}) + B({8}) + I({5, 6}) + B({15}) + I({11, 9}) + B({1}) +
          B({0, 0, 0, 0, 0, 0, 0, 0, 1}) +
          // Lists among both kinds of null run; the second reuses the first one's class.
          B({7}) + I({12}) + B({0}) + I({1, 100}) + B({2}) + B({10}) + Ref(15) + B({14}) + I({96}) +
          Ref(16) + B({13, 1}) + IntList(15, 20, 2) + B({1}) + I({16, 15}) + Ref(20) + I({1, 0}) +
          // A list of texts whose class gives no types, with one text shared.
          B({2}) + I({13}) + S({"System.Collections.Generic.List`1[[System.String]]"}) + I({3}) +
          S({"_items", "_size", "_version"}) + Ref(17) + I({2, 2}) + B({17}) + I({17, 4}) + B({6}) +
          I({18}) + S({"CAT"}) + Ref(18) + B({13, 2}) +
          // Three 16-bit characters in five bytes.
          B({15}) + I({14, 3}) + B({3}) + "Z\U0001F600",
      /*root=*/7);
}

TEST(SaveFormatTest, ARecordComesBackFieldForField) {
  GameData longText = FullRecord();
  // 20,000 is above 16,383, so this length needs a prefix of three bytes.
  longText.completedWords.push_back(std::string(20'000, 'x'));
  for (const GameData& gd : {GameData(), FullRecord(), longText}) {
    EXPECT_EQ(DecodeGameData(EncodeGameData(gd)), gd);
  }
}

TEST(SaveFormatTest, TheWriterDeclaresAllMembersInOrder) {
  const std::string bytes = EncodeGameData(GameData());
  EXPECT_THAT(bytes, testing::StartsWith(B({0}) + I({1, -1, 1, 0}) + B({12}) + I({2})));
  EXPECT_THAT(bytes, testing::HasSubstr(B({5}) + I({1}) + S({"GameData"}) + I({77}) +
                                        S({"nGold", "nLives", "kizunaCharge"})));
  // The type codes follow straight after the last member name: four plain values, then two arrays
  // of plain values.
  EXPECT_THAT(bytes, testing::HasSubstr(S({"kizunaBow", "currentLevel"}) + B({0, 0, 0, 0, 7, 7})));
  EXPECT_EQ(bytes.back(), 11);
}

TEST(SaveFormatTest, ReadsAnotherWritersStream) {
  GameData expected;
  expected.nLives = 42;
  expected.nItems[0] = 5;
  expected.nItems[1] = 6;
  // An array's length in the stream becomes the length in the record, here nine.
  expected.terminalsDone.resize(9);
  expected.terminalsDone[8] = true;
  // The array behind this list holds 8, 10, 77, 77, but the list's size is 2, so the spare 77s
  // must not appear.
  expected.girlAccessories[1] = {8, 10};
  expected.girlAccessories[98] = {8};
  expected.completedWords = {"CAT", "CAT"};
  // The emoji is one character of four UTF-8 bytes but two 16-bit units, so the array's length of
  // 3 counts units and not bytes.
  expected.hofInitials = {u'Z', 0xD83D, 0xDE00};
  // The top two bits of the high word 0x4000'0001 hold the kind of date, not time, and must be
  // masked off.
  expected.lastNightTime.ticks = (int64_t{1} << 32) + 5;
  EXPECT_EQ(DecodeGameData(ForeignStream()), expected);
}

TEST(SaveFormatTest, ReadsBoxedAndUntypedMembers) {
  EXPECT_EQ(DecodeGameData(Stream(RecordOf("nGold", B({8, 8}) + I({-3})))).nGold, -3);
  // This record kind names its members without types, so the reader must know by itself that music
  // takes one byte and nGold four.
  const GameData untyped = DecodeGameData(Stream(B({3}) + I({1}) + S({"GameData"}) + I({2}) +
                                                 S({"music", "nGold"}) + I({2}) + B({0}) + I({9})));
  EXPECT_FALSE(untyped.music);
  EXPECT_EQ(untyped.nGold, 9);
}

TEST(SaveFormatTest, RefusesHostileStreams) {
  constexpr int kHuge = 0x7FFF'FFFF;
  std::string deep, shared = B({16}) + I({3, 5000});
  // A hundred thousand arrays, each the sole item of the one before; a reader that recursed for
  // each would run out of stack.
  for (int i = 0; i < 100'000; ++i) deep += B({16}) + I({i + 3, 1});
  // 5000 references to one array of 5000 numbers: about 45 kB of stream that would unfold into 25
  // million values.
  for (int i = 0; i < 5000; ++i) shared += Ref(4);
  shared += B({15}) + I({4, 5000}) + B({8}) + std::string(20'000, '\0');

  // Each stream breaks one rule, and several claim sizes that their few bytes can't back up. The
  // huge null run does fill its array, and has to be refused for its size alone. The huge text's
  // five length bytes decode to 0x7FFFFFFF.
  const std::pair<const char*, std::string> cases[] = {
      {"huge array", RecordOf("nItems", B({15}) + I({3, kHuge}) + B({8}))},
      {"negative length", RecordOf("nItems", B({15}) + I({3, -1}) + B({8}))},
      {"huge null run", RecordOf("x", B({16}) + I({3, kHuge}) + B({14}) + I({kHuge}))},
      {"null run past the end", RecordOf("x", B({13, 2}))},
      {"huge rank", RecordOf("x", B({7}) + I({3}) + B({2}) + I({kHuge, kHuge, kHuge}))},
      {"huge text", RecordOf("x", B({6}) + I({3}) + B({255, 255, 255, 255, 7}))},
      {"not UTF-8", RecordOf("x", B({6}) + I({3}) + S({"\xC0\x80"}))},
      {"huge class", B({5}) + I({1}) + S({"GameData"}) + I({kHuge})},
      {"deep nesting", RecordOf("x", deep + B({10}))},
      {"one array many times", RecordOf("girlAccessories", shared)},
      {"dangling reference", RecordOf("nItems", Ref(99))},
      {"record as its own array", RecordOf("nItems", Ref(1))},
      {"id used twice", RecordOf("x", B({6}) + I({1}) + S({"a"}))},
      {"class of itself", B({1}) + I({1, 1})},
      {"size over capacity", RecordOf("nItems", IntList(3, 4, 2)) + B({15}) + I({4, 0}) + B({8})},
      {"wrong type", RecordOf("nGold", B({6}) + I({3}) + S({"many"}))},
      {"another class", B({5}) + I({1}) + S({"NotGameData"}) + I({0, 2})},
  };
  for (const auto& [name, records] : cases) {
    EXPECT_THROW(DecodeGameData(Stream(records)), NrbfError) << name;
  }
}

TEST(SaveFormatTest, NoTruncationOrCorruptedByteHarmsTheReader) {
  for (const std::string& intact : {ForeignStream(), EncodeGameData(FullRecord())}) {
    for (size_t at = 0; at < intact.size(); ++at) {
      // Even a stream that lacks just its closing byte has to be refused.
      ASSERT_THROW(DecodeGameData(intact.substr(0, at)), NrbfError) << at;
      std::string corrupted = intact;
      // Odd positions have all bits flipped, even ones a single bit that moves along: position 2
      // flips bit 1, position 16 bit 0 again.
      corrupted[at] ^= at % 2 ? 0xFF : 1 << (at / 2 % 8);
      try {
        // Some damage still decodes, for instance a changed number, and then the record must keep
        // its full set of lists. Any exception but NrbfError gets past the catch and fails the
        // test.
        ASSERT_GE(DecodeGameData(corrupted).girlAccessories.size(), 100u) << at;
      } catch (const NrbfError&) {
      }
    }
  }
}

}  // namespace
}  // namespace nivalune
