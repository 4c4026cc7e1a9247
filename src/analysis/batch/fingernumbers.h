#pragma once

// The numbers of the ten fingers in the batch tables: 0-4 the right hand's R1-R5, 5-9 the left
// hand's L1-L5.
namespace FingerNumbers {

enum Finger
{
    R1,
    R2,
    R3,
    R4,
    R5,
    L1,
    L2,
    L3,
    L4,
    L5
};

} // namespace FingerNumbers
