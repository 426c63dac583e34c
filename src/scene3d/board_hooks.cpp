// The board's 3D hooks: the scene object lists and the model list of its 3D views.
#include "board/board.h"
#include "scene3d/scene3d.h"

void Scene3D_RegisterWithBoard() {
  BoardScene3D.buildObjectLists = Scene3D_BuildObjectLists;
  BoardScene3D.buildModelList = Scene3D_BuildModelList;
}
