// The page 扣板设置 (page 4 of the tool panel): the floor plate model of slabs in
// its settings cells, written into selected slab rows, read back from a slab row or
// the template, the board tool 楼板 and the steel-deck block in the CAD drawing. The
// computations are those of floor_plate_model.h. None of these begins an undo step.
#pragma once
#include "panel/floor_plate_model.h"

class QWidget;

// ---- The page ----------------------------------------------------------------------------------
void FloorPlate_BuildPage(QWidget* page);
FloorPlatePage FloorPlate_ReadPageControls();
void FloorPlate_ShowPageValues(const FloorPlatePage& page);
// The four overlay pictures of the flat style on the profile picture 图片框1.
void FloorPlate_ShowOverlays(bool shown);

// ---- Handlers ------------------------------------------------------------------------------------
void FloorPlate_ComputeWeightPerArea();   // double click of 编辑框_平米重
void FloorPlate_ComputeCoatingPerArea();  // double click of 编辑框_楼板单位受粉
void FloorPlate_ShowHardwareHint();       // double click of 编辑框_扣板五金
void FloorPlate_SelectFlatStyle();        // 单选框_平板样式: the overlays shown, (18, 51) "假"
void FloorPlate_SelectFoldedStyle();      // 单选框_扣板样式: the overlays hidden, (18, 51) "真"
// Checks the boxes and writes (7, 51), (8, 51), (6, 51), (19, 51) and (20, 51); false
// (its message shown, no cell changed) when a check fails.
bool FloorPlate_StoreParams();
void FloorPlate_SaveToModel();           // 按钮_保存到模型
void FloorPlate_SaveToTemplate();        // 按钮_保存到样板
void Component_LoadFloorPlateTemplate();  // 按钮_从样板读, and the turn to the page
void FloorPlate_LoadFromModel();         // 按钮_从模型读
void FloorPlate_ArmTool();               // after FloorPlate_StoreParams on 按钮_插入楼板
void FloorPlate_InsertCadBlock();        // 按钮_插入楼板CAD
