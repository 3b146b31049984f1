// TARVEN: mass calculator of rolled steel products.
// Where each row of the catalogue's index tables comes from.
#include "row_sources.h"

#include <algorithm>

namespace tarven::data {

const std::vector<RowSource>& RowSources() {
    using enum Product;
    static const std::vector<RowSource> rows{
        // Shaped sections: KAT_FAS.TXT and the directories KAT0 ...
        {"\\DATA\\01FASON\\KAT0\\prof_N.txt",
         "Уголок равнополочный ГОСТ 8509-93",
         {"angle_equal_8509"},
         EqualAngle},
        {"\\DATA\\01FASON\\KAT1\\prof_N.txt",
         "Уголок неравнополочный ГОСТ 8510-86",
         {"angle_unequal_8510"},
         UnequalAngle},
        {"\\DATA\\01FASON\\KAT2\\prof_N.txt",
         "Швеллер с уклоном полок ГОСТ 8240-97",
         {"channel_U_8240"},
         RolledSection},
        {"\\DATA\\01FASON\\KAT3\\prof_N.txt",
         "Швеллер с параллельными полками ГОСТ 8240-97",
         {"channel_P_8240"},
         RolledSection},
        {"\\DATA\\01FASON\\KAT4\\prof_N.txt",
         "Швеллер гнутый равнополочный ГОСТ 8278-83",
         {"channel_bent_8278"},
         BentChannel},
        {"\\DATA\\01FASON\\KAT5\\prof_N.txt",
         "Двутавр с уклоном полок ГОСТ 8239-89",
         {"ibeam_8239"},
         RolledSection},
        {"\\DATA\\01FASON\\KAT6\\prof_N.txt",
         "Двутавр нормальный (Б) ГОСТ 26020-83",
         {"ibeam_B_26020"},
         RolledSection},
        {"\\DATA\\01FASON\\KAT7\\prof_N.txt",
         "Двутавр широкополочный (Ш) ГОСТ 26020-83",
         {"ibeam_Sh_26020"},
         RolledSection},
        {"\\DATA\\01FASON\\KAT8\\prof_N.txt",
         "Двутавр колонный (К) ГОСТ 26020-83",
         {"ibeam_K_26020"},
         RolledSection},
        {"\\DATA\\01FASON\\KAT9\\prof_N.txt", "Круг ГОСТ 2590-2006", {"round_2590"}, RoundBar},
        {"\\DATA\\01FASON\\KAT10\\prof_N.txt",
         "Квадрат ГОСТ 2591-2006",
         {"square_2591"},
         SquareBar},
        {"\\DATA\\01FASON\\KAT11\\prof_N.txt",
         "Шестигранник ГОСТ 2879-2006",
         {"hexagon_2879"},
         HexagonBar},
        {"\\DATA\\01FASON\\KAT12\\prof_N.txt", "Полоса ГОСТ 103-2006", {"strip_103"}, Strip},
        {"\\DATA\\01FASON\\KAT13\\prof_N.txt",
         "Труба электросварная ГОСТ 10704-91",
         {"tube_welded_10704"},
         Tube},
        {"\\DATA\\01FASON\\KAT14\\prof_N.txt",
         "Труба бесшовная горячедеформированная ГОСТ 8732-78",
         {"tube_seamless_hot_8732"},
         Tube},
        {"\\DATA\\01FASON\\KAT15\\prof_N.txt",
         "Труба бесшовная холоднодеформированная ГОСТ 8734-75",
         {"tube_seamless_cold_8734"},
         Tube},
        {"\\DATA\\01FASON\\KAT16\\prof_N.txt",
         "Труба водогазопроводная ГОСТ 3262-75",
         {"pipe_watergas_3262"},
         WaterGasPipe},
        {"\\DATA\\01FASON\\KAT17\\prof_N.txt",
         "Труба профильная квадратная ГОСТ 8639-82",
         {"tube_square_8639"},
         SquareHollow},
        {"\\DATA\\01FASON\\KAT18\\prof_N.txt",
         "Труба профильная прямоугольная ГОСТ 8645-68",
         {"tube_rect_8645"},
         RectangularHollow},
        {"\\DATA\\01FASON\\KAT19\\prof_N.txt",
         "Уголок гнутый равнополочный ГОСТ 19771-93",
         {"angle_bent_19771"},
         BentAngle},
        // The current standards, after the first twenty, so that a head list of
        // the earlier twenty lines still selects the same rows.
        {"\\DATA\\01FASON\\KAT20\\prof_N.txt",
         "Двутавр нормальный (Б) СТО АСЧМ 20-93",
         {"ibeam_B_aschm"},
         RolledSection},
        {"\\DATA\\01FASON\\KAT21\\prof_N.txt",
         "Двутавр широкополочный (Ш) СТО АСЧМ 20-93",
         {"ibeam_Sh_aschm"},
         RolledSection},
        {"\\DATA\\01FASON\\KAT22\\prof_N.txt",
         "Двутавр колонный (К) СТО АСЧМ 20-93",
         {"ibeam_K_aschm"},
         RolledSection},
        {"\\DATA\\01FASON\\KAT23\\prof_N.txt",
         "Двутавр нормальный (Б) ГОСТ Р 57837-2017",
         {"ibeam_57837_B"},
         RolledSection},
        {"\\DATA\\01FASON\\KAT24\\prof_N.txt",
         "Двутавр широкополочный (Ш) ГОСТ Р 57837-2017",
         {"ibeam_57837_Sh"},
         RolledSection},
        {"\\DATA\\01FASON\\KAT25\\prof_N.txt",
         "Двутавр колонный (К) ГОСТ Р 57837-2017",
         {"ibeam_57837_K"},
         RolledSection},
        {"\\DATA\\01FASON\\KAT26\\prof_N.txt",
         "Двутавр балочный дополнительный (ДБ) ГОСТ Р 57837-2017",
         {"ibeam_57837_DB"},
         RolledSection},
        {"\\DATA\\01FASON\\KAT27\\prof_N.txt",
         "Двутавр колонный дополнительный (ДК) ГОСТ Р 57837-2017",
         {"ibeam_57837_DK"},
         RolledSection},
        {"\\DATA\\01FASON\\KAT28\\prof_N.txt",
         "Двутавр свайный (С) ГОСТ Р 57837-2017",
         {"ibeam_57837_S"},
         RolledSection},
        {"\\DATA\\01FASON\\KAT29\\prof_N.txt",
         "Труба профильная квадратная ГОСТ 30245-2003",
         {"tube_square_30245"},
         SquareHollow},
        {"\\DATA\\01FASON\\KAT30\\prof_N.txt",
         "Труба профильная прямоугольная ГОСТ 30245-2003",
         {"tube_rect_30245"},
         RectangularHollow},
        {"\\DATA\\01FASON\\KAT31\\prof_N.txt",
         "Швеллер экономичный (Э) ГОСТ 8240-97",
         {"channel_E_8240"},
         RolledSection},
        {"\\DATA\\01FASON\\KAT32\\prof_N.txt",
         "Швеллер лёгкий (Л) ГОСТ 8240-97",
         {"channel_L_8240"},
         RolledSection},

        // Rebar: ARM_KAT.txt. The files of AVII, VrII and ArPlast hold current
        // classes: the older classes their names recall (Ат-VII, Вр-II,
        // composite rebar) have no public tables.
        {"\\DATA\\06ARM\\AI.txt", "А-I (А240) ГОСТ 5781-82", {"rebar_AI"}, Rebar},
        {"\\DATA\\06ARM\\AII.txt", "А-II (А300) ГОСТ 5781-82", {"rebar_AII"}, Rebar},
        {"\\DATA\\06ARM\\AIII.txt", "А-III (А400) ГОСТ 5781-82", {"rebar_AIII"}, Rebar},
        {"\\DATA\\06ARM\\AIV.txt", "А-IV (А600) ГОСТ 5781-82", {"rebar_AIV"}, Rebar},
        {"\\DATA\\06ARM\\AV.txt", "А-V (А800) ГОСТ 5781-82", {"rebar_AV"}, Rebar},
        {"\\DATA\\06ARM\\AVI.txt", "А-VI (А1000) ГОСТ 5781-82", {"rebar_AVI"}, Rebar},
        {"\\DATA\\06ARM\\AVII.txt", "А500С ГОСТ Р 52544-2006", {"rebar_AVII"}, Rebar},
        {"\\DATA\\06ARM\\VrI.txt", "Проволока Вр-I ГОСТ 6727-80", {"rebar_VrI"}, IndentedWire},
        {"\\DATA\\06ARM\\VrII.txt", "В500С ГОСТ Р 52544-2006", {"rebar_VrII"}, Rebar},
        {"\\DATA\\06ARM\\ArPlast.txt", "А400 ГОСТ 34028-2016", {"rebar_ArPlast"}, Rebar},

        // Checkered sheet: rifl_names.txt. The kind list box shows about 180 px:
        // "Ромбическое рифление ГОСТ 8568-77" takes some 240 px at the default
        // font, and even "... ГОСТ 8568" does not fit. So the kinds stay whole
        // and their standards go to the printed sortament; "ПВЛ" goes too, as
        // every size of that list already reads "ПВЛ 406" and so on.
        {"\\DATA\\05RIF\\List_pros.txt",
         "Просечно-вытяжной лист",
         {"expanded_pvl"},
         ExpandedSheet,
         "ТУ 36.26.11-5-89 (взамен ГОСТ 8706-78)"},
        {"\\DATA\\05RIF\\List_romb.txt",
         "Ромбическое рифление",
         {"checkered_romb_8568"},
         CheckeredSheet,
         "ГОСТ 8568-77"},
        {"\\DATA\\05RIF\\List_chich.txt",
         "Чечевичное рифление",
         {"checkered_lentil_8568"},
         CheckeredSheet,
         "ГОСТ 8568-77"},

        // Profiled sheets: С8 comes first, as they are listed by profile height.
        {"\\DATA\\04PROF\\Nprof.txt", "", {"profiled_C8", "profiled_24045"}, ProfiledSheet},
    };
    return rows;
}

const RowSource* FindSource(std::string_view namesPath) {
    const auto& rows = RowSources();
    const auto it = std::find_if(rows.begin(), rows.end(), [namesPath](const RowSource& row) {
        return row.namesPath == namesPath;
    });
    return it == rows.end() ? nullptr : &*it;
}

} // namespace tarven::data
