/*
 * Flood-fills the opaque pixels of a square image with an explicit stack, seeding from each
 * unvisited pixel in reading order.
 */
#include "components.h"

#include <algorithm>

namespace icotest {

std::vector<Pixels> OpaqueComponents(const RawImage& image, bool diagonal) {
  const int n = image.size;
  std::vector<bool> seen(static_cast<std::size_t>(n * n), false);
  auto at = [n](int x, int y) { return static_cast<std::size_t>(y * n + x); };
  std::vector<Pixels> components;
  for (int y = 0; y < n; ++y) {
    for (int x = 0; x < n; ++x) {
      if (image.Masked(x, y) || seen[at(x, y)])
        continue;
      Pixels component;
      Pixels open = {{x, y}};
      seen[at(x, y)] = true;
      while (!open.empty()) {
        auto [px, py] = open.back();
        open.pop_back();
        component.push_back({px, py});
        for (int dy = -1; dy <= 1; ++dy) {
          for (int dx = -1; dx <= 1; ++dx) {
            const int qx = px + dx, qy = py + dy;
            if ((dx == 0 && dy == 0) || (!diagonal && dx != 0 && dy != 0))
              continue;
            // The range checks come first because Masked and seen index their vectors unchecked.
            if (qx < 0 || qy < 0 || qx >= n || qy >= n || image.Masked(qx, qy) || seen[at(qx, qy)])
              continue;
            // Marked when pushed rather than when popped, so a pixel with several open neighbours
            // enters the stack once.
            seen[at(qx, qy)] = true;
            open.push_back({qx, qy});
          }
        }
      }
      // The pairs are swapped to compare y before x, giving the row order that Pixels promises.
      std::sort(component.begin(), component.end(),
                [](auto a, auto b) { return std::pair(a.second, a.first) < std::pair(b.second, b.first); });
      components.push_back(component);
    }
  }
  // Stable, so groups of equal size stay in the order the scan met them.
  std::stable_sort(components.begin(), components.end(),
                   [](const Pixels& a, const Pixels& b) { return a.size() > b.size(); });
  return components;
}

}  // namespace icotest
