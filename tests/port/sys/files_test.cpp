// Files replaced through a temporary file beside them, what an ended write leaves
// and who removes it, and files read in parts.
#include <gtest/gtest.h>

#include <filesystem>

#include "port/sys/sys.h"
#include "support/support.h"

namespace {

namespace fs = std::filesystem;

// Each instance gets a folder of its own, since the counter goes up before it is used: the first
// is files_1, the next files_2. The destructor removes the folder with whatever a test left in it.
struct Folder {
  std::string path = Sys_TempFolder() + "/files_" + std::to_string(++made);
  Folder() { fs::create_directories(path); }
  ~Folder() { fs::remove_all(path); }
  std::string file(const std::string& name) const { return path + "/" + name; }
  // Sorted, because a directory iterator gives its entries in no fixed order and the tests compare
  // whole lists.
  std::vector<std::string> names() const {
    std::vector<std::string> all;
    for (const auto& e : fs::directory_iterator(path)) all.push_back(e.path().filename().string());
    std::sort(all.begin(), all.end());
    return all;
  }
  static inline int made = 0;
};

}  // namespace

TEST(SysFiles, AReplaceWritesBesideTheTargetAndRenamesAtTheEnd) {
  Folder folder;
  const std::string target = folder.file("布局.vrl");
  Test_WriteFile(target, "old");
  SysFileReplace file;
  ASSERT_TRUE(Sys_BeginReplace(file, target));
  // The temporary file must share the target's folder: a rename replaces a file in one step only
  // within one file system.
  EXPECT_EQ(fs::path(file.temp).parent_path(), fs::path(folder.path));
  EXPECT_TRUE(fs::path(file.temp).filename().string().starts_with(std::string("布局.vrl") + kSysTempMark));
  ASSERT_TRUE(Sys_WritePart(file, "ne"));
  ASSERT_TRUE(Sys_WritePart(file, "w"));
  EXPECT_EQ(Test_ReadFile(target), "old");  // untouched until the end
  ASSERT_TRUE(Sys_FinishReplace(file));
  EXPECT_EQ(Test_ReadFile(target), "new");
  EXPECT_EQ(folder.names(), std::vector<std::string>{"布局.vrl"});
}

TEST(SysFiles, AnUnfinishedReplaceLeavesTheTargetAndNoTemporaryFile) {
  Folder folder;
  const std::string target = folder.file("a.vrl");
  Test_WriteFile(target, "old");
  {
    // The inner block ends the life of the unfinished replace. Nothing else is called before the
    // checks below, so the clean-up has to come from its destruction.
    SysFileReplace file;
    ASSERT_TRUE(Sys_BeginReplace(file, target));
    ASSERT_TRUE(Sys_WritePart(file, "half"));
  }
  EXPECT_EQ(Test_ReadFile(target), "old");
  EXPECT_EQ(folder.names(), std::vector<std::string>{"a.vrl"});
  // A begin that failed leaves an object on which the later calls return false too, so a caller
  // may check just the last one.
  SysFileReplace missing;
  EXPECT_FALSE(Sys_BeginReplace(missing, folder.file("no folder/a.vrl")));
  EXPECT_FALSE(Sys_WritePart(missing, "x"));
  EXPECT_FALSE(Sys_FinishReplace(missing));
}

TEST(SysFiles, LeftoversOfAPathAreRemovedAndNoOtherFile) {
  Folder folder;
  const std::string target = folder.file("a.vrl");
  const std::string mark = kSysTempMark;
  struct Case {
    std::string name;
    bool removed;
  };
  // A leftover is the full file name, the mark and exactly six letters or digits. Five, seven or a
  // "-" among them do not fit, nor does a longer name before the mark.
  const Case cases[] = {
      {"a.vrl" + mark + "Ab12Cd", true},   // a write of a.vrl that ended midway
      {"a.vrl" + mark + "zzzzzz", true},
      {"a.vrl", false},                    // the document itself
      {"a.vrldb", false},                  // its working database
      {"a.vrldb" + mark + "Ab12Cd", false},  // a leftover of another path
      {"b.vrl" + mark + "Ab12Cd", false},
      {"a.vrl" + mark + "Ab12C", false},     // not what a write makes
      {"a.vrl" + mark + "Ab12Cde", false},
      {"a.vrl" + mark + "Ab-2Cd", false},
      {"a.vrl.tmpAb12Cd", false},
      {"x" + std::string("a.vrl") + mark + "Ab12Cd", false},
  };
  for (const Case& c : cases) Test_WriteFile(folder.file(c.name), "x");
  // "folder" has six letters, so this name fits the pattern as well; it must stay because it is a
  // directory.
  fs::create_directories(folder.file("a.vrl" + mark + "folder"));
  EXPECT_EQ(Sys_RemoveLeftovers(target), 2);
  for (const Case& c : cases) EXPECT_EQ(Sys_FileExists(folder.file(c.name)), !c.removed) << c.name;
  EXPECT_TRUE(fs::is_directory(folder.file("a.vrl" + mark + "folder")));
  EXPECT_EQ(Sys_RemoveLeftovers(folder.file("in no folder/a.vrl")), 0);
}

TEST(SysFiles, AFileIsReadInPartsOfTheSizeAsked) {
  Folder folder;
  struct Case {
    std::size_t size, part;
    std::vector<std::size_t> parts;
  };
  // An empty file gives no part at all, and 8 bytes in fours give two parts with no empty one
  // after them. 70000 bytes leave 4464 after the first 65536.
  const Case cases[] = {{0, 4, {}}, {3, 4, {3}}, {8, 4, {4, 4}}, {9, 4, {4, 4, 1}}, {70000, 65536, {65536, 4464}}};
  for (const Case& c : cases) {
    std::string contents(c.size, '\0');
    // Multiplying by 7 runs through all 256 byte values in the largest file, zero bytes and line
    // ends included, so a read that treats the contents as text would show.
    for (std::size_t i = 0; i < c.size; ++i) contents[i] = static_cast<char>(i * 7);
    const std::string file = folder.file("f" + std::to_string(c.size));
    Test_WriteFile(file, contents);
    std::vector<std::size_t> sizes;
    std::string joined;
    ASSERT_TRUE(Sys_ReadFileParts(file, c.part, [&](std::string_view p) { return sizes.push_back(p.size()), joined += p, true; }));
    EXPECT_EQ(sizes, c.parts) << c.size;
    EXPECT_EQ(joined, contents) << c.size;
  }
  EXPECT_FALSE(Sys_ReadFileParts(folder.file("missing"), 4, [](std::string_view) { return true; }));
  Test_WriteFile(folder.file("g"), "123456789");
  int calls = 0;
  // Nine bytes in fours would take three calls; a false from the first stops the read and becomes
  // its result.
  EXPECT_FALSE(Sys_ReadFileParts(folder.file("g"), 4, [&](std::string_view) { return ++calls, false; }));
  EXPECT_EQ(calls, 1);  // a refused part ends the read
}
