// plug_lightload: lights the scene in the GL context that is current during the call.
// plug_lightsetup: the light settings; after a change the scene is refreshed through
// the module's published callback.
#include <GL/gl.h>

#include "standin.h"

#ifdef STANDIN_LIGHT_LOAD
const char* Standin_Run(const char*, const char*, int) {
  if (!glGetString(GL_VERSION)) return "没有图形环境";  // no current context: nothing to light
  const GLfloat position[] = {1.0f, 1.0f, 2.0f, 0.0f};
  const GLfloat diffuse[] = {0.9f, 0.9f, 0.9f, 1.0f};
  const GLfloat ambient[] = {0.3f, 0.3f, 0.3f, 1.0f};
  glLightfv(GL_LIGHT0, GL_POSITION, position);
  glLightfv(GL_LIGHT0, GL_DIFFUSE, diffuse);
  glLightfv(GL_LIGHT0, GL_AMBIENT, ambient);
  glEnable(GL_LIGHT0);
  glEnable(GL_LIGHTING);
  glEnable(GL_COLOR_MATERIAL);
  return "灯光已加载";
}
#endif

#ifdef STANDIN_LIGHT_SETUP
const char* Standin_Run(const char*, const char* argument, int) {
  SettingsTableBlock* table = SettingsBlock_FromAddressText(argument);
  if (!table) return "没有设置表";
  if (PluginCallback refresh = SettingsBlock_Callback(table, kCallbackRowRefreshScene)) refresh();
  return "灯光已设置";
}
#endif

STANDIN_ENTRIES(外部接口_短消息)
