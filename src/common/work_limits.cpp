/*
 * Compares a command's estimated work with its limit and words the refusal naming the input
 * responsible.
 */
#include "common/work_limits.h"

#include <cmath>

bool Work_WithinLimit(double estimate, double limit) {
  return std::isfinite(estimate) && estimate >= 0 && estimate <= limit;
}

std::string Work_TooMuchMessage(std::string_view caption) {
  return std::string(caption) + "：数值使本次生成的数量过大，请检查输入（长度单位为毫米）！";
}
