// kivcore: the host-core layer beneath kivmediatypes (allocator, strings, streams, localizer,
// number text, rational approximation, mutex, contract dialog, error, geometry and flags).
#pragma once

#include <kivcore/Allocator.h>
#include <kivcore/Debug.h>
#include <kivcore/Error.h>
#include <kivcore/Export.h>
#include <kivcore/Flags.h>
#include <kivcore/Geometry.h>
#include <kivcore/Localizer.h>
#include <kivcore/Number.h>
#include <kivcore/Streams.h>
#include <kivcore/Strings.h>
#include <kivcore/Threads.h>
