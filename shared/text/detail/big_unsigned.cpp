// SPDX-License-Identifier: MIT
#include "shared/text/detail/big_unsigned.h"

#include <algorithm>

#include "shared/text/detail/powers_of_ten.h"

namespace text::detail {

namespace {

// Does schoolbook arithmetic on unsigned integers of any length, limb by limb. Each step widens to
// 64 bits, keeps the low half in the limb and hands the high half on as the carry. Zero is the
// empty vector, and operations that can leave zero limbs on top end with Trim, because Compare,
// BitLength and IsZero rely on a nonzero top limb. Decimal text passes in through MultiplySmall
// and AddSmall and out through DivideSmall.
constexpr std::uint32_t kLimbBits = 32;
constexpr std::uint64_t kLimbBase = std::uint64_t{1} << kLimbBits;
// Decimal digits go in and come out nine at a time: 10^9 is the largest power of ten below 2^32.
constexpr std::size_t kDigitsPerChunk = 9;
constexpr auto kChunkBase = static_cast<std::uint32_t>(kPowersOfTen[kDigitsPerChunk]);
// 5^13 is the largest power of five below 2^32.
constexpr std::uint32_t kFiveToThe13 = 1220703125;
constexpr std::size_t kFiveLimbExponent = 13;

std::uint32_t Low(std::uint64_t value) {
  return static_cast<std::uint32_t>(value);
}
std::uint32_t High(std::uint64_t value) {
  return static_cast<std::uint32_t>(value >> kLimbBits);
}

// Gives 32 for a zero limb, where the probe bit runs out.
int LeadingZeros(std::uint32_t limb) {
  int count = 0;
  for (std::uint32_t probe = std::uint32_t{1} << 31; probe != 0 && (limb & probe) == 0;
       probe >>= 1) {
    ++count;
  }
  return count;
}

}  // namespace

// Pushes a limb only when it or a higher one is nonzero, so the result needs no Trim.
BigUnsigned::BigUnsigned(std::uint64_t value) {
  if (value != 0) {
    limbs_.push_back(Low(value));
    if (High(value) != 0) {
      limbs_.push_back(High(value));
    }
  }
}

// Shifts the value up by each chunk's length in decimal digits, then adds the chunk: "12345678901"
// is read as 12, then 12 * 10^9 + 345678901. Leading zeros and an empty text add no limbs.
BigUnsigned BigUnsigned::FromDecimalDigits(std::string_view digits) {
  BigUnsigned result;
  result.limbs_.reserve(digits.size() / kDigitsPerChunk + 1);
  // The first chunk takes the digits left over, so that every later one is whole.
  const std::size_t leftOver = digits.size() % kDigitsPerChunk;
  std::size_t chunkLength = leftOver == 0 ? kDigitsPerChunk : leftOver;
  for (std::size_t start = 0; start < digits.size();
       start += chunkLength, chunkLength = kDigitsPerChunk) {
    std::uint32_t chunk = 0;
    for (std::size_t i = start; i < start + chunkLength; ++i) {
      chunk = chunk * 10 + static_cast<std::uint32_t>(digits[i] - '0');
    }
    result.MultiplySmall(static_cast<std::uint32_t>(kPowersOfTen[chunkLength]));
    result.AddSmall(chunk);
  }
  return result;
}

std::size_t BigUnsigned::BitLength() const {
  if (limbs_.empty()) {
    return 0;
  }
  // With limbs {0, 1} this is 64 - 31 = 33.
  return limbs_.size() * kLimbBits - static_cast<std::size_t>(LeadingZeros(limbs_.back()));
}

bool BigUnsigned::Bit(std::size_t index) const {
  const std::size_t limb = index / kLimbBits;
  return limb < limbs_.size() && ((limbs_[limb] >> (index % kLimbBits)) & 1) != 0;
}

// For index 40 this checks limb 0 whole, then the low 8 bits of limb 1. An index past the top
// checks just the limbs there are.
bool BigUnsigned::AnyBitBelow(std::size_t index) const {
  const std::size_t wholeLimbs = std::min(index / kLimbBits, limbs_.size());
  for (std::size_t i = 0; i < wholeLimbs; ++i) {
    if (limbs_[i] != 0) {
      return true;
    }
  }
  const std::size_t partialBits = index % kLimbBits;
  if (wholeLimbs < limbs_.size() && partialBits != 0) {
    const std::uint32_t mask = (std::uint32_t{1} << partialBits) - 1;
    return (limbs_[wholeLimbs] & mask) != 0;
  }
  return false;
}

// With lowest = 40 the window starts 8 bits into limb 1: that limb goes down by 8, limb 2 up by 24
// and limb 3 up by 56, its excess bits falling off the top.
std::uint64_t BigUnsigned::Bits64(std::size_t lowest) const {
  std::uint64_t word = 0;
  const std::size_t firstLimb = lowest / kLimbBits;
  const std::size_t shift = lowest % kLimbBits;
  // Three limbs cover any 64-bit window.
  for (std::size_t i = 0; i < 3; ++i) {
    const std::size_t limb = firstLimb + i;
    if (limb >= limbs_.size()) {
      break;
    }
    const std::uint64_t value = limbs_[limb];
    const std::size_t position = i * kLimbBits;
    if (position >= shift) {
      const std::size_t up = position - shift;
      // An aligned window puts the third limb at 64, and shifting a 64-bit word that far is
      // undefined.
      if (up < 64) {
        word |= value << up;
      }
    } else {
      word |= value >> (shift - position);
    }
  }
  return word;
}

void BigUnsigned::MultiplySmall(std::uint32_t factor) {
  std::uint64_t carry = 0;
  for (std::uint32_t& limb : limbs_) {
    // At most (2^32 - 1)^2 + 2^32 - 1, which fits 64 bits.
    const std::uint64_t product = std::uint64_t{limb} * factor + carry;
    limb = Low(product);
    carry = High(product);
  }
  if (carry != 0) {
    limbs_.push_back(Low(carry));
  }
  // A zero factor leaves nothing but zero limbs.
  Trim();
}

// Stops as soon as the carry dies out. On zero the loop is skipped and the addend itself becomes
// the first limb.
void BigUnsigned::AddSmall(std::uint32_t addend) {
  std::uint64_t carry = addend;
  for (std::size_t i = 0; i < limbs_.size() && carry != 0; ++i) {
    const std::uint64_t sum = std::uint64_t{limbs_[i]} + carry;
    limbs_[i] = Low(sum);
    carry = High(sum);
  }
  if (carry != 0) {
    limbs_.push_back(Low(carry));
  }
}

void BigUnsigned::Add(const BigUnsigned& addend) {
  if (limbs_.size() < addend.limbs_.size()) {
    limbs_.resize(addend.limbs_.size(), 0);
  }
  std::uint64_t carry = 0;
  for (std::size_t i = 0; i < limbs_.size(); ++i) {
    const std::uint64_t sum =
        std::uint64_t{limbs_[i]} + (i < addend.limbs_.size() ? addend.limbs_[i] : 0) + carry;
    limbs_[i] = Low(sum);
    carry = High(sum);
    // Past the addend's limbs and without a carry, the remaining limbs stay as they are.
    if (carry == 0 && i >= addend.limbs_.size()) {
      break;
    }
  }
  if (carry != 0) {
    limbs_.push_back(Low(carry));
  }
}

// A limb smaller than what is taken borrows 2^32 from the next one: {0, 1} minus {1} gives {2^32 -
// 1, 0}, and Trim drops the upper limb.
void BigUnsigned::Subtract(const BigUnsigned& subtrahend) {
  std::uint64_t borrow = 0;
  for (std::size_t i = 0; i < limbs_.size(); ++i) {
    const std::uint64_t taken = (i < subtrahend.limbs_.size() ? subtrahend.limbs_[i] : 0) + borrow;
    borrow = taken > limbs_[i] ? 1 : 0;
    limbs_[i] = Low(std::uint64_t{limbs_[i]} + (borrow << kLimbBits) - taken);
    if (borrow == 0 && i >= subtrahend.limbs_.size()) {
      break;
    }
  }
  Trim();
}

BigUnsigned BigUnsigned::Multiply(const BigUnsigned& a, const BigUnsigned& b) {
  BigUnsigned product;
  if (a.IsZero() || b.IsZero()) {
    return product;
  }
  product.limbs_.assign(a.limbs_.size() + b.limbs_.size(), 0);
  for (std::size_t i = 0; i < a.limbs_.size(); ++i) {
    std::uint64_t carry = 0;
    for (std::size_t j = 0; j < b.limbs_.size(); ++j) {
      // The largest sum, (2^32 - 1)^2 + 2 * (2^32 - 1), is exactly 2^64 - 1, so it cannot
      // overflow.
      const std::uint64_t sum =
          std::uint64_t{a.limbs_[i]} * b.limbs_[j] + product.limbs_[i + j] + carry;
      product.limbs_[i + j] = Low(sum);
      carry = High(sum);
    }
    // Earlier rows ended below this limb, so it is still zero and can be assigned.
    product.limbs_[i + b.limbs_.size()] = Low(carry);
  }
  product.Trim();
  return product;
}

// An exponent of 30 takes two factors of 5^13 and one of 5^4 = 625. The rest is at most 5^12, so
// it fits one limb.
void BigUnsigned::MultiplyByPowerOfFive(std::size_t exponent) {
  for (; exponent >= kFiveLimbExponent; exponent -= kFiveLimbExponent) {
    MultiplySmall(kFiveToThe13);
  }
  std::uint32_t rest = 1;
  for (; exponent > 0; --exponent) {
    rest *= 5;
  }
  if (rest != 1) {
    MultiplySmall(rest);
  }
}

void BigUnsigned::ShiftLeft(std::size_t bits) {
  // Inserting low limbs into zero would break the rule that the top limb is nonzero.
  if (limbs_.empty() || bits == 0) {
    return;
  }
  const std::size_t wholeLimbs = bits / kLimbBits;
  const std::size_t shift = bits % kLimbBits;
  // A zero shift must skip this, since the carry would need a 32-bit shift of a 32-bit limb, which
  // is undefined.
  if (shift != 0) {
    std::uint32_t carry = 0;
    for (std::uint32_t& limb : limbs_) {
      const std::uint32_t next = limb >> (kLimbBits - shift);
      limb = (limb << shift) | carry;
      carry = next;
    }
    if (carry != 0) {
      limbs_.push_back(carry);
    }
  }
  limbs_.insert(limbs_.begin(), wholeLimbs, 0);
}

void BigUnsigned::ShiftRight(std::size_t bits) {
  const std::size_t wholeLimbs = bits / kLimbBits;
  if (wholeLimbs >= limbs_.size()) {
    limbs_.clear();
    return;
  }
  limbs_.erase(limbs_.begin(), limbs_.begin() + static_cast<std::ptrdiff_t>(wholeLimbs));
  const std::size_t shift = bits % kLimbBits;
  if (shift != 0) {
    // Goes upwards, so that limb i + 1 is still unshifted when its low bits are taken.
    for (std::size_t i = 0; i < limbs_.size(); ++i) {
      const std::uint32_t next = i + 1 < limbs_.size() ? limbs_[i + 1] : 0;
      limbs_[i] = (limbs_[i] >> shift) | (next << (kLimbBits - shift));
    }
  }
  Trim();
}

// Works from the top limb down. The remainder stays below the divisor, so each partial quotient
// fits one limb.
std::uint32_t BigUnsigned::DivideSmall(std::uint32_t divisor) {
  std::uint64_t remainder = 0;
  for (std::size_t i = limbs_.size(); i-- > 0;) {
    const std::uint64_t current = (remainder << kLimbBits) | limbs_[i];
    limbs_[i] = Low(current / divisor);
    remainder = current % divisor;
  }
  Trim();
  return Low(remainder);
}

// Long division by normalised limbs (Knuth's algorithm D).
void BigUnsigned::Divide(const BigUnsigned& dividend, const BigUnsigned& divisor,
                         BigUnsigned& quotient, BigUnsigned& remainder) {
  if (Compare(dividend, divisor) < 0) {
    quotient = BigUnsigned();
    remainder = dividend;
    return;
  }
  // The general method reads the divisor's two top limbs, so a single limb has to go this way.
  if (divisor.limbs_.size() == 1) {
    quotient = dividend;
    remainder = BigUnsigned(quotient.DivideSmall(divisor.limbs_[0]));
    return;
  }
  const std::size_t n = divisor.limbs_.size();
  const std::size_t m = dividend.limbs_.size();
  const int shift = LeadingZeros(divisor.limbs_.back());

  // Normalise so that the divisor's top limb has its high bit set.
  std::vector<std::uint32_t> v(n);
  for (std::size_t i = n; i-- > 0;) {
    // Shifting up and then down by 32 in 64 bits stays defined when shift is 0, where a single
    // shift by 32 - shift would not.
    const std::uint64_t wide = (std::uint64_t{divisor.limbs_[i]} << shift) |
                               (i > 0 ? std::uint64_t{divisor.limbs_[i - 1]} << shift >> 32 : 0);
    v[i] = Low(wide);
  }
  // One limb more than the dividend, for the bits shifted out of its top.
  std::vector<std::uint32_t> u(m + 1);
  u[m] = shift == 0 ? 0 : dividend.limbs_[m - 1] >> (kLimbBits - shift);
  for (std::size_t i = m; i-- > 0;) {
    const std::uint64_t wide = (std::uint64_t{dividend.limbs_[i]} << shift) |
                               (i > 0 ? std::uint64_t{dividend.limbs_[i - 1]} << shift >> 32 : 0);
    u[i] = Low(wide);
  }

  quotient.limbs_.assign(m - n + 1, 0);
  for (std::size_t j = m - n + 1; j-- > 0;) {
    const std::uint64_t top = (std::uint64_t{u[j + n]} << kLimbBits) | u[j + n - 1];
    // Estimates the quotient limb from the top limbs alone. The estimate is never too small, and
    // the loop below uses the divisor's second limb to bring it to at most one too large.
    std::uint64_t estimate = top / v[n - 1];
    std::uint64_t rest = top % v[n - 1];
    while (estimate >= kLimbBase || estimate * v[n - 2] > ((rest << kLimbBits) | u[j + n - 2])) {
      --estimate;
      rest += v[n - 1];
      // From here on the test could not hold any more, and shifting rest up by 32 bits would
      // overflow.
      if (rest >= kLimbBase) {
        break;
      }
    }
    // Subtract estimate * v from the window of u; borrow tracks the wrap below zero.
    std::uint64_t borrow = 0;
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i < n; ++i) {
      const std::uint64_t product = estimate * v[i] + carry;
      carry = High(product);
      const std::uint64_t subtrahend = std::uint64_t{Low(product)} + borrow;
      borrow = subtrahend > u[i + j] ? 1 : 0;
      u[i + j] = Low(std::uint64_t{u[i + j]} - subtrahend);
    }
    const std::uint64_t subtrahend = carry + borrow;
    const bool negative = subtrahend > u[j + n];
    u[j + n] = Low(std::uint64_t{u[j + n]} - subtrahend);
    if (negative) {
      // The estimate was one too large: add the divisor back once.
      --estimate;
      std::uint64_t addCarry = 0;
      for (std::size_t i = 0; i < n; ++i) {
        const std::uint64_t sum = std::uint64_t{u[i + j]} + v[i] + addCarry;
        u[i + j] = Low(sum);
        addCarry = High(sum);
      }
      // The carry out of this limb is dropped on purpose: it cancels the wrap below zero from the
      // subtraction.
      u[j + n] = Low(std::uint64_t{u[j + n]} + addCarry);
    }
    quotient.limbs_[j] = Low(estimate);
  }
  quotient.Trim();

