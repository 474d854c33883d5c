/// @file local_storage.h The page's local storage as the medium of the progress store.
#pragma once

#include <memory>

#include "web/profile_store.h"

namespace eng::web {

std::unique_ptr<ProfileMedium> localStorageMedium();

}  // namespace eng::web
