// The host interface of libvorlan.so: the eight functions the suite's host looks up
// by name. Used by the module, the host program `vorlan`, the stand-ins and the tests.
// Texts are zero-terminated UTF-8. A returned text belongs to the module and stays
// valid until the next call of the same function; the caller never frees it.
#pragma once
#include <cstdint>

#ifndef VORLAN_EXPORT
#define VORLAN_EXPORT __attribute__((visibility("default")))
#endif

extern "C" {

// ---- Fixed texts ---------------------------------------------------------------
VORLAN_EXPORT const char* 系统接口_取版本信息();  // the twelve-line version banner
VORLAN_EXPORT const char* 系统接口_取接口信息();  // the document kinds of the suite
VORLAN_EXPORT const char* 系统接口_取版本需求();  // the module's requirement list
VORLAN_EXPORT const char* 系统接口_数据库需求();  // the open-file filters
VORLAN_EXPORT const char* 系统接口_检测数据库();  // the database check

// ---- Calls ---------------------------------------------------------------------------
// Runs the export named by operation with (a, b, c, d); the copy of a fixed text, or
// nullptr for the editor calls and for any other name. e and f are not used.
VORLAN_EXPORT const char* 外部接口_统一调用接口(intptr_t a, intptr_t b, const char* c, const char* d,
                                                 const char* operation, intptr_t e, intptr_t f);
// Opens the layout editor on the host's production database connection (non-zero)
// with the host's parameter text (fields joined by "|"); returns when the main window
// has closed. b and c are not used; the result carries no information.
VORLAN_EXPORT int 外部接口_短消息(intptr_t dbHandle, intptr_t b, const char* c, const char* parameters);
// The list generation of the suite's plug-ins: keeps pluginText for the sibling
// plug-in calls and generates nothing. b and d are not used.
VORLAN_EXPORT int 外部接口_生成列表(intptr_t dbHandle, intptr_t b, const char* pluginText, const char* d);

}  // extern "C"

// The same functions as pointer types, for a host that looks them up with dlsym.
using VorlanTextExport = const char* (*)();
using VorlanUnifiedCall = const char* (*)(intptr_t, intptr_t, const char*, const char*, const char*, intptr_t,
                                          intptr_t);
using VorlanEditorCall = int (*)(intptr_t, intptr_t, const char*, const char*);
