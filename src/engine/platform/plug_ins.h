#pragma once

#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace nivalune {

struct AnalyticsEvent {
  using Value = std::variant<int, std::string>;

  std::string name;
  std::vector<std::pair<std::string, Value>> data;
};

// Takes named events. This base is the default, with no service behind it.
class Analytics {
 public:
  virtual ~Analytics() = default;
  virtual void Send(const AnalyticsEvent&) {}
};

enum class AdvertEvent { kLoaded, kFailedToLoad, kOpening, kFailedToShow, kRewardEarned, kClosed };

// A rewarded-video service, holding one advert at a time. This base is the default, with no
// service behind it: every load fails.
class Adverts {
 public:
  using Listener = std::function<void(AdvertEvent)>;

  virtual ~Adverts() = default;
  virtual void Initialise() {}
  // Replaces the advert held. The listener hears of it until the next Load, perhaps at once.
  virtual void Load(const std::string& /*adUnitId*/, Listener listener) {
    listener(AdvertEvent::kFailedToLoad);
  }
  virtual bool IsLoaded() const { return false; }
  virtual void Show() {}
};

// A phone's own way of ending the app.
class QuitPlugIn {
 public:
  virtual ~QuitPlugIn() = default;
  virtual void Exit() = 0;
};

}  // namespace nivalune
