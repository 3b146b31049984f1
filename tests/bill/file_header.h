// The first bytes of a bill's file as the program writes them.
#pragma once

#include <string_view>

namespace tarven {

inline constexpr std::string_view Bom = "\xEF\xBB\xBF";
// As the users' spreadsheets expect it, byte for byte: every field with a
// comma quoted, so that a spreadsheet splitting at commas keeps it whole.
inline constexpr std::string_view Header =
    "№;Элемент;Вид проката;\"Наименование профиля, ГОСТ\";Размер;Марка стали;\"Длина, м\";"
    "\"Ширина, мм\";\"Длина листа, мм\";\"Площадь, м²\";\"Масса 1 м (1 м²), кг\";"
    "\"Количество, шт\";\"Масса элемента, кг\";\"Общая масса, кг\";"
    "\"Площадь поверхности, м²\";\"Цена, руб.\";Цена за;\"Стоимость, руб.\"";

} // namespace tarven
