#pragma once
// The Connect mega deal's purchase flag: set by the deal's buy button, cleared by the Connect
// shop's, and read when the purchase is credited to name the analytics events after the deal.

class Spesale {
public:
    static inline bool speflag = false;
};
