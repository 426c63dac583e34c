/*
 * Compiles a model list that steps the object table through its rows but issues no drawing of its
 * own, and hands the board both list builders through BoardScene3D.
 */
#include "board/board.h"
#include "board/projection.h"
#include "document/object_table.h"
#include "port/gl/gl.h"
#include "scene3d/scene3d.h"

void Scene3D_BuildModelList() {
  if (!Board_MakeCurrent()) return;
  glNewList(kBoardModelList, GL_COMPILE);
  ObjectTable_Open();
  const std::size_t n = ObjectTable_RowCount();
  for (std::size_t i = 0; i < n; ++i) ObjectTable_Next();
  glEndList();
}

void Scene3D_RegisterWithBoard() {
  BoardScene3D.buildObjectLists = Scene3D_BuildObjectLists;
  BoardScene3D.buildModelList = Scene3D_BuildModelList;
}
