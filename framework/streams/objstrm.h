#pragma once
// Everything a streamable class needs: the streams, the registration and the tags.
#include "framework/streams/fpstream.h"
#include "framework/streams/iopstream.h"
#include "framework/streams/ipstream.h"
#include "framework/streams/memstream.h"
#include "framework/streams/opstream.h"
#include "framework/streams/streamable.h"
#include "framework/streams/streamableclass.h"
