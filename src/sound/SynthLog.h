#pragma once

namespace qtt {

// Silences FluidSynth's own printing for good; its errors reach only an active AudioLogCapture.
void RouteSynthLogs();

} // namespace qtt
