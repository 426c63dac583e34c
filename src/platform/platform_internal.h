// Helpers shared by the files of the platform design model; not for other folders.
#pragma once
#include <string>
#include <string_view>

// A settings cell, or "" while no document has given the table (or it is too short).
std::string PlatformSettings_Cell(int row, int column);
// The number of "/"-separated fields of a record as it was written: the "/"s plus one,
// so that an empty last field still counts; 0 for the empty text.
std::size_t PlatformRecord_FieldCount(std::string_view record);

// Writes a result of a calculation when it is a finite number; an inf or NaN (a divisor
// of 0) leaves the control as it was.
void Platform_WriteFloat(std::string_view control, double value);
void Platform_WriteDouble(std::string_view control, double value);
