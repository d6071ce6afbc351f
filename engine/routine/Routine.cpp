#include "engine/routine/Routine.h"

#include "engine/core/Log.h"

namespace engine {

// Exceptions never cross the engine's API: a routine that throws ends there, and a
// parent awaiting it goes on as if it had finished.
void Routine::promise_type::unhandled_exception() { Log::Error("[Routine] a routine threw an exception and was ended"); }

}  // namespace engine
