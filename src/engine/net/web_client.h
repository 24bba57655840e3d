#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>

#include "engine/net/form.h"

namespace nivalune {

// How a post ended, once it has.
struct WebReply {
  bool done = false;
  std::string text;
  std::string error;  // A network or HTTP error, in words fit to show; empty on success.

  bool Ok() const { return done && error.empty(); }
};

// Posts forms over HTTPS to the game's web server without ever holding up a frame.
class WebClient {
 public:
  struct Options {
    std::string server{};
    std::string caFile{};
    std::chrono::milliseconds timeout{15'000};
    size_t maxReplyBytes = 1 << 20;
    // How long Update may wait for a post under way. Zero in a real game; a headless one waits a
    // frame's length, or its simulated seconds would be over before any server could answer.
    std::chrono::milliseconds patience{0};
  };

  explicit WebClient(Options options);
  ~WebClient();

  bool Reachable() const { return !options_.server.empty(); }

  // Starts a post to a page such as "/hof.php". A routine waits for `done` on the result. Dropping
  // the result is safe at any time: the post still goes out and its reply is thrown away.
  std::shared_ptr<const WebReply> Post(std::string_view page, const Form& form);

  // Moves the posts along; called once a frame.
  void Update();
  size_t PostsUnderWay() const;

 private:
  struct Transfers;

  Options options_;
  std::unique_ptr<Transfers> transfers_;  // Made by the first post: most games never send one.
};

}  // namespace nivalune
