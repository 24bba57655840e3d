#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/net/form.h"

namespace nivalune {

// A form as it arrived.
struct ReceivedPost {
  std::string page;
  Form form;  // In the order on the wire.

  std::string Field(std::string_view name) const;  // Empty when there is none.
};

// Gives the reply to a post. Pages run one at a time, on the server's threads.
using Page = std::function<std::string(const ReceivedPost&)>;

// Stands in for the game's web server on 127.0.0.1, for tests and for trying the game by hand. It
// starts with the game's pages (pages/pages.h) and serves until it is destroyed.
class StandInServer {
 public:
  enum class Mode {
    kNormal,
    kSlow,       // Holds every reply until the mode changes.
    kNonsense,   // Replies with bytes that mean nothing.
    kOversized,  // Replies with megabytes.
    kBroken,     // Replies with HTTP status 500.
  };

  struct Options {
    std::string secretHashKey{};  // The game's default when empty.
    std::function<void(const ReceivedPost&, const std::string& reply)> onReply{};
  };

  // Takes a free port.
  explicit StandInServer(Options options);
  StandInServer();
  ~StandInServer();

  std::string Address() const;  // "https://127.0.0.1:PORT"
  // Writes the certificate there and returns its path.
  std::filesystem::path WriteCertificate(const std::filesystem::path& folder) const;
  // Writes the certificate and points settings.json at this server, keeping its other keys.
  void WriteSettings(const std::filesystem::path& dataFolder) const;

  void SetPage(const std::string& path, Page page);
  void SetMode(Mode mode);
  std::vector<ReceivedPost> Posts() const;
  std::vector<ReceivedPost> PostsTo(std::string_view page) const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace nivalune
