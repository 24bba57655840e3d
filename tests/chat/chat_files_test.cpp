/*
 * Checks the shipped chat files as data, against the tables and reward rules that the game uses.
 * Each girl's file is loaded, its elements are walked down through nested responses, and the ids
 * found are gathered in maps that outlive the loop, so that clashes between girls show up. A
 * second test finds the conversation that unlocks a wish and reads it on the screen. The last one
 * feeds small faulty texts to the parser.
 */
#include <fmt/core.h>

#include <map>
#include <set>
#include <sstream>

#include "chat/chat_file.h"
#include "chat/chat_test.h"
#include "chat/rewards.h"
#include "core/tables/girl_data.h"
#include "core/tables/item_data.h"
#include "core/text/format.h"

namespace nivalune {
namespace {

using Kind = ChatElement::Kind;
using testing::HasSubstr;

// Goes depth first, an element before what its responses hold, and takes the responses to every
// answer, not just those a player would see together.
void ForEach(const std::vector<ChatElement>& elements,
             const std::function<void(const ChatElement&)>& visit) {
  for (const ChatElement& element : elements) {
    visit(element);
    for (const auto& response : element.responses) ForEach(response.elements, visit);
  }
}

// Those of more than five words.
std::vector<std::string> LongSentences(const std::string& text) {
  std::vector<std::string> sentences;
  std::istringstream words(text);
  std::string sentence;
  int count = 0;
  for (std::string word; words >> word;) {
    sentence += word + " ";
    ++count;
    // A sentence ends at a word whose last character is a stop, so a mark followed by a quote or a
    // tag doesn't end it. Words after the last stop are dropped.
    if (std::string_view(".!?").find(word.back()) == std::string_view::npos) continue;
    // "Go in." has two words and may recur between files; a sentence of six must be unique.
    if (count > 5) sentences.push_back(sentence);
    sentence.clear();
    count = 0;
  }
  return sentences;
}

void ExpectNamesItsReward(const ChatElement& event) {
  // The one reward that is neither gold nor a thing.
  if (event.id == 10) {
    EXPECT_THAT(event.text, HasSubstr("adventure time is fully restored"));
  }
  // The words are looked for right behind a ">", so the amount or name has to open a marked-up
  // stretch of the text, as in ">700 gold".
  const ChatReward reward = RewardOf(event.id);
  if (reward.gold > 0) {
    EXPECT_THAT(event.text, HasSubstr(">" + FormatN0(reward.gold) + " gold"));
  }
  for (const int item : reward.items) {
    // An item given twice is listed twice and then needs its number, as in ">2 " and the name. The
    // same check simply runs again for the second entry.
    const auto count = std::ranges::count(reward.items, item);
    const std::string name = item == kItemExtraLife   ? "extra life"
                             : item == kItemKizunaBow ? "Kizuna Bow"
                                                      : ItemData::GetItemName(item);
    EXPECT_THAT(event.text, HasSubstr(count > 1 ? fmt::format(">{} {}", count, name) : ">" + name));
  }
}

// What the first option of a choice with a cost has to say before it is taken.
const std::map<int, std::string> kCosts = {{20, "(Costs 2,000 gold.)"},
                                           {26, "(Costs 2,500 gold.)"},
                                           {28, "(Costs 2,500 gold.)"},
                                           {52, "(Risks a life"}};

void ExpectAnswersEveryValue(const ChatElement& decision) {
  // The tale of Rina's dare only ever sets these two to 1.
  const size_t values = decision.id == 23 || decision.id == 24 ? 1 : 2;
  // Stops this helper before the loop can read past the responses. The test that called it goes
  // on.
  ASSERT_EQ(decision.responses.size(), values) << decision.id;
  for (size_t i = 0; i < values; ++i) {
    // Responses stand in the order of their values, counted from 1, and none may be empty, or an
    // answer would lead to nothing.
    EXPECT_EQ(decision.responses[i].value, i + 1);
    EXPECT_FALSE(decision.responses[i].elements.empty());
  }
  // Just a choice has buttons to press; a decision of another kind is settled elsewhere and must
  // carry no options.
  EXPECT_EQ(decision.options.size(), decision.kind == Kind::kChoice ? 2u : 0u);
  if (const auto cost = kCosts.find(decision.id); cost != kCosts.end()) {
    ASSERT_FALSE(decision.options.empty());
    EXPECT_EQ(decision.options[0].id, 1);
    EXPECT_THAT(decision.options[0].text, HasSubstr(cost->second));
  }
}

TEST_F(ChatTest, EveryShippedFileKeepsTheRules) {
  const std::set<int> wishers{7, 11, 13, 16, 26, 48, 49, 54, 68};
  // These map an id to the girl whose file holds it. They live outside the loop, since an id may
  // stand once in all the files together.
  std::map<int, int> eventOwner, terminalOwner, decisionOwner;
  std::set<std::string> said;
  for (int girl = 1; girl <= kHeroineID; ++girl) {
    SCOPED_TRACE(GirlData::GetGirlName(girl));
    ChatFile file = LoadChatFile(GirlData::GetGirlName(girl));
    EXPECT_EQ(file.fault, "");
    EXPECT_EQ(file.conversations.size(), GirlData::GetNChats(girl));
    EXPECT_EQ(file.spconversations.size(), wishers.count(girl));

    std::string everything = file.profile;
    // Joined on after the two counts above were checked, so that the special conversations go
    // through the same rules as the others.
    for (const Conversation& special : file.spconversations) file.conversations.push_back(special);
    for (const Conversation& conversation : file.conversations) {
      // Counts the top level alone: at least eight elements that aren't decisions, whatever the
      // responses add.
      EXPECT_GE(std::ranges::count(conversation.elements, false, &ChatElement::IsDecision), 8);
      ForEach(conversation.elements, [&](const ChatElement& element) {
        everything += " " + element.text;
        const auto standsOnce = [&](auto& owners) {
          // The emplace fails when the id is already there, be it from another girl or from
          // earlier in the same file.
          return owners.emplace(element.id, girl).second;
        };
        if (element.kind == Kind::kEvent) {
          EXPECT_TRUE(standsOnce(eventOwner));
          ExpectNamesItsReward(element);
        } else if (element.kind == Kind::kTerminal) {
          EXPECT_TRUE(standsOnce(terminalOwner));
        } else if (element.IsDecision()) {
          EXPECT_TRUE(standsOnce(decisionOwner));
          ExpectAnswersEveryValue(element);
        }
      });
    }
    const std::string partner =
        girl == kIchikaID ? "Blue" : GirlData::GetGirlName(GirlData::GetFriend(girl));
    EXPECT_THAT(everything, HasSubstr("<friendName>" + partner + "<"));
    // The profile and the element texts were joined with spaces, so a text without a stop runs on
    // into the next. Option texts aren't part of it.
    for (const std::string& sentence : LongSentences(everything)) {
      EXPECT_TRUE(said.insert(sentence).second) << sentence;
    }
  }

  // Must come before the lookups by index below, which would quietly add an absent id with owner
  // 0.
  for (int event = 1; event <= 49; ++event) EXPECT_TRUE(eventOwner.contains(event)) << event;
  EXPECT_EQ(terminalOwner.size(), 6u);
  EXPECT_EQ(eventOwner[9], kIchikaID);
  EXPECT_EQ(eventOwner[2], kAiriID);
  EXPECT_EQ(eventOwner[45], kAiriID);
  // Both ends count. Ids in the gaps, such as 18 and 19, aren't asked for.
  for (const auto& [first, last] : {std::pair{9, 17},
                                    {20, 42},
                                    {45, 46},
                                    {48, 48},
                                    {50, 55},
                                    {57, 57},
                                    {59, 59},
                                    {63, 63},
                                    {65, 67}}) {
    for (int id = first; id <= last; ++id) EXPECT_TRUE(decisionOwner.contains(id)) << id;
  }
}

TEST_F(ChatTest, AWishIsToldInTheConversationThatUnlocksIt) {
  const std::pair<int, const char*> wishes[] = {
      {7, "Lucky Ribbon"}, {11, "Sword"},  {13, "Mic"},  {16, "Choker"}, {26, "went to the shop"},
      {48, "all three"},   {49, "Buckle"}, {54, "Wand"}, {68, "Lace"}};
  for (const auto& [girl, words] : wishes) {
    // A reference into the live record, so each step of the loop is seen by the update that
    // follows it.
    int& tabsRead = Gd().girlChatsRead[girl];
    for (; Gd().specialEventStatus[girl] == kSpecialEventNone;
         Gc().UpdateSpecialEventStatus(girl)) {
      // Tabs run from 0 to the number of chats, which makes one more tab than chats. A wish not
      // unlocked by then fails here instead of looping on.
      ASSERT_LE(++tabsRead, GirlData::GetNChats(girl) + 1);
    }
    // The count of tabs read is one more than the index of the last: after 3 read tabs, tab 2
    // holds the wish.
    Open(girl, tabsRead - 1);
    // The words may stand behind an event that hasn't been taken yet.
    if (Offers("EventButton")) Play("click EventButton");
    EXPECT_TRUE(Shows(words)) << girl;
  }
}

TEST(ChatFileTest, KeepsWhatCanBeReadAndNamesTheFirstFault) {
  // Puts the given elements after one good line, so a test can count what survived around them.
  const auto parse = [](const std::string& elements) {
    return ParseChatFile(
        "<girlInfo><profile>Hi</profile><conversations><conversation n='0' t='T'>"
        "<say>One</say>" +
        elements + "</conversation></conversations></girlInfo>");
  };
  for (const char* bad :
       {"<event id='99'>x</event>", "<event id='x'>x</event>", "<terminal id='7'/>",
        "<say who='100'>x</say>", "<decision decisionID='-1'/>"}) {
    const ChatFile file = parse(bad + std::string("<say>Two</say>"));
    EXPECT_THAT(file.fault, HasSubstr("cannot have")) << bad;
    // The two good lines remain: the bad element is left out and reading goes on behind it.
    EXPECT_EQ(file.conversations.at(0).elements.size(), 2u) << bad;
  }
  EXPECT_NE(parse("<say>").fault, "");
  EXPECT_EQ(ParseChatFile("<girlInfo/>").fault, "there is no profile");
}

}  // namespace
}  // namespace nivalune
