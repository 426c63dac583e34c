// vorlan-mkrack: writes a rack document, as the sibling rack modules save one, from a
// readable table of its cells (row <TAB> column <TAB> text; "#" lines are comments).
//
//   vorlan-mkrack <cells.tsv> <document>
#include <cstdio>
#include <string>
#include <vector>

#include "common/text.h"
#include "port/sys/sys.h"
#include "racks/rack_data.h"

namespace {

bool build(const std::string& source, const std::string& target, std::string& error) {
  std::string text;
  if (!Sys_ReadFile(source, text)) return error = "cannot read " + source, false;
  std::vector<std::string> cells;
  for (const std::string& line : Text_Split(text, "\n")) {
    if (line.empty() || line[0] == '#') continue;
    const std::vector<std::string> f = Text_Split(line, "\t");
    int row = 0, column = 0;
    if (f.size() != 3 || !Num_ToInt(Text_ToDouble(f[0]), row) || !Num_ToInt(Text_ToDouble(f[1]), column) ||
        row < 0 || row > 1000 || column < 0 || column >= kRackColumns)
      return error = "bad cell line: " + line, false;
    const std::size_t at = static_cast<std::size_t>(row) * kRackColumns + static_cast<std::size_t>(column);
    if (cells.size() <= at) cells.resize((static_cast<std::size_t>(row) + 1) * kRackColumns);
    cells[at] = f[2];
  }
  error = Rack_WriteRackDocument(target, cells);
  return error.empty();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: vorlan-mkrack <cells.tsv> <document>\n");
    return 2;
  }
  std::string error;
  if (!build(argv[1], argv[2], error)) {
    std::fprintf(stderr, "vorlan-mkrack: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
