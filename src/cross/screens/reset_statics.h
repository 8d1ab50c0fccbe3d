#pragma once
// The process-wide statics of the Cross level screen (core/) and the Cross screens back at the
// values a fresh process starts with, for tests (many apps in one process) and a restart within
// one process; call it with no engine running. Model::resetStatics() resets the Cross model's.

namespace cross {

void resetStatics();

}  // namespace cross
