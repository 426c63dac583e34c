// Balloon tips: the short notices of the whole module ("保存成功", "插入完毕", ...),
// shown at the mouse pointer instead of a message box.
#pragma once
#include <string_view>

// Shows text as a balloon tip at the pointer's position of this moment and returns
// at once; the caller never waits for the balloon.
void Balloon_Show(std::string_view text);
