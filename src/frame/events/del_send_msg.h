#pragma once
// The parameterless change notifications of the app (the Connect and the Cross language): a
// raise runs the list as it was when the raise began, and a subscriber added meanwhile hears the
// next change.

#include "frame/events/callback_list.h"

using DelSendMsg = Delegate<>;
using DelSendMsgEvent = CallbackList<>;
