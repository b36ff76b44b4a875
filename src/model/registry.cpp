/*
 * Fills the kinds table and a flat contact table with one row per self kind; handlers are
 * directional, while the pair list is not.
 */
#include "model/registry.h"

#include <algorithm>

namespace tavik {

Registry::Registry() : contacts_(static_cast<size_t>(kind_count) * kind_count, nullptr) {}

void Registry::define(Kind k, KindDef d) {
  if (defined_.contains(k)) throw std::logic_error(std::string("kind '") + kind_name(k) + "' is defined twice");
  defined_.add(k);
  defs_[static_cast<size_t>(k)] = std::move(d);
}

void Registry::on_contact(const KindSet& self, const KindSet& other, ContactHandler h) {
  for (Kind a : self)
    for (Kind b : other) add_contact(a, b, h);
}

// Registering (5, 2) fills row 5, column 2 and lists the pair (2, 5); adding (2, 5) later fills
// its own slot without listing the pair twice.
void Registry::add_contact(Kind self, Kind other, ContactHandler h) {
  contacts_[static_cast<size_t>(self) * kind_count + static_cast<size_t>(other)] = h;
  auto key = std::minmax(self, other);
  std::pair<Kind, Kind> p{key.first, key.second};
  if (std::find(pairs_.begin(), pairs_.end(), p) == pairs_.end()) pairs_.push_back(p);
}

}  // namespace tavik
