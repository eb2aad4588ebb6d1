// The tile classes: Tile + id for ids 0 to 120 and Tile + location digit
// + id for the location variants (Tile288 stands for 88 in location 2 and
// answers 288). Each class is its number and its shape row.
#pragma once

#include <array>

#include "level/tile_shape.h"

namespace tl {

template <int Number>
class TileOf final : public ShapedTile {
public:
    TileOf() : ShapedTile(Number, Row()) {}
    static const TileShape& Row() {
        static const TileShape& row = TileShapeOf(Number);
        return row;
    }
};

// Every class the registry creates, in increasing number (all but Tile0).
inline constexpr std::array<int, 181> kTileClassNumbers = {
    1,    2,    3,    4,    5,    6,    7,    8,    9,    10,   11,   12,   13,   14,   15,   16,
    17,   18,   19,   20,   21,   22,   23,   24,   25,   26,   27,   28,   29,   30,   31,   32,
    33,   34,   35,   36,   37,   38,   39,   40,   41,   42,   43,   44,   45,   46,   47,   48,
    49,   50,   51,   52,   53,   54,   55,   56,   57,   58,   59,   60,   61,   62,   63,   64,
    65,   66,   67,   68,   69,   70,   71,   72,   73,   74,   75,   76,   77,   78,   79,   80,
    81,   82,   83,   84,   85,   86,   87,   88,   89,   90,   91,   92,   93,   94,   95,   96,
    97,   98,   99,   100,  101,  102,  103,  104,  105,  106,  107,  108,  109,  110,  111,  112,
    113,  114,  115,  116,  117,  118,  119,  120,  288,  289,  290,  291,  292,  293,  361,  364,
    365,  366,  367,  368,  369,  375,  377,  388,  389,  390,  391,  392,  436,  2111, 2112, 2113,
    2114, 2115, 2116, 2117, 3109, 3111, 3112, 3113, 3114, 3115, 3116, 3117, 3118, 3119, 3120, 4026,
    4027, 4032, 4042, 4043, 4077, 4088, 4089, 4090, 4091, 4092, 4093, 4111, 4112, 4113, 4114, 4115,
    4116, 4117, 4118, 4119, 4120,
};

// clang-format off
using Tile0 = TileOf<0>;
using Tile1 = TileOf<1>;     using Tile2 = TileOf<2>;     using Tile3 = TileOf<3>;     using Tile4 = TileOf<4>;
using Tile5 = TileOf<5>;     using Tile6 = TileOf<6>;     using Tile7 = TileOf<7>;     using Tile8 = TileOf<8>;
using Tile9 = TileOf<9>;     using Tile10 = TileOf<10>;   using Tile11 = TileOf<11>;   using Tile12 = TileOf<12>;
using Tile13 = TileOf<13>;   using Tile14 = TileOf<14>;   using Tile15 = TileOf<15>;   using Tile16 = TileOf<16>;
using Tile17 = TileOf<17>;   using Tile18 = TileOf<18>;   using Tile19 = TileOf<19>;   using Tile20 = TileOf<20>;
using Tile21 = TileOf<21>;   using Tile22 = TileOf<22>;   using Tile23 = TileOf<23>;   using Tile24 = TileOf<24>;
using Tile25 = TileOf<25>;   using Tile26 = TileOf<26>;   using Tile27 = TileOf<27>;   using Tile28 = TileOf<28>;
using Tile29 = TileOf<29>;   using Tile30 = TileOf<30>;   using Tile31 = TileOf<31>;   using Tile32 = TileOf<32>;
using Tile33 = TileOf<33>;   using Tile34 = TileOf<34>;   using Tile35 = TileOf<35>;   using Tile36 = TileOf<36>;
using Tile37 = TileOf<37>;   using Tile38 = TileOf<38>;   using Tile39 = TileOf<39>;   using Tile40 = TileOf<40>;
using Tile41 = TileOf<41>;   using Tile42 = TileOf<42>;   using Tile43 = TileOf<43>;   using Tile44 = TileOf<44>;
using Tile45 = TileOf<45>;   using Tile46 = TileOf<46>;   using Tile47 = TileOf<47>;   using Tile48 = TileOf<48>;
using Tile49 = TileOf<49>;   using Tile50 = TileOf<50>;   using Tile51 = TileOf<51>;   using Tile52 = TileOf<52>;
using Tile53 = TileOf<53>;   using Tile54 = TileOf<54>;   using Tile55 = TileOf<55>;   using Tile56 = TileOf<56>;
using Tile57 = TileOf<57>;   using Tile58 = TileOf<58>;   using Tile59 = TileOf<59>;   using Tile60 = TileOf<60>;
using Tile61 = TileOf<61>;   using Tile62 = TileOf<62>;   using Tile63 = TileOf<63>;   using Tile64 = TileOf<64>;
using Tile65 = TileOf<65>;   using Tile66 = TileOf<66>;   using Tile67 = TileOf<67>;   using Tile68 = TileOf<68>;
using Tile69 = TileOf<69>;   using Tile70 = TileOf<70>;   using Tile71 = TileOf<71>;   using Tile72 = TileOf<72>;
using Tile73 = TileOf<73>;   using Tile74 = TileOf<74>;   using Tile75 = TileOf<75>;   using Tile76 = TileOf<76>;
using Tile77 = TileOf<77>;   using Tile78 = TileOf<78>;   using Tile79 = TileOf<79>;   using Tile80 = TileOf<80>;
using Tile81 = TileOf<81>;   using Tile82 = TileOf<82>;   using Tile83 = TileOf<83>;   using Tile84 = TileOf<84>;
using Tile85 = TileOf<85>;   using Tile86 = TileOf<86>;   using Tile87 = TileOf<87>;   using Tile88 = TileOf<88>;
using Tile89 = TileOf<89>;   using Tile90 = TileOf<90>;   using Tile91 = TileOf<91>;   using Tile92 = TileOf<92>;
using Tile93 = TileOf<93>;   using Tile94 = TileOf<94>;   using Tile95 = TileOf<95>;   using Tile96 = TileOf<96>;
using Tile97 = TileOf<97>;   using Tile98 = TileOf<98>;   using Tile99 = TileOf<99>;   using Tile100 = TileOf<100>;
using Tile101 = TileOf<101>; using Tile102 = TileOf<102>; using Tile103 = TileOf<103>; using Tile104 = TileOf<104>;
using Tile105 = TileOf<105>; using Tile106 = TileOf<106>; using Tile107 = TileOf<107>; using Tile108 = TileOf<108>;
using Tile109 = TileOf<109>; using Tile110 = TileOf<110>; using Tile111 = TileOf<111>; using Tile112 = TileOf<112>;
using Tile113 = TileOf<113>; using Tile114 = TileOf<114>; using Tile115 = TileOf<115>; using Tile116 = TileOf<116>;
using Tile117 = TileOf<117>; using Tile118 = TileOf<118>; using Tile119 = TileOf<119>; using Tile120 = TileOf<120>;
// Location 2.
using Tile288 = TileOf<288>;   using Tile289 = TileOf<289>;   using Tile290 = TileOf<290>;   using Tile291 = TileOf<291>;
using Tile292 = TileOf<292>;   using Tile293 = TileOf<293>;   using Tile2111 = TileOf<2111>; using Tile2112 = TileOf<2112>;
using Tile2113 = TileOf<2113>; using Tile2114 = TileOf<2114>; using Tile2115 = TileOf<2115>; using Tile2116 = TileOf<2116>;
using Tile2117 = TileOf<2117>;
// Location 3.
using Tile361 = TileOf<361>;   using Tile364 = TileOf<364>;   using Tile365 = TileOf<365>;   using Tile366 = TileOf<366>;
using Tile367 = TileOf<367>;   using Tile368 = TileOf<368>;   using Tile369 = TileOf<369>;   using Tile375 = TileOf<375>;
using Tile377 = TileOf<377>;   using Tile388 = TileOf<388>;   using Tile389 = TileOf<389>;   using Tile390 = TileOf<390>;
using Tile391 = TileOf<391>;   using Tile392 = TileOf<392>;   using Tile3109 = TileOf<3109>; using Tile3111 = TileOf<3111>;
using Tile3112 = TileOf<3112>; using Tile3113 = TileOf<3113>; using Tile3114 = TileOf<3114>; using Tile3115 = TileOf<3115>;
using Tile3116 = TileOf<3116>; using Tile3117 = TileOf<3117>; using Tile3118 = TileOf<3118>; using Tile3119 = TileOf<3119>;
using Tile3120 = TileOf<3120>;
// Location 4.
using Tile436 = TileOf<436>;   using Tile4026 = TileOf<4026>; using Tile4027 = TileOf<4027>; using Tile4032 = TileOf<4032>;
using Tile4042 = TileOf<4042>; using Tile4043 = TileOf<4043>; using Tile4077 = TileOf<4077>; using Tile4088 = TileOf<4088>;
using Tile4089 = TileOf<4089>; using Tile4090 = TileOf<4090>; using Tile4091 = TileOf<4091>; using Tile4092 = TileOf<4092>;
using Tile4093 = TileOf<4093>; using Tile4111 = TileOf<4111>; using Tile4112 = TileOf<4112>; using Tile4113 = TileOf<4113>;
using Tile4114 = TileOf<4114>; using Tile4115 = TileOf<4115>; using Tile4116 = TileOf<4116>; using Tile4117 = TileOf<4117>;
using Tile4118 = TileOf<4118>; using Tile4119 = TileOf<4119>; using Tile4120 = TileOf<4120>;
// clang-format on

}  // namespace tl
