#!/usr/bin/env bash
# libvorlan.so exports the eight functions of the host interface by name and no
# C++ symbol.
set -euo pipefail
exec bash "$(dirname "$0")/../support/check_exports.sh" "$1" 8 \
  系统接口_取版本信息 系统接口_取接口信息 系统接口_取版本需求 系统接口_数据库需求 \
  系统接口_检测数据库 外部接口_统一调用接口 外部接口_短消息 外部接口_生成列表
