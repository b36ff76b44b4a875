#pragma once
#include <string>
#include <vector>

#include "tools/level/level_table.h"

namespace tavik::level {

enum class CheckStatus { pass, fail, soft, skipped };

// One count or rule of the level table, actual against expected.
struct CheckItem {
  int chunk = 0;     // 0: the whole table
  std::string copy;  // "first", "random" or "both"
  std::string name;
  std::string expected;
  std::string actual;
  CheckStatus status = CheckStatus::pass;
};

struct CheckReport {
  std::vector<CheckItem> items;
  bool ok() const;
  std::vector<const CheckItem*> failures() const;
  // One line per item, per chunk then the totals; `all` includes the passing items.
  std::string text(bool all = true) const;
};

// Checks both copies against every count and rule the level is known by. Chunks whose
// file is not yet authored are reported as "not authored"; the totals are checked only
// when all ten are.
CheckReport check_level(const LevelTable& t);

}  // namespace tavik::level
