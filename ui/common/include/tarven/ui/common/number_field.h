// What the leave check does to a numeric field, shared by every window that has one.
#pragma once

class QWidget;

namespace tarven {

class DesktopServices;

// The field's text normalised as NormalisedNumberText does (a point after a digit becomes a
// comma, a blank text "0"); true when it is then a number. The field is a
// text box or a list box, whose item of the normalised text is then selected.
bool NormaliseNumberField(QWidget* field);

// The answer to a numeric field that holds no number: «Введите число».
void ShowNotANumber(DesktopServices& services);

} // namespace tarven
