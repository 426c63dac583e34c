// Object rows written by more than one subsystem.
#pragma once
#include <string_view>

// Adds one plain rectangle row ("矩形" / "长方体") of the given kind, sizes (mm),
// position (mm) and angles (degrees), grey (物体颜色 1111, R G B 0.5), solid line,
// outline without fill, with 公用 = common. The last argument is not used.
void Objects_AddRectangle(std::string_view name, float length, float width, double x, double y, double z,
                          double angleX, double angleY, double angleZ, float common, int unused = 0);

// ---- The link numbers of a generator run ----------------------------------------------------
// 物体编号 of the rows of one generator run: the platform and high-bay generators choose
// them before they write (CurrentObjectNumber in 1 to 1000, CurrentBeamObjectNumber in
// 1001 to 2000); the recount groups rows by them. They keep their values after the run.
extern int CurrentObjectNumber;
extern int CurrentBeamObjectNumber;

// The first number in first … last that no row of 物体库 carries in 物体编号, or 0 when
// all are taken. One query over the whole table (pending row writes are saved first);
// the record set stays where it was.
int Objects_FirstFreeNumber(int first, int last);
