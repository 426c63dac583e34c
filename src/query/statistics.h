// The product statistics (按钮_统计 "统计"): the rows of 高级表格2 distributed over the
// product grids by the family words of their comments, with sizes, weights, areas,
// colours, drawings and remarks taken from fixed pieces of the comment, and the
// summary 高级表格_统计 with its totals.
//
// Pieces are named as the comment formats name them: "#n" the #-field n (counted
// from 0; "#last" the last one), "#n/k", "#n,k" and "#nvk" piece k (counted from 1)
// of #-field n split at "/", "," or "v", and ",k" piece k of the whole comment
// split at ",". Empty pieces are kept; a piece past the end reads as the empty text.
#pragma once
#include <string>
#include <string_view>

inline constexpr int kQueryStatisticsRows = 9;
inline constexpr const char* kQueryStatisticsDoneTip = "统计完毕";

// The colour name of a colour number (compared as text); empty for any other.
std::string ProductColourNames(std::string_view colourNumber);
// The piece of the comment named in the notation above.
std::string Query_CommentPiece(std::string_view comment, std::string_view piece);
// 按钮_统计: rebuilds the six grids from 高级表格2, empties 显示列表框, shows 统计结果.
void Query_OnStatisticsClick();
