#include "model/registry.h"

#include <algorithm>

namespace tavik {

Registry::Registry() : contacts_(static_cast<size_t>(kind_count) * kind_count, nullptr) {}

void Registry::on_contact(Kind self, Kind other, ContactHandler h) {
  contacts_[static_cast<size_t>(self) * kind_count + static_cast<size_t>(other)] = h;
  auto key = std::minmax(self, other);
  std::pair<Kind, Kind> p{key.first, key.second};
  if (std::find(pairs_.begin(), pairs_.end(), p) == pairs_.end()) pairs_.push_back(p);
}

void register_all(Registry& r) {
  register_screen_images(r);
  register_runner_kinds(r);
  register_world_kinds(r);
  register_director_kinds(r);
  register_frontend_kinds(r);
  register_online_kinds(r);
}

}  // namespace tavik
