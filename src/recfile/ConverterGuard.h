#pragma once

// The ways a caller of the converter absorbs its failures. Each file-set
// operation names one set: the exceptions of the set are dropped (written
// to the debug trace, never shown), the others reach the caller unchanged.
//
//   E3: the class library's exceptions (a failed call, an exception the
//       server reported, any other of com::Exception)
//   E4: those and the server's error records (obrException and its kinds)
//   E5: everything

#include "obrLib/utility/obrException.h"
#include "platform/com/ComException.h"

#include <exception>

enum class ConverterCatch { E3, E4, E5 };

// The debug-trace category of dropped converter failures.
inline constexpr unsigned kConverterTrace = 28;

// Writes "what: text" to the debug trace.
void TraceDroppedConverterError(const char* what, const char* text);

// Runs call; true when it returned, false when it threw an exception of the
// set, which is then dropped.
template <class Call>
bool GuardConverterCall(ConverterCatch set, const char* what, Call&& call)
{
    try {
        call();
        return true;
    } catch (const com::Exception& e) {
        TraceDroppedConverterError(what, e.what());
    } catch (const obrException& e) {
        if (set == ConverterCatch::E3)
            throw;
        TraceDroppedConverterError(what, e.msg_.c_str());
    } catch (const std::exception& e) {
        if (set != ConverterCatch::E5)
            throw;
        TraceDroppedConverterError(what, e.what());
    } catch (...) {
        if (set != ConverterCatch::E5)
            throw;
        TraceDroppedConverterError(what, "unknown exception");
    }
    return false;
}
