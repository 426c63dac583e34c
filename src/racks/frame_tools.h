// The frame tools of the page 货架: 按钮_插入主架 and 按钮_插入副架 load the rack data,
// check the rack inputs and arm the board tool 主架 or 副架, whose release the tool
// executor turns into one frame row of the sizes stored here.
#pragma once
#include <string>

// ---- The checks -------------------------------------------------------------------------------
// The main frame checks the four-scheme arming table (sizes above 1e-7, a rack name,
// a rack number); the sub frame lets sizes of 0 pass (only below -1e-7 is refused)
// and does not ask for the rack name. A text that is no number fails its size check.
// The first failing check's message, or the empty text.
std::string Rack_CheckFrameInputs(bool mainFrame);

// ---- Arming -------------------------------------------------------------------------------------
// EditorCurrentTool := "主架" when mainFlag is 1, else "副架", with the frame cursor;
// the three sizes (mm) into EditorRackLength, EditorRackWidth, EditorUprightWidth.
void Rack_ArmFrameTool(float length, float depth, float uprightWidth, int mainFlag);

// ---- Buttons ----------------------------------------------------------------------------------
// Rack_LoadRackData, the checks (a refusal shows its message and arms nothing), the
// tool armed with 货架长度, 货架宽 and 立柱宽, then Rack_RefreshRackList.
void Rack_InsertMainFrame();  // 按钮_插入主架
void Rack_InsertSubFrame();   // 按钮_插入副架
