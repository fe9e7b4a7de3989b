// Downmix matrices by the broadcast rule: ITU-R BS.775 Lo/Ro fold-downs, where the centre and the
// surrounds join the front pair at -3 dB and LFE is dropped or joins at a given level, extended to the
// side, rear, wide and height channels of immersive beds. Beside ComputeChannelConversionMatrix, which
// keeps its placement rule (it maps 5.1 to stereo as L and R only).
//
//   ChannelConversionMatrix m;
//   ComputeDownmixMatrix(CreateBroadcast51ChannelLayout(), CreateStereoChannelLayout(), {}, m);
//   // m[0] == {1, 0, 0.7071, 0, 0.7071, 0}: Lo = L + 0.7071 C + 0.7071 Ls
//   DownmixOptions safe;
//   safe.mNormalize = true;   // m[0] == {0.4142, 0, 0.2929, 0, 0.2929, 0}: no output can clip
//
// The rule, for each source channel whose label the destination lacks:
//   C         into L and R at the centre level (into Lt and Rt when the destination has those instead)
//   L, R      into C at -3 dB (a mono destination)
//   Lc Lw Pl  into L at 1 (R's partners into R), else into C at -3 dB
//   surround  a back (Ls), side (Lsd) or rear (Rls) pair moves into another surround pair of the
//   pairs     destination at 1, or at -3 dB where that pair is also fed by its own or another pair;
//             without a surround pair in the destination into L and R at the surround level (into
//             C at the surround level -3 dB for mono)
//   Cs        into the destination's surround pair at -3 dB each, else into L and R at the surround
//             level -3 dB
//   LFE, LFE2 LFE2 into LFE (1, or -3 dB beside LFE); otherwise into C at the LFE level, or into L and
//             R at the LFE level -3 dB; dropped at level 0
//   Lt, Rt    into L and R when the source has no L and R
//   heights   into a height of the same side still in the destination (top front, middle, back), else
//             down to the ear-level channel below at -3 dB, which then folds as above; Ts into the
//             top middle or top front pair at -3 dB each, else into L and R at -6 dB
//   bottoms   up to the ear-level channel above at -3 dB
//   W X Y Z   dropped (decode ambisonics first); discrete channels pair up by rank, else dropped
// A layout of one discrete channel counts as a centre (mono). These are the coefficients of FFmpeg's
// swr_build_matrix with its default levels for every pair of its layouts without heights.
#pragma once

#include <kivmediatypes/AudioChannelLayout.h>
#include <kivmediatypes/Export.h>

namespace kivmediatypes {

struct DownmixOptions {
    double mCenterLevel = 0.70710678118654752;    // -3 dB
    double mSurroundLevel = 0.70710678118654752;  // -3 dB
    double mLFELevel = 0.0;                       // 0 drops LFE
    bool mNormalize = false;  // scale the whole matrix so that no row's absolute sum exceeds 1
};

// The downmix matrix from the source layout to the destination layout into outMatrix (one row per
// destination channel, one coefficient per source channel), replacing its content. A level that is not
// finite counts as 0.
KIVMT_API void ComputeDownmixMatrix(const AudioChannelLayout& inSource, const AudioChannelLayout& inDestination,
                                    const DownmixOptions& inOptions, ChannelConversionMatrix& outMatrix);

}  // namespace kivmediatypes
