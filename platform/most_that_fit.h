// The longest of a row of growing candidates that still fits, found by
// doubling and then halving: a line of text, a name cut to its label.
#pragma once

#include <cstddef>

namespace plat {

// The most of `count` candidates that fit, the candidates growing in their
// order and `fits(k)` telling whether the first k of them fit (k >= 1); 0
// when not even the first does. About 2 log n questions for an answer of n,
// none past twice the answer, so a caller whose question costs what its
// candidate holds pays about twice what the answer holds for each. Where a
// longer candidate may fit after a shorter one did not (a kerned pair makes
// a longer piece narrower by a pixel), the answer still fits and the next
// one does not.
template <class Fits>
std::size_t MostThatFit(std::size_t count, Fits&& fits) {
  std::size_t lo = 0, hi = count + 1;  // fits(lo), or lo is 0; not fits(hi), or hi is past the end
  for (std::size_t k = 1; k <= count; k *= 2) {
    if (!fits(k)) {
      hi = k;
      break;
    }
    lo = k;
    if (k == count) return count;
  }
  if (hi == count + 1 && lo < count) {
    if (fits(count)) return count;
    hi = count;
  }
  while (hi - lo > 1) {
    const std::size_t mid = lo + (hi - lo) / 2;
    (fits(mid) ? lo : hi) = mid;
  }
  return lo;
}

}  // namespace plat
