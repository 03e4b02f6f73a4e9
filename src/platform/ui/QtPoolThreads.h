#pragma once

// Qt fills large areas, draws scaled pictures and converts and scales large
// images in pieces on the threads of its global pool, and waits for the
// pieces. A thread that pool cannot start never runs its piece, and the
// drawing then waits for ever, with nothing told (a report or a video export
// on a system out of threads). So the pool gets its threads once, as the
// program starts, and keeps them: no later drawing waits on a thread start.

#include <system_error>

namespace ui {

// Gives Qt's global pool its threads for good, as many as it would use. An
// error when one could not start: the pool then waits for it for ever, at
// the program's end too, so the program can only say so and stop at once.
// From main, after the application is made and before anything draws; a
// later call gives the first one's result.
[[nodiscard]] std::error_code KeepQtPoolThreads();

} // namespace ui
