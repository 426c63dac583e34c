// Object rows written by more than one subsystem.
#pragma once
#include <string_view>

// Adds one plain rectangle row ("矩形" / "长方体") of the given kind, sizes (mm),
// position (mm) and angles (degrees), grey (物体颜色 1111, R G B 0.5), solid line,
// outline without fill, with 公用 = common. The last argument is not used.
void Objects_AddRectangle(std::string_view name, float length, float width, double x, double y, double z,
                          double angleX, double angleY, double angleZ, float common, int unused = 0);
