#pragma once
// The process-wide statics of cross_model back at the values a fresh process starts with, for
// tests (many apps in one process) and a restart within one process; call it with no engine
// running. frame::resetStatics() resets the frame_base statics below these.

namespace Model {

void resetStatics();

}  // namespace Model
