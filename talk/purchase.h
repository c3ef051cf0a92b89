// A bought drink, pack or treat: with the coins the price goes and `bought`
// follows; without them the seller says so at `refused`, which charges nothing.
#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "talk/engine.h"

namespace korvessa::talk {

template <int Price>
Reply Purchase(std::string_view caption, std::vector<Effect> goods, int bought, int refused) {
  goods.insert(goods.begin(), Pay(Price));
  return {{{nullptr, caption}}, {{LacksMoney<Price>, {}, Go(refused)}, {nullptr, std::move(goods), Go(bought)}}};
}

}  // namespace korvessa::talk
