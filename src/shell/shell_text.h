// Module-owned texts of the shell. Module globals that must survive until the
// library's unload routine (and be readable from a fault handler) are plain
// malloc'd C texts: nothing in them runs a destructor behind the unload routine's back.
#pragma once
#include <string_view>

// Replaces the text held in slot by a copy of text (the old one is freed).
void Shell_StoreText(char*& slot, std::string_view text);
// Frees the text held in slot; slot is then nullptr ("no text").
void Shell_FreeText(char*& slot);
// The text of a slot, the empty text for nullptr.
inline std::string_view Shell_TextOf(const char* slot) { return slot ? std::string_view(slot) : std::string_view(); }
