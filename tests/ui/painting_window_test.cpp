// «Окраска» in the list window: the paint of the list or of its selected rows,
// worked out as typed, its values kept; and the surface in the list's totals.
#include "tarven/ui/bill_window/painting_dialog.h"
#include "tests/ui/bill_window_test.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QTreeWidget>

namespace tarven::test {
namespace {

// An angle of 0,247 m²/m, 6 m × 10 (14,82 m²), a sheet of 10 × 1500 × 3000
// mm (faces and edges 9,09 m²) and a channel without surface data.
std::vector<BillItem> SurfacedItems() {
    return {SectionItem(u"Уголок", u"63x5", u"4,81", u"6", u"10", u"С255", u"", u"0,247"),
            FlatSheetItem(u"10", u"1500", u"3000", u"1"),
            SectionItem(u"Швеллер", u"10П", u"8,59", u"0,5", u"3")};
}

class PaintingWindow : public BillWindowTest {
public:
    PaintingDialog* open() {
        openWith(SurfacedItems());
        triggerInList("actPaint");
        auto* dialog = list().findChild<PaintingDialog*>(QStringLiteral("PaintingDialog"));
        EXPECT_TRUE(dialog && dialog->isVisible());
        return dialog;
    }
    template <class T> T* in(PaintingDialog* dialog, const char* name) {
        auto* child = dialog->findChild<T*>(QLatin1StringView(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
    void type(PaintingDialog* dialog, const char* name, const QString& text) {
        QLineEdit* field = in<QLineEdit>(dialog, name);
        field->selectAll();
        TypeText(field, text);
    }
    QString result(PaintingDialog* dialog) { return in<QLabel>(dialog, "PaintResult")->text(); }
};

TEST_F(PaintingWindow, WorksOutThePaintOfTheListAndOfTheSelectedRows) {
    PaintingDialog* dialog = open();
    ASSERT_NE(dialog, nullptr);
    in<QSpinBox>(dialog, "PaintCoats")->setValue(2);
    type(dialog, "PaintFilm", "60");
    type(dialog, "PaintSolids", "50");
    type(dialog, "PaintLosses", "20");
    type(dialog, "PaintDensity", "1.4");
    // 23,91 m² × 2 × 60 µm × 1,2 / (10 × 50 %) = 6,88608 l; × 1,4 kg/l = 9,640512 kg.
    EXPECT_EQ(result(dialog),
              "Площадь поверхности: 23,91 м²\n"
              "Слоёв: 2, сухая плёнка слоя 60 мкм, сухой остаток 50 %, потери 20 %, плотность "
              "1,4 кг/л\n"
              "Теоретический расход = 10 × сухой остаток / плёнка = 10 × 50 / 60 = 8,33 м²/л\n"
              "Краска = площадь × слои / расход × (1 + потери / 100) = 23,91 × 2 / 8,33 × "
              "(1 + 20 / 100) = 6,89 л\n"
              "Масса краски = 6,89 × 1,4 = 9,64 кг\n"
              "Без площади поверхности строк: 1, они не учтены.");

    // The angle alone: 14,82 × 14 400 / 50 000 = 4,26816 l.
    selectRows({0});
    in<QRadioButton>(dialog, "PaintSelectedRows")->click();
    EXPECT_TRUE(result(dialog).contains("Площадь поверхности: 14,82 м²"));
    EXPECT_TRUE(result(dialog).contains("= 4,27 л"));
    EXPECT_FALSE(result(dialog).contains("не учтены"));
    selectRows({2});
    EXPECT_EQ(result(dialog), "У выделенных строк нет площади поверхности.");

    in<QRadioButton>(dialog, "PaintWholeList")->click();
    type(dialog, "PaintSolids", "120");
    EXPECT_EQ(result(dialog), "Сухой остаток — число больше нуля и не больше 100 %.");

    // Kept as typed, for the next time the window opens.
    EXPECT_EQ(SavedPaintSystem(), (PaintSystem{u"2", u"60", u"120", u"20", u"1.4"}));
}

// The list's totals carry each group's surface and m²/t; a group without a
// surface shows nothing there, never 0.
TEST_F(PaintingWindow, TheTotalsShowTheSurfaceAndItsSquareMetresPerTonne) {
    openWith(SurfacedItems());
    const auto* totals = list().findChild<QTreeWidget*>(QStringLiteral("BillTotals"));
    ASSERT_NE(totals, nullptr);
    EXPECT_EQ(totals->headerItem()->text(4), "Поверхность, м²");
    EXPECT_EQ(totals->headerItem()->text(5), "м²/т");
    const QTreeWidgetItem* products = totals->topLevelItem(0);
    ASSERT_EQ(products->childCount(), 3);
    // 14,82 m² over 288,6 kg; 9,09 m² over 353,25 kg.
    EXPECT_EQ(products->child(0)->text(4), "14,82");
    EXPECT_EQ(products->child(0)->text(5), "51,35");
    EXPECT_EQ(products->child(1)->text(4), "9,09");
    EXPECT_EQ(products->child(1)->text(5), "25,73");
    EXPECT_EQ(products->child(2)->text(4), "");
    EXPECT_EQ(products->child(2)->text(5), "");
    const QTreeWidgetItem* all = totals->topLevelItem(totals->topLevelItemCount() - 1);
    EXPECT_EQ(all->text(4), "23,91");
    EXPECT_EQ(all->text(5), "37,25"); // the channel's mass left out
    EXPECT_EQ(cell(0, BillColumn::Surface), "14,82");
    EXPECT_EQ(cell(2, BillColumn::Surface), "");
}

} // namespace
} // namespace tarven::test
