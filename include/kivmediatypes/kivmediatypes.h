// kivmediatypes: media value types for video and audio editing. Includes every public header.
#pragma once

#include <kivcore/kivcore.h>

#include <kivmediatypes/Ambisonics.h>
#include <kivmediatypes/AudioChannelLayout.h>
#include <kivmediatypes/AudioDownmix.h>
#include <kivmediatypes/AudioFormat.h>
#include <kivmediatypes/AudioLayoutText.h>
#include <kivmediatypes/ChannelMap.h>
#include <kivmediatypes/Descriptions.h>
#include <kivmediatypes/FrameRate.h>
#include <kivmediatypes/Library.h>
#include <kivmediatypes/ParseOutcome.h>
#include <kivmediatypes/PixelAspectRatio.h>
#include <kivmediatypes/PixelFormat.h>
#include <kivmediatypes/Pulldown.h>
#include <kivmediatypes/RatioTime.h>
#include <kivmediatypes/TextArgument.h>
#include <kivmediatypes/TickTime.h>
#include <kivmediatypes/TimeDisplay.h>
#include <kivmediatypes/TimeRange.h>
#include <kivmediatypes/Timecode.h>
#include <kivmediatypes/TimecodeBits.h>
#include <kivmediatypes/TimecodeFormat.h>
#include <kivmediatypes/TimecodeParser.h>
