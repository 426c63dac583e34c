#!/usr/bin/env bash
# libvorlan.so exports the eight functions of the host interface by name and no
# C++ symbol.
set -euo pipefail
module="$1"
symbols="$(nm -D --defined-only "$module" | awk '{print $3}')"
status=0
for name in 系统接口_取版本信息 系统接口_取接口信息 系统接口_取版本需求 系统接口_数据库需求 \
            系统接口_检测数据库 外部接口_统一调用接口 外部接口_短消息 外部接口_生成列表; do
  if ! grep -qx "$name" <<<"$symbols"; then
    echo "missing export: $name"
    status=1
  fi
done
if grep -q '^_Z' <<<"$symbols"; then
  echo "C++ symbols exported:"
  grep '^_Z' <<<"$symbols" | head -20
  status=1
fi
exit $status
