/*
 * Tests the readers of files and server data against a temporary folder or literal text, each
 * apart from the others. They fail in two ways: settings and folders that cannot be used throw,
 * while a missing resource, a bad value or broken markup gives an empty result or the caller's
 * fallback.
 */
#include <gmock/gmock.h>

#include "engine/storage/data_folder.h"
#include "engine/storage/json.h"
#include "engine/storage/resources.h"
#include "engine/storage/settings.h"
#include "engine/storage/xml.h"
#include "support/temp_folder.h"

namespace nivalune {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

TEST(SettingsTest, SetKeysReplaceTheDefaults) {
  const TempFolder folder;
  EXPECT_EQ(LoadSettings(folder.Path()).secretHashKey.size(), 8u);
  folder.Write("settings.json", R"({"server": "https://a:1", "caFile": "ca.pem", "other": 1})");
  const Settings settings = LoadSettings(folder.Path());
  EXPECT_EQ(settings.server, "https://a:1");
  // A relative path is taken from the folder of the settings, and the unknown key "other" is
  // passed over.
  EXPECT_EQ(settings.caFile, folder.Path() / "ca.pem");
  EXPECT_EQ(settings.secretHashKey, Settings().secretHashKey);
}

TEST(SettingsTest, AMalformedFileIsOneClearLine) {
  const TempFolder folder;
  for (const auto& [text, reason] : {std::pair{"{\n\"server\": \"a\n", "line"},
                                     {"", "line"},
                                     {"[]", "object"},
                                     {R"({"website": 3})", "\"website\""},
                                     {R"({"server": "http://a"})", "https"}}) {
    folder.Write("settings.json", text);
    // Each message must name the file and the reason without a line break, even where the text
    // itself breaks over lines.
    EXPECT_THAT([&] { LoadSettings(folder.Path()); },
                ThrowsMessage<std::runtime_error>(
                    AllOf(HasSubstr("settings.json"), HasSubstr(reason), Not(HasSubstr("\n")))));
  }
}

TEST(DataFolderTest, EachFolderKeepsAnIdOfItsOwn) {
  const TempFolder folder;
  const auto first = OpenDataFolder(folder.Path() / "new/first");
  const std::string id = LoadDeviceId(first);
  EXPECT_EQ(LoadDeviceId(first), id);
  EXPECT_NE(LoadDeviceId(OpenDataFolder(folder.Path() / "second")), id);
  // By now this path holds the first folder's id, as a file, and a file cannot be opened as a
  // folder.
  EXPECT_THROW(OpenDataFolder(first / "device-id"), std::runtime_error);
}

TEST(ResourcesTest, FindsByFolderAndName) {
  const TempFolder folder;
  // Each file holds its own name as text. B is written first, yet the names come back sorted, and
  // only the last extension is cut from "A. b.xml".
  for (const char* name : {"chat/B.xml", "chat/A. b.xml", "chat/C.txt"}) folder.Write(name, name);
  const Resources resources(folder.Path());
  EXPECT_THAT(resources.Names("chat", ".xml"), ElementsAre("A. b", "B"));
  EXPECT_EQ(resources.Text("chat", "A. b", ".xml"), "chat/A. b.xml");
  EXPECT_EQ(resources.Text("chat", "C", ".xml"), std::nullopt);
  EXPECT_THROW(Resources(folder.Path() / "absent"), std::runtime_error);
}

TEST(JsonTest, WhateverAServerSendsReadsAsAValueOrTheFallback) {
  const Json row = Json::Parse(R"({"row": {"a": 7, "b": "8", "c": "8x", "d": 1e99}})")["row"];
  EXPECT_EQ(row["a"].Text(), "7");
  EXPECT_EQ(row["b"].Int(), 8);
  // Half a number, one too large for an integer and an absent key all give the fallback.
  for (const char* key : {"c", "d", "absent"}) EXPECT_EQ(row[key].Int(-1), -1) << key;
  EXPECT_TRUE(row["a"]["deeper"].IsNull());
  // Nesting this deep would overflow the stack of a parser that recursed without a limit.
  EXPECT_TRUE(Json::Parse(std::string(100'000, '[')).IsNull());
}

TEST(XmlTest, GivesMarkupAsWrittenAndAttributesByPosition) {
  const std::string line = "<bold>Tom</bold> <nGirls></nGirls> &amp; I &lt;3";
  const auto document = XmlDocument::Parse("<girl>\n <talk z='4' a='Hi'>\n  <line>" + line +
                                           "</line>\n  <pick><line who='0'/></pick>\n </talk>\n"
                                           " <data>\n1,0,\n2147483650\n</data></girl>");
  ASSERT_TRUE(document);
  const XmlNode talk = document->Root().SelectFirst("/girl/talk[@z=4]");
  EXPECT_EQ(talk.AttributeAt(0).Int(), 4);
  EXPECT_EQ(talk.AttributeAt(1).Text(), "Hi");
  EXPECT_FALSE(talk.AttributeAt(2));
  EXPECT_EQ(talk.Children().size(), 2u);

  const auto lines = document->Root().Descendants("line");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].InnerMarkup(), line);
  // The first line lacks the attribute and gives -1; the second has a real 0, which must not be
  // taken for absent.
  EXPECT_EQ(lines[0].Attribute("who").Int(-1), -1);
  EXPECT_EQ(lines[1].Attribute("who").Int(-1), 0);
  // 2147483650 is 3 above the largest signed 32-bit number, and the final line break adds no
  // entry.
  EXPECT_THAT(document->Root().Child("data").Numbers(), ElementsAre(1, 0, 2147483650));

  std::string error;
  EXPECT_FALSE(XmlDocument::Parse("<a>\n<b>\n</a>", &error));
  EXPECT_THAT(error, HasSubstr("line 3"));
}

}  // namespace
}  // namespace nivalune
