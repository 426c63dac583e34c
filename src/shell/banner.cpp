#include "common/text.h"
#include "shell/host_interface.h"
#include "shell/maker_lines.h"

namespace {

// Lines 1 to 5 and 12 of the banner; sibling modules read the version right of "："
// on line 3, so the order is part of the interface.
const char* const kBannerHead[] = {
    "模块编号：098", "模块名称：Vorlan", "模块版本：1.0", "发布日期：2012-10-31", "作者姓名：Brennick",
};
const char* const kBannerTail = "其它信息：祝您一帆风顺，心想事成！";

}  // namespace

std::string Host_VersionBanner() {
  std::string banner;
  for (const char* line : kBannerHead) banner += std::string(line) + "\r\n";
  for (std::string line : Text_Split(kMakerLines, "\n")) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty()) banner += line + "\r\n";
  }
  banner += std::string(kBannerTail) + "\r\n";
  return banner + "\r\n\r\n";
}
