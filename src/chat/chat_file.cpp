/*
 * Reads a girl's chat from XML into a ChatFile, keeping whatever is usable. LoadChatFile fetches
 * the text, ParseChatFile parses it, and a Reader walks the tree from conversations down to
 * elements. Decisions hold responses, which hold elements again, so the reading is recursive.
 * Faults throw nothing: the first one is kept in the result and logged by LoadChatFile.
 */
#include "chat/chat_file.h"

#include <fmt/core.h>

#include <charconv>
#include <limits>
#include <optional>

#include "engine/platform/failure.h"
#include "engine/platform/services.h"
#include "engine/storage/xml.h"

namespace nivalune {
namespace {

constexpr int kLastEventID = 98;
constexpr int kLastDecisionID = 98;
constexpr int kLastTerminalID = 6;
constexpr int kLastSpeaker = 99;
constexpr int kAnyValue = std::numeric_limits<int>::max();

// Attributes count by their position. An element with a bad one is left out.
class Reader {
 public:
  // Callable only on a temporary, since it moves the result out and leaves the reader spent. A
  // missing profile is noted, but the conversations are still read.
  ChatFile Read(XmlNode root) && {
    const XmlNode profile = root.SelectFirst("//girlInfo/profile");
    if (!profile) Note("there is no profile");
    file_.profile = profile.InnerMarkup();
    file_.conversations = Conversations(root, "//girlInfo/conversations/conversation");
    file_.spconversations = Conversations(root, "//girlInfo/spconversations/conversation");
    return std::move(file_);
  }

 private:
  using Kind = ChatElement::Kind;

  void Note(std::string fault) {
    // Later faults often matter less than the first, so only that one is kept, in reading order.
    if (file_.fault.empty()) file_.fault = std::move(fault);
  }

  std::optional<int> Number(XmlNode node, int position, int least, int most) {
    const std::string_view text = node.AttributeAt(position).Text();
    int number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // The whole text must be the number: "12a" stops early, while " 5", "+5" and an empty text do
    // not parse at all. A number too big for an int fails as well.
    if (error == std::errc{} && end == text.end() && number >= least && number <= most) {
      return number;
    }
    Note(fmt::format("<{}> cannot have the number \"{}\"", node.Name(), text));
    return std::nullopt;
  }

  std::vector<Conversation> Conversations(XmlNode root, const std::string& path) {
    std::vector<Conversation> read;
    for (const XmlNode node : root.Select(path)) {
      const std::optional<int> id = Number(node, 0, 0, kMostConversations - 1);
      // Conversations beyond the limit are dropped without a fault. One with a bad number is lost
      // with all its elements, and that is noted.
      if (id && read.size() < kMostConversations) {
        read.push_back({*id, std::string(node.AttributeAt(1).Text()), Elements(node)});
      }
    }
    return read;
  }

  std::vector<ChatElement> Elements(XmlNode parent) {
    std::vector<ChatElement> read;
    for (const XmlNode node : parent.Children()) {
      if (std::optional<ChatElement> element = Element(node)) read.push_back(std::move(*element));
    }
    return read;
  }

  std::optional<ChatElement> Element(XmlNode node) {
    // Passes a failed number on as no element, so one check here serves terminals, events and
    // lines.
    const auto plain = [&](Kind kind, std::optional<int> id) -> std::optional<ChatElement> {
      if (!id) return std::nullopt;
      return ChatElement{kind, *id, node.InnerMarkup()};
    };
    const std::string_view name = node.Name();
    // Every conversation gets its nav box anyway.
    if (name == "navbox" || name == "navboxsp") return std::nullopt;
    if (name == "decision") return Decision(node);
    if (name == "terminal") return plain(Kind::kTerminal, Number(node, 0, 1, kLastTerminalID));
    if (name == "event") {
      // An event without attributes is narration and needs no number; with any attribute, the
      // first must be a valid event number.
      if (node.AttributeCount() == 0) return plain(Kind::kNarration, 0);
      return plain(Kind::kEvent, Number(node, 0, 0, kLastEventID));
    }
    // Any name not handled above counts as a spoken line. The speaker is found by name but read by
    // position, so "who" has to come first. A value of 100 is over the limit and drops the line.
    if (!node.Attribute("who")) return plain(Kind::kLine, kSpokenByTheGirl);
    return plain(Kind::kLine, Number(node, 0, kSpokenByTheHeroine, kLastSpeaker));
  }

  std::optional<ChatElement> Decision(XmlNode node) {
    const std::optional<int> id = Number(node, 0, 0, kLastDecisionID);
    if (!id) return std::nullopt;
    const std::string_view type = node.Attribute("type").Text();
    // A missing or unknown type makes an ordinary choice.
    ChatElement decision{type == "check"  ? Kind::kCheck
                         : type == "auto" ? Kind::kAuto
                                          : Kind::kChoice,
                         *id};
    for (const XmlNode option : node.Children("option")) {
      // A bad option or response is left out on its own, and the decision stays. Option numbers
      // start at 1.
      if (const std::optional<int> optionID = Number(option, 0, 1, kAnyValue)) {
        decision.options.push_back({*optionID, option.InnerMarkup()});
      }
    }
    for (const XmlNode response : node.Children("response")) {
      // The value is the response's second attribute, unlike the other numbers, which come first.
      if (const std::optional<int> value = Number(response, 1, 1, kAnyValue)) {
        decision.responses.push_back({*value, Elements(response)});
      }
    }
    return decision;
  }

  ChatFile file_;
};

}  // namespace

ChatFile ParseChatFile(std::string_view xml) {
  std::string error;
  const std::optional<XmlDocument> document = XmlDocument::Parse(xml, &error);
  // Text that is not well-formed XML gives an otherwise empty file with the parser's error as its
  // fault.
  return document ? Reader().Read(document->Root()) : ChatFile{.fault = error};
}

// Returns a file in every case. After a failure its lists may be empty, so callers must not count
// on a conversation being there.
ChatFile LoadChatFile(const std::string& girlName) {
  const std::optional<std::string> xml = GetServices().resources.Text("chat", girlName, ".xml");
  ChatFile file = xml ? ParseChatFile(*xml) : ChatFile{.fault = "the file is missing"};
  if (!file.fault.empty()) Warn(fmt::format("chat/{}.xml: {}", girlName, file.fault));
  return file;
}

}  // namespace nivalune
