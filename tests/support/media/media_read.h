// Reading back what the exports write with readers that are not ours (giflib's
// decoder, the poppler tools), and small image helpers of the tests.
#pragma once
#include <QImage>
#include <QString>
#include <QStringList>

#include <string>
#include <vector>

// ---- GIF files, decoded by giflib ----------------------------------------------------------
struct GifReadBack {
  int width = 0, height = 0, images = 0;  // logical screen in pixels, number of frames
  std::vector<int> delays;                // per frame, in 1/100 s
  std::vector<QImage> frames;             // each through its own palette
  std::vector<std::string> comments;
  int loopCount = -1;  // from the NETSCAPE2.0 block (0: for ever); -1: no such block
};
// Every frame with every extension block; a failure to open or decode, or a frame
// without its own palette, fails the test.
GifReadBack Test_ReadGif(const std::string& path);

// ---- Pictures and pixels -------------------------------------------------------------------------
QImage Test_FilledImage(int width, int height, QColor colour);
// True when every channel of a and b differs by at most tolerance (0..255).
bool Test_NearColour(QRgb a, QRgb b, int tolerance);

// ---- Tools ----------------------------------------------------------------------------------
// Runs program with arguments (60 s at the most); its standard output. A tool that
// does not finish or exits with a code other than 0 fails the test.
std::string Test_RunTool(const QString& program, const QStringList& arguments);
