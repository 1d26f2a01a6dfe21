/*
 * Seeds the table by scattering differences and mixing them four times; each sample then subtracts
 * two entries and stores the result back.
 */
#include "core/util/SubtractiveGenerator.h"

#include <limits>

namespace Brackenfold {

namespace {
// The 32-bit signed result of a wider computation, wrapped around as the generator's arithmetic requires.
int32_t Wrap(int64_t value) { return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(value))); }
int32_t Minus(int32_t a, int32_t b) { return Wrap(static_cast<int64_t>(a) - b); }
int32_t PlusMBIG(int32_t a) { return Wrap(static_cast<int64_t>(a) + SubtractiveGenerator::MBIG); }
}  // namespace

SubtractiveGenerator::SubtractiveGenerator(int32_t seed) {
    // The minimum has no positive counterpart, so it shares MBIG's sequence; seeds 5 and -5 also
    // match.
    const int32_t sub = seed == std::numeric_limits<int32_t>::min() ? MBIG : (seed < 0 ? -seed : seed);
    int32_t mj = Minus(MSEED, sub);
    _table[55] = mj;
    int32_t mk = 1;
    for (int i = 1; i < 55; ++i) {
        // 21 and 55 share no factor, so the steps fill entries 1 to 54 once each: 21, 42, 8 and so
        // on.
        const int ii = (21 * i) % 55;
        _table[ii] = mk;
        mk = Minus(mj, mk);
        if (mk < 0) mk = PlusMBIG(mk);
        mj = _table[ii];
    }
    for (int k = 0; k < 4; ++k)
        for (int i = 1; i < 56; ++i) {
            _table[i] = Minus(_table[i], _table[1 + (i + 30) % 55]);
            if (_table[i] < 0) _table[i] = PlusMBIG(_table[i]);
        }
    _inext = 0;
    _inextp = 21;
}

int32_t SubtractiveGenerator::Sample() {
    if (++_inext >= 56) _inext = 1;
    if (++_inextp >= 56) _inextp = 1;
    int32_t r = Minus(_table[_inext], _table[_inextp]);
    if (r == MBIG) --r;
    // Brings negatives back into range: -1 becomes 2147483646.
    if (r < 0) r = PlusMBIG(r);
    _table[_inext] = r;
    return r;
}

}  // namespace Brackenfold
