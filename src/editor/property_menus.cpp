// The items of the menus 属性 and 控制 on the main window connected to their commands.
#include <QAction>

#include "document/main_window.h"
#include "editor/property_commands.h"

void Editor_BindPropertyMenus() {
  for (const PropertyMenuItem& item : kPropertyMenuItems)
    if (QAction* action = Doc_MenuAction(item.caption)) QObject::connect(action, &QAction::triggered, item.run);
}
