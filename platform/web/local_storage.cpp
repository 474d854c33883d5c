/// @file local_storage.cpp
#include "web/local_storage.h"

#include <cstdlib>

#include "web/page.h"

namespace eng::web {
namespace {

class LocalStorage : public ProfileMedium {
 public:
  Read read(const std::string& key) override {
    // Starts as refused, so a call that leaves status untouched is not mistaken for an absent
    // profile, which would let a later flush overwrite it.
    int status = 2;
    char* text = tv_store_read(key.c_str(), &status);
    Read r;
    r.status = status == 0 ? Status::Found : status == 1 ? Status::Absent : Status::Refused;
    // The text is copied into r.text first, because the buffer belongs to this caller and is freed
    // here.
    if (text != nullptr) {
      r.text = text;
      std::free(text);
    }
    return r;
  }
  bool write(const std::string& key, const std::string& text) override {
    return tv_store_write(key.c_str(), text.c_str()) != 0;
  }
};

}  // namespace

std::unique_ptr<ProfileMedium> localStorageMedium() {
  return std::make_unique<LocalStorage>();
}

}  // namespace eng::web
