/// @file main.cpp The program's entry point: reads the options, creates the application object
/// (the game, or the art gallery with --gallery) and runs it on the back end the build's table
/// gives for the options (the first of the table, or the headless one when asked).
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>

#include "bridge/desktop_host/desktop_host.h"
#include "common/backend.h"
#include "common/options.h"
#include "gallery/gallery_app.h"
#include "replay/recorder.h"
#include "replay/replay_file.h"
#include "replay/replay_viewer.h"
#include "shell/app_delegate.h"

int main(int argc, char** argv) {
  const eng::platform::ParseResult parsed =
      eng::platform::parseOptions(argc, argv, TARVELMONT_DEFAULT_ASSET_DIR);
  if (parsed.exitCode >= 0) {
    std::fputs(parsed.message.c_str(), parsed.exitCode == 0 ? stdout : stderr);
    return parsed.exitCode;
  }
  if (parsed.options.gallery) {
    GalleryApp gallery;
    return eng::platform::runOnBackend(gallery, parsed.options);
  }
  std::optional<replay::ReplayFile> replayFile;
  if (!parsed.options.replayPath.empty()) {
    std::string error;
    replayFile = replay::loadReplay(parsed.options.replayPath, error);
    if (!replayFile) {
      std::fprintf(stderr, "tarvelmont: %s\n", error.c_str());
      return 2;
    }
    if (const std::string problem = replay::levelProblem(*replayFile, parsed.options.assetDir);
        !problem.empty()) {
      std::fprintf(stderr, "tarvelmont: %s\n", problem.c_str());
      return 2;
    }
  }
  std::optional<replay::Recorder> recorder;
  if (!parsed.options.recordPath.empty()) {
    replay::RecordSettings settings{parsed.options.recordPath, std::nullopt};
    if (parsed.options.recordSeed >= 0) {
      settings.seed = static_cast<std::uint32_t>(parsed.options.recordSeed);
    }
    recorder.emplace(std::move(settings));
  }
  replay::ObserverScope recording(recorder ? &*recorder : nullptr);
  AppDelegate& app = startApplication();
  // No phone activity here: the program carries its own host (banner, videos, store, pages).
  DesktopHost host(HostSettings::fromEnvironment(parsed.options.offline));
  HostRuntime::attach(&host);
  int code = 0;
  if (replayFile) {
    replay::ReplayViewer viewer(std::move(*replayFile), app);
    code = eng::platform::runOnBackend(viewer, parsed.options);
    if (viewer.couldNotPlay()) code = 1;
  } else {
    code = eng::platform::runOnBackend(app, parsed.options);
  }
  HostRuntime::attach(nullptr);
  AppOwner::release();
  return code;
}