  remainder.limbs_.assign(n, 0);
  // What is left in u is the remainder still scaled by the normalising shift, so it is shifted
  // back down.
  for (std::size_t i = 0; i < n; ++i) {
    const std::uint64_t wide = (std::uint64_t{u[i + 1]} << kLimbBits) | u[i];
    remainder.limbs_[i] = Low(wide >> shift);
  }
  remainder.Trim();
}

std::string BigUnsigned::ToDecimalDigits() const {
  if (limbs_.empty()) {
    return "0";
  }
  std::vector<std::uint32_t> chunks;
  BigUnsigned rest = *this;
  while (!rest.IsZero()) {
    chunks.push_back(rest.DivideSmall(kChunkBase));
  }
  // The last chunk split off is the highest and is nonzero, so it is written without padding.
  std::string digits = std::to_string(chunks.back());
  for (std::size_t i = chunks.size() - 1; i-- > 0;) {
    const std::string chunk = std::to_string(chunks[i]);
    // Lower chunks need their leading zeros: 1000000005 splits into 5 and 1, and the 5 is written
    // as 000000005.
    digits.append(kDigitsPerChunk - chunk.size(), '0');
    digits += chunk;
  }
  return digits;
}

// Gives -1, 0 or 1. The longer number is the larger because top limbs are nonzero; at equal length
// the highest differing limb decides.
int Compare(const BigUnsigned& a, const BigUnsigned& b) {
  if (a.limbs_.size() != b.limbs_.size()) {
    return a.limbs_.size() < b.limbs_.size() ? -1 : 1;
  }
  for (std::size_t i = a.limbs_.size(); i-- > 0;) {
    if (a.limbs_[i] != b.limbs_[i]) {
      return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
    }
  }
  return 0;
}

void BigUnsigned::Trim() {
  while (!limbs_.empty() && limbs_.back() == 0) {
    limbs_.pop_back();
  }
}

}  // namespace text::detail
