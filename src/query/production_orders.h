// 发送合并 of page 单一部件: the single-part grid 高级表格_单组件 sent as production
// orders into shengchandan on the host's connection, after a check of every row's
// 标志 against the orders already sent; and the process groups of erp_gyzb listed
// in the component page's 组合框_工艺组. Every value of a grid is bound, never pasted.
#pragma once
#include <string>

#include "port/proddb/proddb.h"

inline constexpr const char* kOrdersProgressBar = "进度条_写入";

// The click of 按钮_发送合并.
void ListExport_OnSendOrdersClick();
// The duplicate check and its question; sends unless the user declines or a query fails.
void ListExport_CheckDuplicateOrders();
// Writes every data row as one order, in one transaction; a grid of no data row is
// refused with a message, nothing written.
void ListExport_SendProductionOrders();
// 内容 of erp_zl's 生产单表头后 and 内容名称 of erp_dc's 生产单; "" after a failed read.
std::string ListExport_ReadOrderHeaderText();
std::string ListExport_ReadOrderTitleText();
// The distinct 组名称 of erp_gyzb into the combo box of that name, its first item
// selected; other tables or columns are refused.
void ListExport_LoadProcessGroups(const char* table, const char* column, const char* combo);
// The 组名称 of every row of a result into the combo box of that name (a row without
// the field gives an empty item), its first item selected.
void ListExport_ShowProcessGroups(const ProdDbResult& result, const char* combo);
// The part of a block name before its first "_", the whole name without one.
std::string ListExport_OrderCategory(const std::string& name);
