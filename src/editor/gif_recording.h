// GIF recording of the board: F2 starts, every pan and turn step of the keyboard
// adds a frame stamped with the company text, F3 stops and saves; 录像设置 sets the
// frame interval in cell (9,42). The board and the title come from ExportHooks
// (editor/image_exports.h).
#pragma once
#include <string>

struct MediaGifStream;

// ---- Recording state (one per module) -----------------------------------------------------
extern bool ExportGifRecording;          // off at load
extern MediaGifStream* ExportGifStream;  // the frames so far while recording
inline constexpr const char* kExportGifComment = "Brennick";

// ---- Commands -------------------------------------------------------------------------------
void Export_StartGifRecording();   // F2: drops a running recording and starts anew
void Export_RecordGifFrame();      // after each pan or turn step; nothing unless recording
void Export_StopGifRecording();    // F3: asks for the file and saves; nothing unless recording
void Export_SetGifFrameInterval();  // 录像设置

// ---- Pieces -------------------------------------------------------------------------------------
// The delay of a frame in hundredths of a second: the whole part of (9,42) when it
// is above 1e-7, else 3.
int Export_GifFrameDelay();
// The company text of the window ini, unscrambled ("gsmc" stands for a missing one).
std::string Export_CompanyText();
