/*
 * Fills one registry by calling the five subsystems' kind registrations in a fixed order, runner
 * first and online last.
 */
#include "app/assembly.h"

#include "director/director.h"
#include "frontend/register.h"
#include "online/register.h"
#include "runner/register.h"
#include "world/register.h"

namespace tavik {

void register_all(Registry& r) {
  register_runner_kinds(r);
  register_world_kinds(r);
  register_director_kinds(r);
  register_frontend_kinds(r);
  register_online_kinds(r);
}

}  // namespace tavik
