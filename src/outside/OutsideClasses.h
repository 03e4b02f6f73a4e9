#pragma once

// Puts the stand-ins of the outside components into the process's class
// table, as installing them would: the program calls this once at start,
// tests before they create the objects. Calling it again changes nothing.

namespace outside {

void RegisterOutsideClasses();

} // namespace outside
