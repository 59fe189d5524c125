// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// Small hand-made files of each raw format, one situation each; their values
// are checked against figures computed by hand in the readers' tests.

#include <string>
#include <string_view>

namespace tessarel::raw::testing {

// US feet and DDD.MMSS: a known station with a backsight in both faces and
// a coded side shot, then a free station sighting two known points.
inline constexpr std::string_view kRw5 =
    "JB,NMSITE,DT12-01-2026,TM08:00:00\r\n"
    "MO,AD0,UN2,SF1.00000000,EC0,EO0.0,AU0\r\n"
    "SP,PN1,N 5000.0000,E 5000.0000,EL100.0000,--CP\r\n"
    "SP,PN2,N 5100.0000,E 5000.0000,EL101.0000,--CP\r\n"
    "--known station, backsight 2\r\n"
    "OC,OP1,N 5000.0000,E 5000.0000,EL100.0000,--CP\r\n"
    "BK,OP1,BP2,BS0.0000,BC10.3000\r\n"
    "LS,HI5.0000,HR6.0000\r\n"
    "BD,OP1,FP2,AR10.3000,ZE89.3000,SD100.0000,--CP\r\n"
    "BR,OP1,FP2,AR190.3005,ZE270.3000,SD100.0100,--CP\r\n"
    "SS,OP1,FP100,AR45.1530,ZE91.0000,SD50.0000,--TREE, OAK\r\n"
    "--free station sighting 1 and 2\r\n"
    "OC,OP20\r\n"
    "LS,HI4.9000,HR6.0000\r\n"
    "SS,OP20,FP1,AR0.0000,ZE90.0000,SD70.0000,--CP\r\n"
    "SS,OP20,FP2,AR90.0000,ZE90.0000,SD80.0000,--CP\r\n";

// Gon and metres, angle right and elevation angles.
inline constexpr std::string_view kRw5Gon =
    "MO,AD0,UN1,SF1.00000000,EC0,EO0.0,AU1\n"
    "OC,OP7,N 100.000,E 200.000,EL10.000\n"
    "LS,HI1.500,HR1.700\n"
    "SS,OP7,FP8,AR100.0000,VA10.0000,HD20.000,--WALL\n";

// Version 2.00 in DDD.MMSS and metres, coordinates east first: a known
// station with a backsight in both faces, a side shot and a control point.
inline constexpr std::string_view kNikon =
    "CO,Nikon RAW data format V2.00\n"
    "CO,JOB2\n"
    "CO,Dist Units: Metres\n"
    "CO,Angle Units: DDDMMSS\n"
    "CO,Zero azimuth: North\n"
    "CO,Zero VA: Zenith\n"
    "CO,Coord Order: ENZ\n"
    "UP,1,,2000.000,1000.000,50.000,CP\n"
    "UP,2,,2000.000,1100.000,51.000,CP\n"
    "ST,1,,2,,1.550,0.0000,10.3000\n"
    "F1,,1.600,100.000,10.3000,89.3000,10:00:00\n"
    "F2,,1.600,100.002,190.3004,270.2958,10:00:30\n"
    "SS,100,1.600,25.000,55.1530,91.0000,10:01:00,TREE\n"
    "CP,2,,1.600,100.001,10.3001,89.3001,10:02:00,CP\n";

// Public sample: the start of a real version 2.00 download in gon (see
// README.md in this folder for its source and licence).
inline constexpr std::string_view kNikonPublic =
    "CO,Nikon RAW data format V2.00\n"
    "CO,FATE2010\n"
    "CO,Description:\n"
    "CO,Client:\n"
    "CO,Comments:\n"
    "CO,Downloaded 08-Feb-2010 11:17:17\n"
    "CO,Software: Pre-install version: 1.02\n"
    "CO,Instrument: Nikon NPL-352\n"
    "CO,Dist Units: Metres\n"
    "CO,Angle Units: Gons\n"
    "CO,Zero azimuth: North\n"
    "CO,Zero VA: Zenith\n"
    "CO,Coord Order: NEZ\n"
    "CO,HA Raw data: Azimuth\n"
    "CO,Tilt Correction:  VA:ON HA:ON\n"
    "CO, FATE2010 <JOB> Created 04-Feb-2010 13:41:40\n"
    "MP,1,,0.000,0.000,0.000,ST\n"
    "CO,Temp:20C Press:760mmHg Prism:0 04-Feb-2010 13:47:08\n"
    "ST,1,,,,1.430,0.0000,0.0000\n"
    "F1,,1.500,,0.0000,110.5344,13:47:08\n"
    "SS,2,1.500,8.986,107.9916,102.3376,14:00:04,P\n"
    "SS,3,1.500,7.706,110.4894,103.4372,14:00:51,P\n"
    "SS,7,0.000,8.318,111.0776,109.4876,14:06:02,P\n";

// The older layout (no point ids) in feet and gon, with its BS record.
inline constexpr std::string_view kNikonOld =
    "CO,Nikon RAW data format V1.10\n"
    "CO,Dist Units: Feet\n"
    "CO,Angle Units: Gons\n"
    "ST,5,6,1.500,100.0000,0.0000\n"
    "BS,6,1.500,30.000,0.0000,100.0000,09:00:00\n"
    "SS,7,1.500,10.000,50.0000,99.0000,09:01:00,FENCE\n"
    "UP,6,3280.840,0.000,328.084,CP\n";

// Feet and decimal degrees: a known station with its backsight azimuth,
// face I and II to the backsight and a coded shot; then a resection set-up
// sighting two known points.
inline constexpr std::string_view kSdr33 =
    "00NMSDR33 V04-04.02     16-DEC-26 10:00 121111\n"
    "10NMJOB4            121111\n"
    "08TP1               3280.8398950    6561.6797900    328.08398950    CP              \n"
    "08TP2               3608.9238845    6561.6797900    331.36482940    CP              \n"
    "02TP1               3280.8398950    6561.6797900    328.08398950    5.00000000      CP              \n"
    "07TP1               2               0.00000000      10.50000000     \n"
    "03NM5.25000000      \n"
    "09F11               2               328.08398950    89.50000000     10.50000000     CP              \n"
    "09F21               2               328.08727034    270.50000000    190.50055556    CP              \n"
    "09F11               100             82.02099738     91.00000000     55.25000000     TREE            \n"
    "13NMresection at 30\n"
    "02TP30                                                              4.92125984      \n"
    "09F130              1               164.04199475    90.00000000     0.00000000      CP              \n"
    "09F130              2               196.85039370    90.00000000     60.00000000     CP              \n";

// Public sample: the first records of a real SDR33 file in gon and metres
// (see README.md in this folder for its source and licence).
inline constexpr std::string_view kSdr33Public =
    "00NMSDR33 V04-04.02     00-000-00 00:00 211111\n"
    "10NMJOB3            121111\n"
    "06NM1.00000000      \n"
    "01NM:SET5F V01-00    020078                      31                                0.00000000      \n"
    "13PCP.C. mm Applied:-30.000                                     \n"
    "02TP        00000031509.97000000    937.27400000    20.05300000     1.50500000      11              \n"
    "03NM1.60000000      \n"
    "08TP        00000009510.50400000    908.83800000    19.69900000     11              \n"
    "08TP        00000010510.40000000    907.75700000    19.48700000     11              \n";

// Metres and DDD.MMSS: a known station with a backsight bearing, readings in
// both faces, a coded shot and a computed point.
inline constexpr std::string_view kGts7 =
    "JOB SITE5\n"
    "UNITS M,DMS\n"
    "PNT 2,1100.000,2000.000,101.000,CP\n"
    "STN 1,1.550,CP\n"
    "XYZ 1000.000,2000.000,100.000\n"
    "BKB 2,0.0000,10.3000\n"
    "BS 2,1.600\n"
    "SD 10.3000,89.3000,100.000\n"
    "SD 190.3004,270.2958,100.002\n"
    "SS 100,1.600,TREE\n"
    "SD 45.1530,91.0000,25.000\n"
    "CD TREE OAK\n"
    "XYZ 1020.536,2014.251,99.514\n"
    "SS 101,1.600\n"
    "HD 90.0000,12.000,0.500\n";

// Topcon GTS-200 serial download in DDDMMSS and metres, in the download's
// lines (64 bytes here, then the line's number and three check digits, line
// ends inside fields): station A coded CP at 1.550 m, the backsight B in
// both faces, a coded side shot; target heights after each point.
inline constexpr std::string_view kGts200 =
    "_'A_(CP_)1.550_+B_ ?+00100015m0893000+0100000d+00100011t**+00+000000\r\n"
    "000_*CP_,1.600_+B_ ?+00100013m2703000+1900005d+00100009t**+00+001000\r\n"
    "000_*CP_,1.600_+P1_ ?+00050000m0910000+0451530d+00049992t**+00+02000\r\n"
    "0000_*TREE_,1.500_                                              3000\r\n";

// Public sample: the first three lines of a real GTS-229 download in gon and
// metres, no station recorded (the whole file is samples/gts200/; see
// README.md in this folder for its source and licence).
inline constexpr std::string_view kGts200Public =
    "_'_(_)1.540_+1_ ?+00043575m0970930+1317260g+00043530t**+00+00111_*_,1.500_+2_ ?+00064702m0968990+1360970g+00064625t**+00+00099_*0048\r\n"
    "_,1.500_+3_ ?+00070501m0968040+1539100g+00070412t**+00+00101_*_,1.500_+4_ ?+00050071m0967130+1577910g+00050004t**+00+00110_*_,1.1081\r\n"
    "500_+5_ ?+00055697m0967790+1675820g+00055626t**+00+00105_*_,1.500_+6_ ?+00056179m0968320+1683280g+00056109t**+00+00109_*_,1.500_2083\r\n";

// Label=value, gon and metres: a known station, a measured point with the
// instrument's own coordinates, and a free station sighting two points.
inline constexpr std::string_view kGeodimeter =
    "50=JOB6\n"
    "2=ST1\n"
    "3=1.550\n"
    "37=1000.000\n"
    "38=2000.000\n"
    "39=100.000\n"
    "0=Measured point\n"
    "5=3\n"
    "4=FIX\n"
    "6=0.000\n"
    "7=107.1313\n"
    "8=100.5089\n"
    "9=9.111\n"
    "37=997.857\n"
    "38=2009.622\n"
    "39=101.348\n"
    "5=4\n"
    "7=200.0000\n"
    "8=99.0000\n"
    "9=5.000\n"
    "2=FREE\n"
    "3=1.500\n"
    "5=ST1\n"
    "6=1.300\n"
    "7=0.0000\n"
    "8=100.0000\n"
    "9=50.000\n"
    "5=3\n"
    "7=50.0000\n"
    "8=100.0000\n"
    "11=40.000\n";

// Fixed columns, gon and metres: header lines, a station, a target height,
// a measured point and a coordinate line.
std::string m5Sample();

}  // namespace tessarel::raw::testing
