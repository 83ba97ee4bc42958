// Base types of the host's programming interface: integer and boolean types, the wide character
// type of every text, the error statuses of the database and the result codes of the editor.
#pragma once
#include <cstdint>

using ACHAR = wchar_t;

namespace Adesk {
using Int8 = std::int8_t;
using Int16 = std::int16_t;
using Int32 = std::int32_t;
using Int64 = std::int64_t;
using UInt8 = std::uint8_t;
using UInt16 = std::uint16_t;
using UInt32 = std::uint32_t;
using UInt64 = std::uint64_t;
using Boolean = bool;
using IntPtr = std::intptr_t;
using UIntPtr = std::uintptr_t;
constexpr Boolean kFalse = false;
constexpr Boolean kTrue = true;
}  // namespace Adesk

namespace Acad {
// Error statuses. Only eOk (0) and eNotThatKindOfClass (46) have values that callers test by
// number; the others are ours.
enum ErrorStatus : int {
  eOk = 0,
  eNotImplementedYet = 1,
  eNotApplicable = 2,
  eInvalidInput = 3,
  eAmbiguousInput = 4,
  eOutOfRange = 5,
  eKeyNotFound = 6,
  eDuplicateKey = 7,
  eInvalidIndex = 8,
  eNullObjectId = 9,
  eNullObjectPointer = 10,
  eNullEntityPointer = 11,
  eUnknownHandle = 12,
  eNullHandle = 13,
  eWasErased = 14,
  eWasNotErased = 15,
  eWasOpenForRead = 16,
  eWasOpenForWrite = 17,
  eWasOpenForNotify = 18,
  eNotOpenForRead = 19,
  eNotOpenForWrite = 20,
  eAtMaxReaders = 21,
  eAlreadyInDb = 22,
  eNotInDatabase = 23,
  eNoDatabase = 24,
  eWrongDatabase = 25,
  eSelfReference = 26,
  eInvalidOwnerObject = 27,
  eNotInGroup = 28,
  eAlreadyInGroup = 29,
  eDegenerateGeometry = 30,
  eFilerError = 31,
  eInvalidExtents = 32,
  eWrongObjectType = 33,
  eNotThatKindOfClass = 46,
  eFail = 72,
};
}  // namespace Acad

// Result codes of the editor's input functions.
constexpr int RTNORM = 5100;   // a value was entered
constexpr int RTNONE = 5000;   // nothing was entered (Enter), also the end of a result list
constexpr int RTERROR = -5001;
constexpr int RTCAN = -5002;   // cancelled (Esc)
constexpr int RTREJ = -5003;
constexpr int RTFAIL = -5004;
constexpr int RTKWORD = -5005; // a keyword of acedInitGet was entered
