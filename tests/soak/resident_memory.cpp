/*
 * Turns the second statm field, a count of resident pages, into bytes using the system's page
 * size.
 */
#include "resident_memory.h"

#include <unistd.h>

#include <fstream>

namespace soak {

std::int64_t ResidentBytes() {
  std::ifstream statm("/proc/self/statm");
  std::int64_t total_pages = 0;
  std::int64_t resident_pages = 0;
  statm >> total_pages >> resident_pages;
  return resident_pages * sysconf(_SC_PAGESIZE);
}

}  // namespace soak
