/// @file main.cpp The program's entry point: reads the options, creates the application object
/// and runs it on the desktop back end, or on the headless one when asked (or when the program
/// was built without a desktop).
#include <cstdio>

#include "common/options.h"
#include "headless/headless_main.h"
#include "shell/app_delegate.h"
#ifdef TARVELMONT_HAVE_DESKTOP
#include "desktop/desktop_main.h"
#endif

int main(int argc, char** argv) {
  const eng::platform::ParseResult parsed =
      eng::platform::parseOptions(argc, argv, TARVELMONT_DEFAULT_ASSET_DIR);
  if (parsed.exitCode >= 0) {
    std::fputs(parsed.message.c_str(), parsed.exitCode == 0 ? stdout : stderr);
    return parsed.exitCode;
  }
  AppDelegate& app = startApplication();
  int code = 0;
#ifdef TARVELMONT_HAVE_DESKTOP
  if (!parsed.options.headless) {
    code = eng::platform::runDesktop(app, parsed.options);
  } else {
    code = eng::platform::runHeadless(app, parsed.options);
  }
#else
  code = eng::platform::runHeadless(app, parsed.options);
#endif
  AppOwner::release();
  return code;
}
