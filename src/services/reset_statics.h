#pragma once
// The process-wide statics of the live services (adverts, store, analytics, balances, the
// strategy range) back at the values a fresh process starts with, for tests (many apps in one
// process) and a restart within one process; call it with no engine running.

namespace services {

void resetStatics();

}  // namespace services
