/*
 * Prints tables of load times, frame times, draw calls and memory, or hands over to the benchmark
 * library when the first argument starts with --benchmark. For most subjects the program starts
 * itself again with --probe, and that child prints plain numbers which the parent reads from a
 * pipe and sets against limits. Launches are timed on the shipped programs with a preloaded
 * library instead. An error ends either process with status 1, which the parent notices when it
 * closes the pipe.
 */
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <cstdlib>
#include <span>

#include "bench/gauges.h"
#include "bench/probes.h"
#include "core/game_control.h"
#include "engine/platform/failure.h"
#include "engine/platform/options.h"
#include "support/temp_folder.h"

namespace nivalune {
namespace {

constexpr double kNoLimit = 1e9;
// The order must match the cells: AddVisit writes the first three and PlayCells the other five.
constexpr std::string_view kColumns[] = {"first", "later",   "again", "median",
                                         "99%",   "longest", "calls", "MB"};
constexpr int kLaunches = 9;
constexpr int kPicturesToSettle = 180;

// Runs a shell command and returns the numbers that it prints.
Figures FiguresOf(const std::string& command) {
  Figures figures;
  FILE* output = popen(command.c_str(), "r");
  if (!output) throw FatalError("cannot run " + command);
  for (double figure; std::fscanf(output, "%lf", &figure) == 1;) figures.push_back(figure);
  if (pclose(output) != 0 || figures.empty()) throw FatalError("this failed: " + command);
  return figures;
}

// A process of its own for each subject keeps one subject's memory out of the next one's figures.
Figures Probe(const std::string& name) {
  return FiguresOf(fmt::format(R"("$BENCH_FOLDER/bench" --probe {})", name));
}

struct Launch {
  double milliseconds;
  double megabytes;
};

// Each launch gets a new, empty data folder. The monotonic clock is the same for all processes, so
// the moment that the child prints, less the start taken here, is the launch time, including the
// shell's start.
Launch LaunchFor(int pictures, std::string_view program) {
  const TempFolder data;
  setenv("BENCH_DATA", data.Path().c_str(), 1);
  const double start = Milliseconds(CLOCK_MONOTONIC);
  const Figures figures = FiguresOf(fmt::format(
      R"(cd "$BENCH_FOLDER" && PICTURE_LIMIT={} LD_PRELOAD=./libpicture_limit.so exec ./{} )"
      R"(--size 720x1280 --data-dir "$BENCH_DATA")",
      pictures, program));
  return {figures.at(0) - start, figures.at(1)};
}

// Prints the figures, each with a star if it is over its limit.
class Report {
 public:
  void Add(const std::string& subject) {
    if (subject == "launch") return AddLaunch();
    if (subject == "story" || subject == "marathon") return AddJourney(subject);
    if (subject == "changes") return AddSceneChanges();
    if (subject == "scenes")
      return void(std::ranges::for_each(VisitNames(), [&](auto& name) { AddVisit(name); }));
    if (subject != "levels") return AddVisit(subject);
    for (int level = 1; level <= kFinalLevel; ++level) AddVisit(std::to_string(level));
  }

 private:
  // Eight characters and a star or space make 9, so the eight cells of a visit fill the 72 that
  // AddRow gives them. A journey has only five, which right alignment puts under the frame
  // columns.
  static std::string Cell(double figure, double limit, int decimals = 0) {
    return fmt::format("{:8.{}f}{}", figure, decimals, figure > limit ? '*' : ' ');
  }

  // Expects median, 99%, longest, calls and megabytes, in this order. Memory counts only what
  // exceeds the empty window.
  std::string PlayCells(std::span<const double> figures, double megabyteLimit) const {
    return Cell(figures[0], 0.5, 2) + Cell(figures[1], 2, 2) + Cell(figures[2], kNoLimit, 1) +
           Cell(figures[3], 60) + Cell(figures[4] - emptyWindow_, megabyteLimit);
  }

