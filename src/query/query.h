// Public header of src/query: the page CAD查询 of the tool panel. The drawing query
// reads the picked block references and their comments back from the CAD drawing,
// the statistics distribute the products over the product grids of the page.
#pragma once
#include "query/product_grids.h"  // the page, its grids as data, the grid set-up, 删除
#include "query/drawing_query.h"  // 查询: the picked blocks, both grids, the accessory counts
#include "query/statistics.h"     // 统计: the family layouts, the colour names, the summary
#include "query/block_import.h"   // CAD 导入: the coordinate rows as object rows
#include "query/production_orders.h"  // 发送合并: the production orders, the process groups
#include "query/list_export.h"   // 导出EXCEL: the workbook of a grid; 排  序 of 单一部件
