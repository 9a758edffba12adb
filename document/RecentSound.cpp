/*
 * A ring of fixed size: Append writes at m_next and wraps round, and Samples copies the ring out
 * in time order, with m_full telling whether the places from m_next on hold older sound or nothing
 * yet.
 */
#include "document/RecentSound.h"

#include <algorithm>

void RecentSound::Append(const short* samples, int count) {
    if (samples == nullptr || count <= 0) {
        return;
    }
    if (m_ring.empty()) {
        m_ring.resize(kCapacity);
    }
    auto left = static_cast<std::size_t>(count);
    if (left > kCapacity) {  // only the newest fit
        samples += left - kCapacity;
        left = kCapacity;
    }
    // At most two passes: with 1000 places left, 4096 samples go in as 1000 at the end and 3096 at
    // the front.
    while (left > 0) {
        const std::size_t take = std::min(left, kCapacity - m_next);
        std::copy_n(samples, take, m_ring.begin() + static_cast<std::ptrdiff_t>(m_next));
        samples += take;
        left -= take;
        m_next += take;
        if (m_next == kCapacity) {
            m_next = 0;
            m_full = true;
        }
    }
}

std::vector<short> RecentSound::Samples() const {
    if (!m_full) {
        return {m_ring.begin(), m_ring.begin() + static_cast<std::ptrdiff_t>(m_next)};
    }
    std::vector<short> ordered(m_ring.begin() + static_cast<std::ptrdiff_t>(m_next), m_ring.end());
    ordered.insert(ordered.end(), m_ring.begin(),
                   m_ring.begin() + static_cast<std::ptrdiff_t>(m_next));
    return ordered;
}
