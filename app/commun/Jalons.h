// Milestones of the start-up, for its measurement: with RORUR_MESURE_DEMARRAGE
// set to the launch time (nanoseconds since the epoch), each milestone prints
// "etape NAME MS" on the standard output, MS counted from the launch.  Does
// nothing otherwise.
#pragma once

namespace rorur {

void Jalon(const char* etape);
// The launch time given, or 0 when the start-up is not measured.
long long DebutMesure();

}  // namespace rorur
