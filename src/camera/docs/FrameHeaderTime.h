#pragma once

// The time fields of the 36-byte header a fifth-generation camera records
// with each frame: two stamps (minute, second, millisecond, microsecond and
// a 100-ns digit), the day of the year and the hour, all big-endian. The
// header has no year; the caller gives it.

#include "camera/docs/FrameHeader.h"
#include "common/AbsTime.h"

#include <cstdint>

struct HeaderStamp {
    uint8_t minute = 0;
    uint8_t second = 0;
    uint16_t ms = 0;
    uint16_t us = 0;
    uint16_t ns = 0; // the 100-ns digit times 100
};

struct HeaderDate {
    uint16_t day = 0; // of the year, 1 = 1 January
    uint8_t hour = 0; // up to 31; past 23 it runs into the next day
    uint8_t flags = 0; // the date word's top two bits
};

// A stamp word in host order.
HeaderStamp DecodeStampWord(uint32_t word);
HeaderDate DecodeHeaderDate(const FrameHeaderBytes& header);
// Stamp 1 or 2; any other n reads stamp 2's word and digit as n = 2 does.
HeaderStamp DecodeHeaderStamp(const FrameHeaderBytes& header, int n);
uint16_t GetStampHundredNs(const FrameHeaderBytes& header, int n);
// 0 for kinds 0 to 2; for kind 3, 0 when value is 45 to 59, else -1; -2 otherwise.
int HourShiftKind(uint8_t value, uint8_t kind);
// Stamp 1 as a calendar stamp of the year, through local time. Throws
// com::OleException with E_FAIL for a year below 1900 or fields out of
// range, E_INVALIDARG for a time local time cannot hold; the stamp's text
// is in layout 6 with hundredNsText, else layout 0.
AbsTime FrameHeaderToAbsTime(const FrameHeaderBytes& header, int year, bool hundredNsText);
