#pragma once
// Work on the items 0..count-1 cut into one share per core, the shares made
// at once; returns when every share is done. `work(from, to)` must touch
// only its own items.
#include <algorithm>
#include <cstddef>
#include <future>
#include <thread>
#include <vector>

template <typename TWork>
void InShares(std::size_t count, const TWork& work)
{
    const std::size_t shares = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, std::max<std::size_t>(1, count));
    std::vector<std::future<void>> others;
    for (std::size_t k = 1; k < shares; ++k)
        others.push_back(std::async(std::launch::async, [&work, count, shares, k] { work(count * k / shares, count * (k + 1) / shares); }));
    work(0, count / shares);
    for (std::future<void>& other : others)
        other.get();
}
