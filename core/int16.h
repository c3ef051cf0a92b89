// The game's numbers are 16-bit signed. Arithmetic is done in int and stored
// back saturated at the 16-bit bounds: a sum past 32767 (money, reputations)
// stays at the bound instead of wrapping round to a negative value.
#pragma once

#include <algorithm>
#include <cstdint>

namespace korvessa {

class I16 {
 public:
  constexpr I16() = default;
  constexpr I16(int v) : v_(Clamp(v)) {}  // NOLINT: assignment from any int saturates
  constexpr operator int() const { return v_; }
  constexpr I16& operator=(int v) {
    v_ = Clamp(v);
    return *this;
  }
  constexpr I16& operator+=(int d) { return *this = static_cast<int>(v_) + d; }
  constexpr I16& operator-=(int d) { return *this = static_cast<int>(v_) - d; }
  constexpr I16& operator*=(int d) { return *this = static_cast<int>(v_) * d; }
  constexpr I16& operator++() { return *this += 1; }
  constexpr I16& operator--() { return *this -= 1; }
  constexpr std::int16_t Raw() const { return v_; }

  static constexpr int Clamp(long long v) {
    return static_cast<int>(std::clamp<long long>(v, INT16_MIN, INT16_MAX));
  }

 private:
  std::int16_t v_ = 0;
};

// Truth values are -1 (true) and 0 (false).
constexpr int kTrue = -1;
constexpr int kFalse = 0;

}  // namespace korvessa
