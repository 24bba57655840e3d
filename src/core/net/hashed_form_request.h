#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/net/web_client.h"

namespace nivalune {

// 1 Android, 2 Windows, 3 iPhone, 4 macOS, 0 anything else.
int GetDeviceTypeID();

// A form for the game's web server. Fields are sent in the order in which they are added.
class HashedFormRequest {
 public:
  explicit HashedFormRequest(std::string task);

  HashedFormRequest& Add(std::string name, std::string value);
  HashedFormRequest& Add(std::string name, int value);
  // The digest by which the server knows the game, over a number that the form also sends.
  HashedFormRequest& AddHash(int hashedNumber);

  // Wait for the reply's `done`, or drop it to post and forget.
  std::shared_ptr<const WebReply> Post(std::string_view page) const;

 private:
  Form form_;
};

}  // namespace nivalune
