// A window of the program as the two-window test needs it: on the data folder
// it is given, it restores its working list, adds one item of the grade it is
// given, saves, tells the path of its list on its output, and holds the list
// until its input ends.
#include "tarven/ui/bill_window/bill_working_file.h"
#include "tarven/ui/common/control_text.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 3)
        return 2;
    tarven::WorkingFile working(argv[1]);
    auto restored = working.restore();
    auto* list = std::get_if<tarven::RestoredList>(&restored);
    if (!list)
        return 3;
    tarven::InputTexts inputs;
    inputs[tarven::Input::SizePicked] = u"63x6";
    inputs[tarven::Input::UnitMass] = u"5,72";
    inputs[tarven::Input::Length] = u"6";
    inputs[tarven::Input::Count] = u"1";
    list->bill.Append(std::get<tarven::BillItem>(tarven::BillItem::Make(
        tarven::Family::Section, u"Уголок", tarven::ToText(argv[2]), inputs, u"")));
    if (working.save(list->bill) || !working.finishSaving())
        return 4;
    std::printf("%s\n", working.path().toLocal8Bit().constData());
    std::fflush(stdout);
    char line[16];
    while (std::fgets(line, sizeof line, stdin)) {
    }
    return 0;
}
