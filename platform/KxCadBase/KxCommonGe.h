// The plan half of the application's common functions: angles.
#pragma once

namespace kxcommon {

// The angle brought into [0, 2 pi) by whole turns; a result that rounds up to 2 pi is 0.
// Non-finite angles come back as they are.
double GetRationalAngle(double angle);

}  // namespace kxcommon
