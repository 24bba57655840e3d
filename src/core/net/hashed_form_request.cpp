/*
 * Collects named text fields, starting with "task", and posts them to a page; each Add returns the
 * same form, so calls can be chained.
 */
#include "core/net/hashed_form_request.h"

#include "core/game_control.h"
#include "engine/net/md5.h"
#include "engine/platform/services.h"

namespace nivalune {

int GetDeviceTypeID() {
  constexpr Platform kByCode[] = {Platform::kAndroid, Platform::kWindows, Platform::kIphone,
                                  Platform::kMac};
  for (int i = 0; i < std::ssize(kByCode); ++i) {
    // The code is the list position plus one, so kIphone at index 2 gives 3; reordering the list
    // would change the codes.
    if (kByCode[i] == Gc().platform) return i + 1;
  }
  return 0;
}

HashedFormRequest::HashedFormRequest(std::string task) { Add("task", std::move(task)); }

HashedFormRequest& HashedFormRequest::Add(std::string name, std::string value) {
  form_.push_back({std::move(name), std::move(value)});
  return *this;
}

HashedFormRequest& HashedFormRequest::Add(std::string name, int value) {
  return Add(std::move(name), std::to_string(value));
}

HashedFormRequest& HashedFormRequest::AddHash(int hashedNumber) {
  // The key follows the number's decimal digits directly, with no separator.
  return Add("hash", Md5Hex(std::to_string(hashedNumber) + GetServices().settings.secretHashKey));
}

std::shared_ptr<const WebReply> HashedFormRequest::Post(std::string_view page) const {
  return GetServices().web.Post(page, form_);
}

}  // namespace nivalune
