/// @file application.cpp The one application object of the process.
#include "eng/application.h"

namespace eng {

namespace {

Application* gApplication = nullptr;

}  // namespace

Application::Application() {
  gApplication = this;
}

Application::~Application() {
  if (gApplication == this) gApplication = nullptr;
}

Application* Application::getInstance() {
  return gApplication;
}

}  // namespace eng
