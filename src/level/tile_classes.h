// The tile classes: Tile + id for ids 0 to 120 and Tile + location digit
// + id for the location variants (Tile288 stands for 88 in location 2 and
// answers 288). Each class is its number and its shape row (tile_rows.cpp).
#pragma once

#include <array>
#include <memory>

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
// clang-format off
#define TL_FOR_EACH_TILE_CLASS(X) \
    X(1) X(2) X(3) X(4) X(5) X(6) X(7) X(8) X(9) X(10) X(11) X(12) \
    X(13) X(14) X(15) X(16) X(17) X(18) X(19) X(20) X(21) X(22) X(23) X(24) \
    X(25) X(26) X(27) X(28) X(29) X(30) X(31) X(32) X(33) X(34) X(35) X(36) \
    X(37) X(38) X(39) X(40) X(41) X(42) X(43) X(44) X(45) X(46) X(47) X(48) \
    X(49) X(50) X(51) X(52) X(53) X(54) X(55) X(56) X(57) X(58) X(59) X(60) \
    X(61) X(62) X(63) X(64) X(65) X(66) X(67) X(68) X(69) X(70) X(71) X(72) \
    X(73) X(74) X(75) X(76) X(77) X(78) X(79) X(80) X(81) X(82) X(83) X(84) \
    X(85) X(86) X(87) X(88) X(89) X(90) X(91) X(92) X(93) X(94) X(95) X(96) \
    X(97) X(98) X(99) X(100) X(101) X(102) X(103) X(104) X(105) X(106) X(107) X(108) \
    X(109) X(110) X(111) X(112) X(113) X(114) X(115) X(116) X(117) X(118) X(119) X(120) \
    X(288) X(289) X(290) X(291) X(292) X(293) X(2111) X(2112) X(2113) X(2114) X(2115) X(2116) \
    X(2117) X(361) X(364) X(365) X(366) X(367) X(368) X(369) X(375) X(377) X(388) X(389) \
    X(390) X(391) X(392) X(3109) X(3111) X(3112) X(3113) X(3114) X(3115) X(3116) X(3117) X(3118) \
    X(3119) X(3120) X(436) X(4026) X(4027) X(4032) X(4042) X(4043) X(4077) X(4088) X(4089) X(4090) \
    X(4091) X(4092) X(4093) X(4111) X(4112) X(4113) X(4114) X(4115) X(4116) X(4117) X(4118) X(4119) \
    X(4120)
// clang-format on

#define TL_TILE_NUMBER_ENTRY(n) n,
inline constexpr std::array kTileClassNumbers = {TL_FOR_EACH_TILE_CLASS(TL_TILE_NUMBER_ENTRY)};
#undef TL_TILE_NUMBER_ENTRY

using Tile0 = TileOf<0>;
#define TL_TILE_ALIAS(n) using Tile##n = TileOf<n>;
TL_FOR_EACH_TILE_CLASS(TL_TILE_ALIAS)
#undef TL_TILE_ALIAS

// A new object of the class with that number (0 included), or nullptr for
// a number that names no class.
std::unique_ptr<Tile> MakeTile(int number);
bool IsTileClassNumber(int number);

}  // namespace tl
