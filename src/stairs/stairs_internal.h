// Shared inside src/stairs: the window's fields at the moment of use.
#pragma once
#include <string>
#include <string_view>

// The text of a field of DocStairsWindow, and its number in single precision ("" reads 0).
std::string Stairs_Text(std::string_view control);
float Stairs_Number(std::string_view control);
// A single-precision number as the decimal it shows (13.09f is 13.09), and a field's.
double Stairs_Shown(float value);
double Stairs_SingleValue(std::string_view control);
// A check box ticked or a radio button selected.
bool Stairs_IsChosen(std::string_view control);
// Writes a field; the window raises the field's change at once.
void Stairs_SetText(std::string_view control, std::string_view text);
