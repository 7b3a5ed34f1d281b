#pragma once
// The wait pointer over every window for the life of the object. Nested
// ones stack; each way out of a scope takes its own back.
//
//     {
//         const Hourglass wait;
//         ModSOAP::getCountryInfo(coid);
//     }  // the pointer as it was, also after a return or a throw

class Hourglass {
public:
    Hourglass();
    ~Hourglass();
    Hourglass(const Hourglass&) = delete;
    Hourglass& operator=(const Hourglass&) = delete;
};
