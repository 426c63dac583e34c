/*
 * Replaces and frees malloc'd C texts in slots that hold either nullptr or an earlier copy.
 */
#include "shell/shell_text.h"

#include <cstdlib>
#include <cstring>

void Shell_StoreText(char*& slot, std::string_view text) {
  char* copy = static_cast<char*>(std::malloc(text.size() + 1));
  if (!copy) std::abort();
  std::memcpy(copy, text.data(), text.size());
  copy[text.size()] = '\0';
  // The old text is freed only after the copy is made, so text may view the slot's own contents.
  std::free(slot);
  slot = copy;
}

void Shell_FreeText(char*& slot) {
  std::free(slot);
  slot = nullptr;
}
