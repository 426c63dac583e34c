// A reference of a whole-platform layout as the tests' hand-computed tables give it:
// block name, point and rotation (radians, the literal quarter and half turns).
#pragma once
#include <ostream>
#include <string>

inline constexpr double kPi = 3.1415926535, kQuarter = 1.57079632675;

struct Ref {
  std::string name;
  double x, y, rotation;
  bool operator==(const Ref&) const = default;
};
inline std::ostream& operator<<(std::ostream& os, const Ref& r) {
  return os << r.name << " (" << r.x << ", " << r.y << ") " << r.rotation;
}