  void AddRow(const std::string& name, const std::string& cells) {
    if (!std::exchange(headed_, true)) {
      fmt::print("{:15}{:-^26} {:-^26}\n", "", " load, ms ", " frame, ms ");
      fmt::print("{:15}{:>8}\n", "", fmt::join(kColumns, " "));
    }
    fmt::print("{:15}{:>72}\n", name, cells);
  }

  void AddVisit(const std::string& name) {
    const Figures figures = Probe(name);
    // The title and the numbered levels must keep to 80 MB; the other scenes may take 160.
    const bool limited = name == "MainMenu" || std::isdigit(name[0]);
    AddRow(name, Cell(figures[0], 150) + Cell(figures[1], 30) + Cell(figures[2], 30) +
                     PlayCells(std::span(figures).subspan(3), limited ? 80 : 160));
  }

  void AddJourney(const std::string& name) { AddRow(name, PlayCells(Probe(name), 160)); }

  void AddSceneChanges() const {
    Figures sizes = Probe("changes");
    for (double& size : sizes) size -= emptyWindow_;
    fmt::print("MB on the title after each 100 of 1,000 scene changes: {:.1f}\n",
               fmt::join(sizes, " "));
  }

  void AddLaunch() const {
    Figures empty, game;
    // The two programs take turns, so a machine that slows down meanwhile affects both, and the
    // medians ignore a few odd launches.
    for (int i = 0; i < kLaunches; ++i) {
      empty.push_back(LaunchFor(1, "empty_window").milliseconds);
      game.push_back(LaunchFor(1, "nivalune").milliseconds);
    }
    const double emptyTime = Percentile(empty, 0.5), gameTime = Percentile(game, 0.5);
    fmt::print("Empty window: {:.0f} ms to its first picture, {:.0f} MB\n", emptyTime,
               emptyWindow_);
    fmt::print("Title:        {:.0f} ms,{} times that;{} MB more\n", gameTime,
               Cell(gameTime / emptyTime, 2, 2),
               Cell(LaunchFor(kPicturesToSettle, "nivalune").megabytes - emptyWindow_, 80));
  }

  // Measured as soon as a Report is made, so BENCH_FOLDER must be set before that.
  const double emptyWindow_ = LaunchFor(kPicturesToSettle, "empty_window").megabytes;
  bool headed_ = false;
};

void Run(std::vector<std::string> subjects) {
  // The child's side of Probe: one line of numbers and nothing else, as FiguresOf would stop at a
  // word.
  if (subjects.size() == 2 && subjects[0] == "--probe") {
    const std::string& name = subjects[1];
    const Figures figures = name == "story"      ? ProbeJourney(name)
                            : name == "marathon" ? ProbeJourney("marathon-02-50")
                            : name == "changes"  ? ProbeSceneChanges()
                                                 : ProbeVisit(name);
    return fmt::print("{}\n", fmt::join(figures, " "));
  }
  // A subject becomes part of a shell command, so only letters and digits pass. All are checked
  // before the first long measurement starts.
  for (const std::string& subject : subjects) {
    if (!subject.empty() && std::ranges::all_of(subject, isalnum)) continue;
    throw FatalError(
        "usage: bench [launch | scenes | SCENE | levels | LEVEL | story | marathon | changes]...");
  }
  if (subjects.empty()) subjects = {"launch", "scenes", "levels", "story", "marathon", "changes"};
  setenv("BENCH_FOLDER", ProgramFolder().c_str(), 1);
  // Sound is decoded and mixed as ever, but needs no hardware and disturbs nobody.
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  Report report;
  for (const std::string& subject : subjects) report.Add(subject);
}

}  // namespace
}  // namespace nivalune

int main(int argc, char** argv) {
  // Each row appears as soon as it is done, even when the output goes to a file or a pipe.
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  try {
    if (argc > 1 && std::string_view(argv[1]).starts_with("--benchmark")) {
      benchmark::Initialize(&argc, argv);
      benchmark::RunSpecifiedBenchmarks();
    } else {
      nivalune::Run({argv + 1, argv + argc});
    }
    return 0;
  } catch (const std::exception& error) {
    nivalune::Warn(error.what());
    return 1;
  }
}
