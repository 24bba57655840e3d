/*
 * Runs form posts side by side on one libcurl multi handle. Post builds a Transfer, which sets up
 * its request and joins the multi handle, and files it under its curl handle. Nothing is sent
 * until Update drives the transfers; each completion message then leads to Finish, which fills in
 * the reply, and to the end of that transfer. The caller shares ownership of the reply, so it
 * outlives the transfer.
 */
#include "engine/net/web_client.h"

#include <curl/curl.h>

#include <map>

namespace nivalune {
namespace {

constexpr long kFirstSuccessStatus = 200;
constexpr long kLastSuccessStatus = 299;

// Cuts off an https scheme, then everything from the first colon or slash: localhost:8443/x leaves
// localhost.
bool IsLoopback(std::string_view server) {
  if (server.starts_with("https://")) server.remove_prefix(server.find("//") + 2);
  const std::string_view host = server.substr(0, server.find_first_of(":/"));
  return host == "127.0.0.1" || host == "localhost";
}

// One post, from its start to its reply.
class Transfer {
 public:
  Transfer(CURLM* multi, const WebClient::Options& options, std::string_view page, const Form& form)
      : multi_(multi),
        easy_(curl_easy_init()),
        mime_(curl_mime_init(easy_)),
        maxReplyBytes_(options.maxReplyBytes) {
    for (const auto& [name, value] : form) {
      curl_mimepart* part = curl_mime_addpart(mime_);
      curl_mime_name(part, name.c_str());
      // curl copies both name and data, so the form may go once the constructor returns; passing
      // the size lets a value hold zero bytes.
      curl_mime_data(part, value.data(), value.size());
    }
    Set(CURLOPT_MIMEPOST, mime_);
    Set(CURLOPT_URL, (options.server + std::string(page)).c_str());
    Set(CURLOPT_DEFAULT_PROTOCOL, "https");
    Set(CURLOPT_PROTOCOLS_STR, "https");
    Set(CURLOPT_TIMEOUT_MS, static_cast<long>(options.timeout.count()));
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_QUICK_EXIT, 1L);  // Or a time-out would wait for a stuck name look-up.
    Set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    // Receive gets this raw address, so a transfer must never move; it is held by unique_ptr and
    // cannot be copied.
    Set(CURLOPT_WRITEDATA, this);
    if (IsLoopback(options.server)) Set(CURLOPT_PROXY, "");
    Trust(options.caFile);
    curl_multi_add_handle(multi_, easy_);
  }
  Transfer(const Transfer&) = delete;
  ~Transfer() {
    // The easy handle has to leave the multi handle before its cleanup, and the form goes last
    // because the easy handle refers to it.
    curl_multi_remove_handle(multi_, easy_);
    curl_easy_cleanup(easy_);
    curl_mime_free(mime_);
  }

  CURL* Handle() const { return easy_; }
  std::shared_ptr<const WebReply> Reply() const { return reply_; }

  void Finish(CURLcode result) {
    long status = 0;
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    if (result == CURLE_WRITE_ERROR) {
      reply_->error = "The server's reply is too long";
    } else if (result != CURLE_OK) {
      reply_->error = curl_easy_strerror(result);
    } else if (status < kFirstSuccessStatus || status > kLastSuccessStatus) {
      reply_->error = "HTTP error " + std::to_string(status);
    } else {
      reply_->text = std::move(received_);
    }
    // Set once text or error is filled in, since `done` is what a waiting routine looks for.
    reply_->done = true;
  }

 private:
  template <typename Value>
  void Set(CURLoption option, Value value) {
    curl_easy_setopt(easy_, option, value);
  }

  void Trust(const std::string& caFile) {
    constexpr const char* kNone = nullptr;
    if (!caFile.empty()) {
      Set(CURLOPT_CAINFO, caFile.c_str());
      Set(CURLOPT_CAPATH, kNone);
      return;
    }
    // Parsing the system's whole bundle takes several frames; its folder is read on demand.
    char* folder = nullptr;
    // Stays null if curl has no default folder, and then the bundle is kept.
    curl_easy_getinfo(easy_, CURLINFO_CAPATH, &folder);
    if (folder) Set(CURLOPT_CAINFO, kNone);
  }

  static size_t Receive(char* bytes, size_t, size_t count, void* transfer) {
    auto& self = *static_cast<Transfer*>(transfer);
    // Makes curl end the transfer with CURLE_WRITE_ERROR, which Finish words as too long. A reply
    // of exactly the limit still passes.
    if (self.received_.size() + count > self.maxReplyBytes_) return CURL_WRITEFUNC_ERROR;
    self.received_.append(bytes, count);
    return count;
  }

  CURLM* multi_;
  CURL* easy_;
  curl_mime* mime_;
  size_t maxReplyBytes_;
  std::string received_;
  std::shared_ptr<WebReply> reply_ = std::make_shared<WebReply>();
};

}  // namespace

struct WebClient::Transfers {
  Transfers() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi = curl_multi_init();
  }
  ~Transfers() {
    // Each transfer takes itself off the multi handle as it dies, so all must go while that handle
    // still exists.
    running.clear();
    curl_multi_cleanup(multi);
    curl_global_cleanup();
  }

  CURLM* multi;
  std::map<CURL*, std::unique_ptr<Transfer>> running;
};

WebClient::WebClient(Options options) : options_(std::move(options)) {
  while (options_.server.ends_with('/')) options_.server.pop_back();
}

// Defined here because the unique_ptr can only destroy Transfers where that type is complete.
WebClient::~WebClient() = default;

std::shared_ptr<const WebReply> WebClient::Post(std::string_view page, const Form& form) {
  if (!Reachable()) {
    return std::make_shared<WebReply>(
        WebReply{.done = true, .text = "", .error = "No internet connection"});
  }
  if (!transfers_) transfers_ = std::make_unique<Transfers>();
  auto transfer = std::make_unique<Transfer>(transfers_->multi, options_, page, form);
  auto reply = transfer->Reply();
  CURL* handle = transfer->Handle();
  transfers_->running[handle] = std::move(transfer);
  return reply;
}

void WebClient::Update() {
  if (PostsUnderWay() == 0) return;
  if (options_.patience.count() > 0) {
    curl_multi_poll(transfers_->multi, nullptr, 0, static_cast<int>(options_.patience.count()),
                    nullptr);
  }
  int left = 0;
  curl_multi_perform(transfers_->multi, &left);
  while (const CURLMsg* message = curl_multi_info_read(transfers_->multi, &left)) {
    // The extracted node owns the transfer and destroys it at the end of the pass. The message
    // must be read before that, as removing the handle invalidates it.
    const auto finished = transfers_->running.extract(message->easy_handle);
    finished.mapped()->Finish(message->data.result);
  }
}

size_t WebClient::PostsUnderWay() const { return transfers_ ? transfers_->running.size() : 0; }

}  // namespace nivalune
