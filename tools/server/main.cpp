// Serves the game's pages on this machine until interrupted, printing every post.

#include <fmt/core.h>
#include <signal.h>

#include "engine/storage/data_folder.h"
#include "engine/storage/settings.h"
#include "server/stand_in_server.h"

namespace nivalune {
namespace {

// The server calls this with its lock held, so the lines of two posts cannot mix. It must not call
// back into the server, which would wait for that same lock.
void Print(const ReceivedPost& post, const std::string& reply) {
  fmt::print("{}", post.page);
  for (const auto& [name, value] : post.form) fmt::print(" {}={}", name, value);
  fmt::print("\n  -> {}\n", reply);
  std::fflush(stdout);
}

void Serve(const std::filesystem::path& chosenFolder) {
  // Blocked before the server's threads start, so that only sigwait sees them.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  const auto folder = OpenDataFolder(chosenFolder);
  const StandInServer server(
      {.secretHashKey = LoadSettings(folder).secretHashKey, .onReply = Print});
  // Done before the address is announced, so a game started on that cue already finds this server
  // in its settings.
  server.WriteSettings(folder);
  fmt::print("Serving {}. Now run: ./play --data-dir {}\n", server.Address(), folder.string());
  std::fflush(stdout);
  int received = 0;
  // Either signal ends the wait; returning then destroys the server, which stops its threads.
  sigwait(&stopSignals, &received);
}

}  // namespace
}  // namespace nivalune

int main(int argc, char** argv) {
  // A leading dash is refused, so that an option such as --help is not taken for a folder.
  if (argc != 2 || argv[1][0] == '-' || argv[1][0] == '\0') {
    fmt::print(stderr, "usage: server DATA-DIR (its settings.json is pointed at this server)\n");
    return 2;
  }
  try {
    nivalune::Serve(argv[1]);
  } catch (const std::exception& error) {
    fmt::print(stderr, "server: {}\n", error.what());
    return 1;
  }
}
