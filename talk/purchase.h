// A reply that buys something: with the coins the price is paid, the goods
// are handed over and the talk goes on to `bought`; without them it goes to
// the seller's refusal, `refused`, and nothing changes.
#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "talk/engine.h"

namespace korvessa::talk {

template <int Price>
Reply Purchase(std::string_view caption, std::vector<Effect> goods, int bought, int refused) {
  goods.insert(goods.begin(), Pay(Price));
  return {{{nullptr, caption}},
          {{HasMoney<Price>, std::move(goods), Go(bought)}, {nullptr, {}, Go(refused)}}};
}

}  // namespace korvessa::talk
