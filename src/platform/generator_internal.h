// The beam inputs that the column, main-beam and secondary-beam layouts share, read
// from the window once per node.
#pragma once
#include <string>

struct PlatformBeamInputs {
  double ch = 0, cw = 0, tw = 0, mw = 0;  // 立柱截面高, 立柱截面宽, 顶板截面宽, 主梁截面宽
  double ml = 0, el = 0;                  // 主梁长, 边梁长度
  int sec = 0;                            // 组合框_主梁截面: 0 H型钢, 1 抱焊梁, 2 矩形, 3 C型
  bool topJoint = true;                   // 选择列表框_立柱连接 index 0 (顶接), else 侧接
  double sl = 0, esl = 0, sw = 0;         // 次梁长, 边次梁长度, 次梁截面宽
  float gap = 0;                          // 主次梁间隙
  long long n = 0;                        // 次梁数量, whole
  bool flush = false;                     // 单选框_次梁平接
  double wholeTw = 0, wholeCw = 0;
  bool oneSpanText = false;               // the text of 编辑框_次梁跨数 is exactly "1"
  float pMid = 0, pEdge = 0;              // the pitches, single precision
};
PlatformBeamInputs PlatformBeam_Read();

// The span class of index k among N lines: first, last or middle.
enum class PlatformSpan { First, Last, Middle };
PlatformSpan PlatformBeam_MainSpan(long long k, long long count);
