// The stored guardrail template of the guardrail tests.
#pragma once
#include <string>

// Section 40 × 30, unfolded width 100, thickness 2, red, height 1100, the rail rows
// given, round tube.
inline std::string guardrailTemplate(const char* rows) {
  return std::string("40/30/1000/1000/100/2/0/0/0/0/255/0/0/5000/20/10/2/1/0.5/0.5/10/20/含税/1100/") + rows +
         "/圆管/2";
}
