/// @file view_query.cpp Reads the current director's view.
#include "view_query.h"

#include "eng/director.h"

namespace eng {

Size currentDesignSize() {
  const Director* d = Director::getInstance();
  return d ? d->getView().getDesignResolutionSize() : Size(1280, 768);
}

float currentContentScale() {
  const Director* d = Director::getInstance();
  const float s = d ? d->getView().getScaleX() : 1.0f;
  return s > 0 ? s : 1.0f;
}

}  // namespace eng
