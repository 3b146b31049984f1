// The files beside each size list that describe its sections beyond the
// unit mass: the outer surface per metre, the dimensions and the section
// properties the standard prints. Each is in step with its names file, line k
// for the size on line k; a tree without them is complete all the same.
#pragma once

#include <array>
#include <string_view>

namespace tarven {

// One row of the tables below; an empty path: the row has no such file.
struct SizeDataFiles {
    std::string_view SurfacePath;    // m²/m, one number a line
    std::string_view DimensionsPath; // "b=63;t=5;R=7;r=2,3": letters of the drawing, mm
    std::string_view PropertiesPath; // "A=6,13;Ix=23,1;...", '*' after a single copy's value
};

// Row p of the shaped sections, beside their names file of row p.
inline constexpr std::array<SizeDataFiles, 33> SectionDataFiles{{
    {"\\DATA\\01FASON\\KAT0\\prof_S.txt", "\\DATA\\01FASON\\KAT0\\prof_D.txt",
     "\\DATA\\01FASON\\KAT0\\prof_P.txt"},
    {"\\DATA\\01FASON\\KAT1\\prof_S.txt", "\\DATA\\01FASON\\KAT1\\prof_D.txt",
     "\\DATA\\01FASON\\KAT1\\prof_P.txt"},
    {"\\DATA\\01FASON\\KAT2\\prof_S.txt", "\\DATA\\01FASON\\KAT2\\prof_D.txt",
     "\\DATA\\01FASON\\KAT2\\prof_P.txt"},
    {"\\DATA\\01FASON\\KAT3\\prof_S.txt", "\\DATA\\01FASON\\KAT3\\prof_D.txt",
     "\\DATA\\01FASON\\KAT3\\prof_P.txt"},
    {"\\DATA\\01FASON\\KAT4\\prof_S.txt", "\\DATA\\01FASON\\KAT4\\prof_D.txt",
     "\\DATA\\01FASON\\KAT4\\prof_P.txt"},
    {"\\DATA\\01FASON\\KAT5\\prof_S.txt", "\\DATA\\01FASON\\KAT5\\prof_D.txt",
     "\\DATA\\01FASON\\KAT5\\prof_P.txt"},
    {"\\DATA\\01FASON\\KAT6\\prof_S.txt", "\\DATA\\01FASON\\KAT6\\prof_D.txt",
     "\\DATA\\01FASON\\KAT6\\prof_P.txt"},
    {"\\DATA\\01FASON\\KAT7\\prof_S.txt", "\\DATA\\01FASON\\KAT7\\prof_D.txt",
     "\\DATA\\01FASON\\KAT7\\prof_P.txt"},
    {"\\DATA\\01FASON\\KAT8\\prof_S.txt", "\\DATA\\01FASON\\KAT8\\prof_D.txt",
     "\\DATA\\01FASON\\KAT8\\prof_P.txt"},
    {"\\DATA\\01FASON\\KAT9\\prof_S.txt", "\\DATA\\01FASON\\KAT9\\prof_D.txt",
     "\\DATA\\01FASON\\KAT9\\prof_P.txt"},
    {"\\DATA\\01FASON\\KAT10\\prof_S.txt", "\\DATA\\01FASON\\KAT10\\prof_D.txt",
     "\\DATA\\01FASON\\KAT10\\prof_P.txt"},
    {"\\DATA\\01FASON\\KAT11\\prof_S.txt", "\\DATA\\01FASON\\KAT11\\prof_D.txt",
     "\\DATA\\01FASON\\KAT11\\prof_P.txt"},
    {"\\DATA\\01FASON\\KAT12\\prof_S.txt", "\\DATA\\01FASON\\KAT12\\prof_D.txt",
     "\\DATA\\01FASON\\KAT12\\prof_P.txt"},
    {"\\DATA\\01FASON\\KAT13\\prof_S.txt", "\\DATA\\01FASON\\KAT13\\prof_D.txt",
     "\\DATA\\01FASON\\KAT13\\prof_P.txt"},
    {"\\DATA\\01FASON\\KAT14\\prof_S.txt", "\\DATA\\01FASON\\KAT14\\prof_D.txt",
     "\\DATA\\01FASON\\KAT14\\prof_P.txt"},
    {"\\DATA\\01FASON\\KAT15\\prof_S.txt", "\\DATA\\01FASON\\KAT15\\prof_D.txt",
     "\\DATA\\01FASON\\KAT15\\prof_P.txt"},
    {"\\DATA\\01FASON\\KAT16\\prof_S.txt", "\\DATA\\01FASON\\KAT16\\prof_D.txt",
     "\\DATA\\01FASON\\KAT16\\prof_P.txt"},
    {"\\DATA\\01FASON\\KAT17\\prof_S.txt", "\\DATA\\01FASON\\KAT17\\prof_D.txt",
     "\\DATA\\01FASON\\KAT17\\prof_P.txt"},
    {"\\DATA\\01FASON\\KAT18\\prof_S.txt", "\\DATA\\01FASON\\KAT18\\prof_D.txt",
     "\\DATA\\01FASON\\KAT18\\prof_P.txt"},
    {"\\DATA\\01FASON\\KAT19\\prof_S.txt", "\\DATA\\01FASON\\KAT19\\prof_D.txt",
     "\\DATA\\01FASON\\KAT19\\prof_P.txt"},
    {"\\DATA\\01FASON\\KAT20\\prof_S.txt", "\\DATA\\01FASON\\KAT20\\prof_D.txt",
     "\\DATA\\01FASON\\KAT20\\prof_P.txt"},
    {"\\DATA\\01FASON\\KAT21\\prof_S.txt", "\\DATA\\01FASON\\KAT21\\prof_D.txt",
     "\\DATA\\01FASON\\KAT21\\prof_P.txt"},
    {"\\DATA\\01FASON\\KAT22\\prof_S.txt", "\\DATA\\01FASON\\KAT22\\prof_D.txt",
     "\\DATA\\01FASON\\KAT22\\prof_P.txt"},
    {"\\DATA\\01FASON\\KAT23\\prof_S.txt", "\\DATA\\01FASON\\KAT23\\prof_D.txt",
     "\\DATA\\01FASON\\KAT23\\prof_P.txt"},
    {"\\DATA\\01FASON\\KAT24\\prof_S.txt", "\\DATA\\01FASON\\KAT24\\prof_D.txt",
     "\\DATA\\01FASON\\KAT24\\prof_P.txt"},
    {"\\DATA\\01FASON\\KAT25\\prof_S.txt", "\\DATA\\01FASON\\KAT25\\prof_D.txt",
     "\\DATA\\01FASON\\KAT25\\prof_P.txt"},
    {"\\DATA\\01FASON\\KAT26\\prof_S.txt", "\\DATA\\01FASON\\KAT26\\prof_D.txt",
     "\\DATA\\01FASON\\KAT26\\prof_P.txt"},
    {"\\DATA\\01FASON\\KAT27\\prof_S.txt", "\\DATA\\01FASON\\KAT27\\prof_D.txt",
     "\\DATA\\01FASON\\KAT27\\prof_P.txt"},
    {"\\DATA\\01FASON\\KAT28\\prof_S.txt", "\\DATA\\01FASON\\KAT28\\prof_D.txt",
     "\\DATA\\01FASON\\KAT28\\prof_P.txt"},
    {"\\DATA\\01FASON\\KAT29\\prof_S.txt", "\\DATA\\01FASON\\KAT29\\prof_D.txt",
     "\\DATA\\01FASON\\KAT29\\prof_P.txt"},
    {"\\DATA\\01FASON\\KAT30\\prof_S.txt", "\\DATA\\01FASON\\KAT30\\prof_D.txt",
     "\\DATA\\01FASON\\KAT30\\prof_P.txt"},
    {"\\DATA\\01FASON\\KAT31\\prof_S.txt", "\\DATA\\01FASON\\KAT31\\prof_D.txt",
     "\\DATA\\01FASON\\KAT31\\prof_P.txt"},
    {"\\DATA\\01FASON\\KAT32\\prof_S.txt", "\\DATA\\01FASON\\KAT32\\prof_D.txt",
     "\\DATA\\01FASON\\KAT32\\prof_P.txt"},
}};

// Row p of the bars: surfaces and diameters; no printed properties.
inline constexpr std::array<SizeDataFiles, 10> BarDataFiles{{
    {"\\DATA\\06ARM\\AI_surf.txt", "\\DATA\\06ARM\\AI_dim.txt", {}},
    {"\\DATA\\06ARM\\AII_surf.txt", "\\DATA\\06ARM\\AII_dim.txt", {}},
    {"\\DATA\\06ARM\\AIII_surf.txt", "\\DATA\\06ARM\\AIII_dim.txt", {}},
    {"\\DATA\\06ARM\\AIV_surf.txt", "\\DATA\\06ARM\\AIV_dim.txt", {}},
    {"\\DATA\\06ARM\\AV_surf.txt", "\\DATA\\06ARM\\AV_dim.txt", {}},
    {"\\DATA\\06ARM\\AVI_surf.txt", "\\DATA\\06ARM\\AVI_dim.txt", {}},
    {"\\DATA\\06ARM\\AVII_surf.txt", "\\DATA\\06ARM\\AVII_dim.txt", {}},
    {"\\DATA\\06ARM\\VrI_surf.txt", "\\DATA\\06ARM\\VrI_dim.txt", {}},
    {"\\DATA\\06ARM\\VrII_surf.txt", "\\DATA\\06ARM\\VrII_dim.txt", {}},
    {"\\DATA\\06ARM\\ArPlast_surf.txt", "\\DATA\\06ARM\\ArPlast_dim.txt", {}},
}};

} // namespace tarven
