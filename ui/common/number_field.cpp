// The normalisation of a numeric field and the answer to a text that is not a number.
#include "tarven/ui/common/number_field.h"

#include "tarven/calc/failure.h"
#include "tarven/calc/number_text.h"
#include "tarven/ui/common/control_text.h"
#include "tarven/ui/common/desktop_services.h"

namespace tarven {

bool NormaliseNumberField(QWidget* field) {
    SetControlText(field, ToQString(NormalisedNumberText(ToText(ControlText(field)))));
    return IsNumberText(ToText(ControlText(field)), DecimalComma);
}

void ShowNotANumber(DesktopServices& services) {
    services.showMessage(ToQString(FailureText(CalculationFailure::NotANumber)),
                         QStringLiteral("Ошибка!"), DesktopServices::Icon::Critical,
                         DesktopServices::Buttons::Ok);
}

} // namespace tarven
