/*
 * Answers the hall of fame's three tasks from rankings held in memory, one for each modeID. Answer
 * checks the task, then the hash, and only then touches a ranking: gethof lists it, while getrank
 * and submitrecord turn the post into an Entry and compare it with the device's earlier one.
 * Nothing here locks, because the server runs its pages one at a time.
 */
#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <memory>
#include <nlohmann/json.hpp>
#include <tuple>

#include "engine/time/date_time.h"
#include "server/pages/pages.h"

namespace nivalune {
namespace {

constexpr size_t kListRows = 99;

// -1 for a field that is missing or no whole number.
int NumberIn(const ReceivedPost& post, std::string_view name) {
  const std::string text = post.Field(name);
  int number = -1;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // from_chars leaves number at -1 for empty or overflowing text, and end short of the terminator
  // when something follows the digits, so "12" gives 12 and "12x" gives -1.
  return *end == '\0' ? number : -1;
}

struct Entry {
  explicit Entry(const ReceivedPost& post)
      : device(post.Field("deviceID")),
        runTime(NumberIn(post, "runTime")),
        deaths(NumberIn(post, "deaths")) {}

  bool Valid() const { return !device.empty() && runTime > 0 && deaths >= 0; }
  bool Beats(const Entry& other) const {
    // Time decides and deaths break a tie: 90 with 2 deaths beats 90 with 3, and loses to 89 with
    // 10.
    return std::tie(runTime, deaths) < std::tie(other.runTime, other.deaths);
  }

  std::string device;
  int runTime;
  int deaths;
  std::string row;
};

// Keeps each device's best run of each course, for as long as the server runs.
class HallOfFame {
 public:
  explicit HallOfFame(std::string key) : key_(std::move(key)) {}

  std::string Answer(const ReceivedPost& post) {
    const std::string task = post.Field("task");
    if (task != "gethof" && task != "getrank" && task != "submitrecord") return "error-task";
    if (!HasValidHash(post, task == "gethof" ? "modeID" : "runTime", key_)) return "error-hash";
    Ranking& ranking = courses_[NumberIn(post, "modeID")];
    if (task == "gethof") return List(ranking);

    Entry entry(post);
    if (!entry.Valid()) return "error-run";
    const auto own = std::ranges::find(ranking, entry.device, &Entry::device);
    // An equal run is not better, so the earlier entry keeps its place.
    const bool better = own == ranking.end() || entry.Beats(*own);
    if (task == "getrank") {
      return better ? "cansubmit" : fmt::format("rank:{}", own - ranking.begin() + 1);
    }
    if (!better) return "ok";
    if (own != ranking.end()) ranking.erase(own);
    entry.row = Row(post, entry);
    // Goes in before the first entry that it beats, which keeps the ranking sorted and puts it
    // behind earlier equals.
    ranking.insert(std::ranges::upper_bound(ranking, entry, &Entry::Beats), entry);
    return "ok";
  }

 private:
  using Ranking = std::vector<Entry>;

  static std::string List(const Ranking& ranking) {
    if (ranking.empty()) return "error-nodata";
    std::string reply = ranking.front().row;
    for (size_t i = 1; i < std::min(ranking.size(), kListRows); ++i) {
      reply += "NEWROW" + ranking[i].row;
    }
    return reply;
  }

  std::string Row(const ReceivedPost& post, const Entry& entry) {
    const DateTime::Fields today = SystemNow().Split();
    const nlohmann::ordered_json row = {
        {"runid", ++lastRunID_},
        {"modeid", NumberIn(post, "modeID")},
        {"runtime", entry.runTime},
        {"deaths", entry.deaths},
        {"initials", post.Field("initials").substr(0, 3)},
        {"girlid", NumberIn(post, "favGirlID")},
        {"cid", NumberIn(post, "countryIndex")},
        {"submitdate", fmt::format("{}-{:02}-{:02}", today.year, today.month, today.day)}};
    // Cutting the initials to three bytes can split a UTF-8 character; replace keeps dump from
    // throwing on it.
    return row.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  }

  std::string key_;
  std::map<int, Ranking> courses_;
  int lastRunID_ = 0;
};

}  // namespace

Page HallOfFamePage(std::string secretHashKey) {
  // std::function copies its callable, so the shared pointer lets each copy of the page use the
  // same rankings.
  return [hall = std::make_shared<HallOfFame>(std::move(secretHashKey))](const ReceivedPost& post) {
    return hall->Answer(post);
  };
}

}  // namespace nivalune
