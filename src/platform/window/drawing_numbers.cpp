// The drawing numbers of the part pages: a double click on a page's 图号 box, or a click
// on the caption 图号: of the page 底板 (标签337), asks for the number.
#include "platform/window/platform_window.h"
#include "port/ui/ui.h"

void Platform_EditDrawingNumber(std::string_view box) {
  const UiInputResult answer = Ui_InputBox("请输入图号:", "请输入", Platform_Text(box));
  // OK with an empty entry clears the number; Cancel keeps it.
  if (answer.confirmed) Platform_SetText(box, answer.text);
}

bool Platform_IsDrawingNumberBox(std::string_view control) {
  for (const PlatformPartPage& page : Platform_PartPages())
    if (control == std::string("编辑框_") + page.prefix + "图号") return true;
  return false;
}
