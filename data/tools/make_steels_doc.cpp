// Writes gost2.doc, the summary of steels for building structures.
//
//   tarven_make_steels_doc <steel grades table> <output file>
//
// The grades come from data/sources/steel_grades_27772.csv; the density and
// the mass formulae are those the data tree and the calculation use.
#include "csv_table.h"
#include "rtf_document.h"
#include "source_text.h"
#include "tool_main.h"

#include <string>

namespace tarven::data {
namespace {

// Stands for an empty source cell. The opening paragraph of the document explains this dash to the
// reader, so the two must change together.
constexpr std::u16string_view NotGiven = u"—";

// Every cell of the grade table passes through here, steel names and band limits included, so a
// change to CommaNumber affects those columns as well as the strengths.
std::u16string Field(const std::string& utf8) {
    std::u16string text = CommaNumber(utf8);
    return text.empty() ? std::u16string(NotGiven) : text;
}

std::u16string Band(const std::string& from, const std::string& to) {
    // This test must precede the next one: with both limits empty, the open-ended branch would
    // print "св. —" instead of a single dash.
    if (from.empty() && to.empty()) {
        return std::u16string(NotGiven);
    }
    // An empty upper limit means an open-ended band: 100 with nothing after it becomes "св. 100",
    // the form the opening paragraph explains.
    if (to.empty()) {
        return u"св. " + Field(from);
    }
    // The limits are joined by an en dash, which differs from the em dash of NotGiven.
    return Field(from) + u"–" + Field(to);
}

// Picks the rows of one edition and one product, in the order of the CSV file. Both are compared
// as exact strings, so an edition written "27772-88*" in the CSV would not match "27772-88". If
// nothing matches, the table consists of its header alone.
void GradeTable(RtfDocument& doc, const CsvTable& grades, std::string_view edition,
                std::string_view product) {
    // Columns are found by their header names, so their order in the CSV file does not matter, but
    // renaming one there means renaming it here.
    const std::size_t grade = grades.column("grade");
    const std::size_t kind = grades.column("product");
    const std::size_t from = grades.column("t_from_mm");
    const std::size_t to = grades.column("t_to_mm");
    const std::size_t yield = grades.column("yield_min_MPa");
    const std::size_t tensile = grades.column("tensile_min_MPa");
    const std::size_t elongation = grades.column("elongation_min_pct");
    const std::size_t ed = grades.column("edition");

    std::vector<std::vector<std::u16string>> rows;
    for (const auto& r : grades.rows) {
        if (r[ed] == edition && r[kind] == product) {
            // These five cells must keep the order of the headers and widths passed to table
            // below. The two thickness limits share one cell, so seven CSV columns, besides the
            // edition and product used as filters, are not needed: six fill the row.
            rows.push_back({Field(r[grade]), Band(r[from], r[to]), Field(r[yield]),
                            Field(r[tensile]), Field(r[elongation])});
        }
    }
    // The widths add up to 1300 + 1700 + 3 · 2300 = 9900 twips, within the 9922 of the text area.
    doc.table({u"Сталь", u"Толщина, мм", u"Предел текучести σт, Н/мм², не менее",
               u"Временное сопротивление σв, Н/мм², не менее",
               u"Относительное удлинение δ5, %, не менее"},
              rows, {1300, 1700, 2300, 2300, 2300});
}

// Prints the two tables of one edition. The subheadings do not name the edition, so the caller
// must write the numbered heading first.
void Edition(RtfDocument& doc, const CsvTable& grades, std::string_view edition) {
    doc.subheading(u"Листовой и широкополосный универсальный прокат");
    GradeTable(doc, grades, edition, "sheet");
    doc.subheading(u"Фасонный прокат");
    GradeTable(doc, grades, edition, "shapes");
}

RtfDocument Document(const CsvTable& grades) {
    RtfDocument doc(u"Прокат для строительных стальных конструкций (ГОСТ 27772-88*)");
    doc.paragraph(u"Сводка механических свойств сталей для строительных конструкций: "
                  u"наименьшие значения предела текучести, временного сопротивления и "
                  u"относительного удлинения в зависимости от толщины проката. Полосы "
                  u"толщин указаны так, как их печатает стандарт: «2–3,9» — от 2 до 3,9 мм, "
                  u"«св. 100» — свыше 100 мм. Прочерк означает, что значение в этой сводке "
                  u"не приводится: его следует взять из текста стандарта. Для проектирования "
                  u"и приемки проката пользуйтесь действующей редакцией стандарта.");

    doc.heading(u"1. Механические свойства по ГОСТ 27772-88*");
    Edition(doc, grades, "27772-88");
    doc.heading(u"2. Механические свойства по ГОСТ 27772-2015");
    doc.paragraph(u"Редакция 2015 года заменила ГОСТ 27772-88. Для нее в сводке приведены "
                  u"пределы текучести и временное сопротивление; удлинение не приводится.");
    // Both editions share one table layout. Where the CSV has no elongation, Field fills the last
    // column with dashes, as the paragraph above announces.
    Edition(doc, grades, "27772-2015");

    doc.heading(u"3. Плотность и масса проката");
    doc.paragraph(u"Стандарты сортамента приводят теоретическую массу: ее вычисляют по "
                  u"номинальным размерам при плотности стали 7,85 г/см³ (7850 кг/м³). "
                  u"Масса реального проката отличается от нее в пределах допусков на прокатку. "
                  u"Из тех же соотношений получены массы, по которым считает программа.");
    // The factors are fixed text derived from 0,00785 kg per metre for each mm² of section. The
    // tube factor is π · 0,00785 = 0,02466: a 57 × 3,5 tube gives 0,02466 · 3,5 · 53,5 ≈ 4,62
    // kg/m. Rolled sections take the area in cm², 100 mm² each, hence 0,785. A different density
    // would mean reworking each row by hand.
    doc.table(
        {u"Прокат", u"Масса", u"Обозначения"},
        {
            {u"Лист", u"7,85·t кг/м²", u"t — толщина, мм"},
            {u"Круг", u"0,0061654·d² кг/м", u"d — диаметр, мм (π/4·d²·0,00785)"},
            {u"Квадрат", u"0,00785·a² кг/м", u"a — сторона, мм"},
            {u"Шестигранник", u"0,0067981·s² кг/м", u"s — размер под ключ, мм (0,866·s²·0,00785)"},
            {u"Полоса", u"0,00785·a·b кг/м", u"a, b — ширина и толщина, мм"},
            {u"Труба круглая", u"0,02466·S·(D − S) кг/м",
             u"D — наружный диаметр, S — толщина стенки, мм"},
            {u"Уголки, швеллеры, двутавры", u"0,785·A кг/м",
             u"A — площадь сечения, см², с закруглениями"},
        },
        {2600, 2800, 4500});
    doc.paragraph(u"Гнутые профили и профильные трубы считают по площади сечения с радиусами "
                  u"гиба: у небольших толстостенных профилей она на 5–8 % меньше площади, "
                  u"вычисленной по острым углам. Масса рифленого листа — масса гладкого листа "
                  u"толщины основания (7,85·t) и рифов, от 0,5 до 5 кг/м². Масса "
                  u"профилированного листа отнесена к 1 м² покрываемой площади. Масса 1 м "
                  u"арматуры — масса круглого стержня номинального диаметра; у проволоки Вр-I "
                  u"с вмятинами она на 6–7 % меньше.");
    // The factor 7,85·10⁻⁶ is 7850 kg/m³ times 10⁻⁹ m³ per mm³. A sheet of 10 × 1500 × 6000 mm
    // gives 90 000 000 · 7,85·10⁻⁶ = 706,5 kg. This prose describes the program's calculation and
    // has to follow any change to it.
    doc.paragraph(u"Программа умножает массу 1 м на длину в метрах, массу 1 м² — на площадь в "
                  u"квадратных метрах (для рифленого листа — на ширину и длину в миллиметрах, "
                  u"деленные на 1000), а массу плоского листа вычисляет как t·B·L·7,85·10⁻⁶ кг "
                  u"при толщине, ширине и длине в миллиметрах.");
    return doc;
}

} // namespace
} // namespace tarven::data

int main(int argc, char** argv) {
    return tarven::data::RunTool(
        argc, argv, "tarven_make_steels_doc", {"steel grades table", "output file"},
        [](const auto& args) {
            // The CSV is read and the document built before save opens the output, so an exception
            // from either step leaves an existing file as it was.
            tarven::data::Document(tarven::data::ReadCsv(args[0])).save(args[1]);
        });
}
