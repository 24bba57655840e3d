/*
 * Runs an HTTPS server on a listener thread and answers each post through State::Answer, which
 * records it, lets the current mode decide between a failure and the page for that path, and
 * reports the reply. The public methods reach the mode, pages and posts from other threads under
 * the same mutex. The constructor returns once the server runs; the destructor first releases held
 * posts, then stops and joins.
 */
#include "server/stand_in_server.h"

#include <httplib.h>

#include <condition_variable>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/storage/file.h"
#include "engine/storage/settings.h"
#include "server/certificate.h"
#include "server/pages/pages.h"

namespace nivalune {
namespace {

constexpr const char* kHost = "127.0.0.1";
constexpr int kNotFound = 404;
constexpr int kServerError = 500;
constexpr size_t kOversizedBytes = 4 << 20;
constexpr std::string_view kNonsense = "<html>{\"id\":[[\xFF\xFE NEWROW NEWROW \x01-";

// Only the streaming reader shows the fields in their order; the request's own map sorts them.
Form ReadForm(const httplib::ContentReader& content) {
  Form form;
  // The first callback opens a field at each part's header; the second may run several times for
  // one part, so it appends.
  content(
      [&](const httplib::MultipartFormData& part) {
        form.push_back({part.name, ""});
        return true;
      },
      [&](const char* bytes, size_t size) {
        if (!form.empty()) form.back().value.append(bytes, size);
        return true;
      });
  return form;
}

void Write(const std::filesystem::path& path, std::string_view bytes) {
  if (const auto error = ReplaceFile(path, bytes)) throw std::system_error(error, path.string());
}

}  // namespace

std::string ReceivedPost::Field(std::string_view name) const {
  const auto found = std::ranges::find(form, name, &FormField::name);
  return found == form.end() ? "" : found->value;
}

// Member order matters: https is built from the certificate, which therefore has to come first.
// options and port are set before the listener starts and are read without the lock.
struct StandInServer::State {
  void Answer(const ReceivedPost& post, httplib::Response& response) {
    std::unique_lock lock(mutex);
    // Recorded before the wait, so that Posts shows a post whose reply is still held.
    posts.push_back(post);
    // Waiting releases the mutex, which lets SetMode in to end it. Afterwards the lock is held to
    // the end, so a page or onReply that calls SetMode, SetPage or Posts would deadlock.
    modeChanged.wait(lock, [&] { return mode != Mode::kSlow; });

    std::string reply;
    if (mode == Mode::kBroken) {
      response.status = kServerError;
    } else if (mode == Mode::kNonsense) {
      reply = kNonsense;
    } else if (mode == Mode::kOversized) {
      reply.assign(kOversizedBytes, 'x');
    } else if (const auto page = pages.find(post.page); page != pages.end()) {
      reply = page->second(post);
    } else {
      response.status = kNotFound;
    }
    response.set_content(reply, "text/plain");
    if (options.onReply) options.onReply(post, reply);
  }

  Options options;
  Certificate certificate;
  httplib::SSLServer https{certificate.Get(), certificate.Key()};
  int port = 0;
  std::thread listener;

  std::mutex mutex;  // Guards what follows.
  std::condition_variable modeChanged;
  Mode mode = Mode::kNormal;
  std::map<std::string, Page> pages;
  std::vector<ReceivedPost> posts;
};

StandInServer::StandInServer(Options options) : state_(std::make_unique<State>()) {
  // Settled before the pages copy it, and kept in options below, so WriteSettings hands the game
  // the same key.
  if (options.secretHashKey.empty()) options.secretHashKey = Settings().secretHashKey;
  state_->pages = GamePages(options.secretHashKey);

  auto& https = state_->https;
  https.set_keep_alive_max_count(1);  // An idle connection would hold up stopping.
  // The default options would let two servers share a port.
  https.set_socket_options([](socket_t) {});
  https.Post(".*", [this](const httplib::Request& request, httplib::Response& response,
                          const httplib::ContentReader& content) {
    // A post that is not multipart is answered as one with no fields.
    state_->Answer({request.path, request.is_multipart_form_data() ? ReadForm(content) : Form()},
                   response);
  });

  state_->port = https.bind_to_any_port(kHost);
  if (state_->port < 0) throw std::runtime_error("cannot listen on 127.0.0.1");
  state_->options = std::move(options);
  state_->listener = std::thread([&https] { https.listen_after_bind(); });
  while (!https.is_running()) std::this_thread::yield();  // Before that, a stop would be missed.
}

StandInServer::StandInServer() : StandInServer(Options()) {}

StandInServer::~StandInServer() {
  // Wakes the posts that kSlow holds; the join below would otherwise wait for them without end.
  SetMode(Mode::kBroken);
  state_->https.stop();
  state_->listener.join();
}

std::string StandInServer::Address() const {
  return std::string("https://") + kHost + ":" + std::to_string(state_->port);
}

std::filesystem::path StandInServer::WriteCertificate(const std::filesystem::path& folder) const {
  const auto path = folder / "stand-in-server.pem";
  Write(path, state_->certificate.Pem());
  return path;
}

void StandInServer::WriteSettings(const std::filesystem::path& dataFolder) const {
  const auto path = dataFolder / "settings.json";
  // When ReadFile gives nothing, the settings start out empty; malformed JSON throws before
  // anything is written.
  auto settings = nlohmann::json::parse(ReadFile(path).value_or("{}"));
  settings["server"] = Address();
  // Just the file name, as the certificate lies beside settings.json.
  settings["caFile"] = WriteCertificate(dataFolder).filename().string();
  settings["secretHashKey"] = state_->options.secretHashKey;
  Write(path, settings.dump(2) + "\n");
}

void StandInServer::SetPage(const std::string& path, Page page) {
  const std::lock_guard lock(state_->mutex);
  state_->pages[path] = std::move(page);
}

void StandInServer::SetMode(Mode mode) {
  const std::lock_guard lock(state_->mutex);
  state_->mode = mode;
  state_->modeChanged.notify_all();
}

std::vector<ReceivedPost> StandInServer::Posts() const {
  const std::lock_guard lock(state_->mutex);
  return state_->posts;
}

std::vector<ReceivedPost> StandInServer::PostsTo(std::string_view page) const {
  std::vector<ReceivedPost> posts = Posts();
  std::erase_if(posts, [&](const ReceivedPost& post) { return post.page != page; });
  return posts;
}

}  // namespace nivalune
