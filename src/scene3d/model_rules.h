// The kind rules of the model list that read section names, codes and parameter
// fields; each draws one row in its row frame and leaves the frame as it found it.
#pragma once
#include "port/gl/gl.h"
#include "scene3d/model_list.h"

// Runs draw with the frame moved by (x, y, z); the frame is restored after it.
template <typename Draw>
void Scene3D_Moved(double x, double y, double z, Draw draw) {
  glPushMatrix();
  glTranslated(x, y, z);
  draw();
  glPopMatrix();
}

// ---- Section members --------------------------------------------------------------------
void Scene3D_DrawFloorRail(const Scene3DModelRow& row);          // 地轨: the I section, standing
void Scene3D_DrawTopRail(const Scene3DModelRow& row);            // 天轨: by section name, centred
void Scene3D_DrawHangerBeam(const Scene3DModelRow& row);         // 吊梁: by section name, standing
void Scene3D_DrawHorizontalBrace(const Scene3DModelRow& row);    // 水平支撑: by section name, centred
void Scene3D_DrawHorizontalTie(const Scene3DModelRow& row);      // 水平斜拉 / 水平顶拉 drawings
void Scene3D_DrawBackBrace(const Scene3DModelRow& row);          // 背部斜拉, 背部横拉
void Scene3D_DrawCrossBeam(const Scene3DModelRow& row);          // 横梁: hanging, by section name
void Scene3D_DrawMainBeam(const Scene3DModelRow& row);           // 主梁: by section code
void Scene3D_DrawSecondaryBeam(const Scene3DModelRow& row);      // 次梁: by section code
void Scene3D_DrawColumnBrace(const Scene3DModelRow& row);        // 柱间支撑: tilted about its Y axis

// ---- Uprights, posts, ribs and base plates -------------------------------------------------
void Scene3D_DrawUpright(const Scene3DModelRow& row);         // 立柱, 护柱: by section code
void Scene3D_DrawGuardrailPost(const Scene3DModelRow& row);   // 护栏立柱: by section name
void Scene3D_DrawFootRibs(const Scene3DModelRow& row);        // 底筋: four ribs around a column
void Scene3D_DrawHeadRibs(const Scene3DModelRow& row);        // 顶筋: two or four ribs, upside down
void Scene3D_DrawAdjustingPlate(const Scene3DModelRow& row);  // 调节底板: plate and screw rods

// ---- Doors, rails and deck panels ---------------------------------------------------------
void Scene3D_DrawSlidingDoor(const Scene3DModelRow& row);  // 移门: bars and two rollers
void Scene3D_DrawTieBars(const Scene3DModelRow& row);      // 连接杆: the rail body
void Scene3D_DrawGuardrail(const Scene3DModelRow& row);    // 护栏: tube guardrail or the rail body
void Scene3D_DrawSteelDeck(const Scene3DModelRow& row);    // 钢扣板
void Scene3D_DrawCDeck(const Scene3DModelRow& row);        // C扣板
void Scene3D_DrawEdgeDeck(const Scene3DModelRow& row);     // 边扣板
void Scene3D_DrawMesh(const Scene3DModelRow& row);         // 封网

// ---- Corbels and goods --------------------------------------------------------------------
void Scene3D_DrawCorbelBeamRow(const Scene3DModelRow& row);  // 牛腿梁 and its goods
void Scene3D_DrawSingleCorbel(const Scene3DModelRow& row);    // 一体单牛腿
void Scene3D_DrawDoubleCorbel(const Scene3DModelRow& row);    // 一体双牛腿
