// «Характеристики сечения»: the size picked in the main window, drawn to scale, with its
// dimensions, unit mass, surface per metre and per tonne, and the properties its standard
// prints. It follows every pick while it is open; «Копировать» puts its table on the
// clipboard as tab-separated text.
#pragma once

#include "tarven/ui/section/section_facts.h"

#include <QWidget>

class QLabel;
class QPushButton;
class QTableWidget;

namespace tarven {

class DesktopServices;
class SectionDrawing;

class SectionWindow final : public QWidget {
public:
    SectionWindow(DesktopServices& services, QWidget* parent);

    // Shows the size; nothing picked leaves the window empty but for its note.
    void follow(const SectionFacts& facts);

private:
    void addRow(const QString& name, const QString& value, const QString& unit,
                const QString& note = {});
    void copyTable();

    DesktopServices& services_;
    QLabel* designation_;
    SectionDrawing* drawing_;
    QTableWidget* table_;
    QLabel* note_;
    QPushButton* copyButton_;
};

} // namespace tarven
