/// @file skeleton_fixture.h A small skeleton, its atlas and a log catcher, shared by the
/// skeleton tests.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "eng/log.h"
#include "eng/skeleton/atlas.h"
#include "eng/skeleton/skeleton_data.h"

namespace skeltest {

// One page of 256 x 128: a 40 x 50 body, a 10 x 20 hand stored turned, a red body for a skin.
inline const char* kAtlas = R"(
parts.png
size: 256,128
format: RGBA8888
filter: Linear,Linear
repeat: none
body
  rotate: false
  xy: 0, 0
  size: 40, 50
  orig: 40, 50
  offset: 0, 0
  index: -1
hand
  rotate: true
  xy: 100, 10
  size: 10, 20
red/body
  bounds: 50, 60, 40, 50
)";

// root -> hip (at 10,20, turned 90 degrees) -> arm (5 along the hip).
inline const char* kSkeleton = R"({
  "skeleton": { "width": 80, "height": 90 },
  "bones": [
    { "name": "root" },
    { "name": "hip", "parent": "root", "x": 10, "y": 20, "rotation": 90 },
    { "name": "arm", "parent": "hip", "x": 5 }
  ],
  "slots": [
    { "name": "body", "bone": "hip", "attachment": "body" },
    { "name": "hand", "bone": "arm", "attachment": "hand", "blend": "additive", "color": "ff000080" }
  ],
  "skins": [
    { "name": "default", "attachments": {
        "body": { "body": { "width": 40, "height": 50 } },
        "hand": { "hand": { "width": 10, "height": 20 } } } },
    { "name": "red", "attachments": {
        "body": { "body": { "path": "red/body", "width": 40, "height": 50 } } } }
  ],
  "animations": {
    "walk": {
      "bones": { "hip": {
          "rotate":    [ { "time": 0, "value": 0 }, { "time": 1, "value": -90 } ],
          "translate": [ { "time": 0, "x": 0, "y": 0, "curve": "stepped" },
                         { "time": 0.5, "x": 10, "y": 0 }, { "time": 1, "x": 20, "y": 4 } ] } },
      "slots": {
        "hand": { "attachment": [ { "time": 0, "name": "hand" }, { "time": 0.5, "name": null } ] },
        "body": { "rgba": [ { "time": 0, "color": "ffffffff" }, { "time": 1, "color": "ffffff00" } ] } }
    },
    "still": { "bones": { "arm": { "scale": [ { "time": 0, "x": 2, "y": 3 } ] } } }
  }
})";

/// The atlas with a texture on its page, so that drawing has something to draw with.
inline std::shared_ptr<eng::Atlas> texturedAtlas() {
  auto atlas = eng::Atlas::parse(kAtlas, "spine/");
  for (auto& page : atlas->pages()) page.texture = std::make_shared<eng::Texture>(256, 128);
  return atlas;
}

inline std::shared_ptr<const eng::SkeletonData> basicData() {
  return eng::SkeletonData::parse(kSkeleton, texturedAtlas(), 1.0f);
}

/// Collects "skeleton" log lines while alive.
class LogCatcher {
 public:
  LogCatcher() {
    eng::setLogToStderr(false);
    eng::setLogSink([this](std::string_view tag, std::string_view message) {
      if (tag == "skeleton") lines.emplace_back(message);
    });
  }
  ~LogCatcher() {
    eng::setLogSink(nullptr);
    eng::setLogToStderr(true);
  }
  LogCatcher(const LogCatcher&) = delete;
  LogCatcher& operator=(const LogCatcher&) = delete;
  std::vector<std::string> lines;
};

}  // namespace skeltest
