// Audio channels: layouts, reordering and the matrix that mixes one layout into another.
#include <kivmediatypes/kivmediatypes.h>

#include <iostream>

using namespace kivmediatypes;

int main() {
    ChannelIndexList order;
    RemapChannelOrdering(CreateBroadcast51ChannelLayout(), CreateLegacy51ChannelLayout(), order);
    for (const auto index : order) std::cout << index << " ";
    std::cout << "\n";  // 0 1 4 5 2 3: legacy channel j comes from broadcast channel order[j]

    ChannelConversionMatrix up;
    ComputeChannelConversionMatrix(CreateStereoChannelLayout(), CreateBroadcast51ChannelLayout(), up);
    std::cout << up[2][0] << " " << up[2][1] << "\n";  // 0.5 0.5: the centre takes half of L and of R
}
