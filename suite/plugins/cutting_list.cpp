// The cutting-list plug-ins (plug_upright ... plug_arm, plug_arm2). Each reads the two
// switches (40,231) and (41,231) that the module sets before the lists run and notes
// the list it made by appending "<name>:<switch 40><switch 41>/" to cell (40,232).
// plug_arm asks for the second arm list through the module's published callback.
#include <string>

#include "standin.h"

const char* Standin_Run(const char*, const char* argument, int) {
  SettingsTableBlock* table = SettingsBlock_FromAddressText(argument);
  if (!table) return "没有设置表";
  std::string record = std::string(SettingsBlock_Read(table, 40, 232)) + STANDIN_NAME + ":" +
                       SettingsBlock_Read(table, 40, 231) + SettingsBlock_Read(table, 41, 231) + "/";
  SettingsBlock_Write(table, 40, 232, record.c_str());
#ifdef STANDIN_CALLS_ARM_LIST
  if (PluginCallback armList = SettingsBlock_Callback(table, kCallbackRowArmCuttingList)) armList();
#endif
  return "下料完成";
}

STANDIN_ENTRIES(外部接口_下料)
