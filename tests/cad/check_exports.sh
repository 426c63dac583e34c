#!/usr/bin/env bash
# libvorlan.so exports the 41 CAD functions and the host's two CAD application calls
# by name, and no C++ symbol.
set -euo pipefail
exec bash "$(dirname "$0")/../support/check_exports.sh" "$1" 43 \
  Application_连接程序 Application_是否已运行 Application_显示程序 CAD_Utility_取活动文档实用工具 \
  CAD_Utility_生成变体型三组坐标数组 Document_取文档图层 Document_取文档图层名称 Document_取文档图层数 \
  Documents_获取当前文档集合 Documents_取图形文档 Documents_新建文件 ModelSpace_绘多段线 ModelSpace_绘直线 \
  ModelSpace_获取模型空间 到变体坐标 对象_取成员 对象_取成员数 对象_取成员数2 对象_置真彩色 发送命令到文档 \
  加载线型 连接CAD 模型_插入块 模型_插入块2 模型_插入块3 模型_创建角度标注 模型_创建转角标注 模型_写单行文字 \
  模型_写多行文字 取标注样式 取图层 取文档文字样式 新建标注样式 新建图层 新建文字样式 选择集_创建选择集 \
  选择集_删除选择集 置当前图层 置当前文字样式 置系统变量 置系统变量字符 \
  CadHost_StartApplication CadHost_CloseApplication
