/*
 * Writes each log text to stderr and adds the newline.
 */
#include "platform/stand_ins.h"

#include <cstdio>

namespace tavik {

void StderrLog::line(const std::string& text) { std::fprintf(stderr, "%s\n", text.c_str()); }

}  // namespace tavik
