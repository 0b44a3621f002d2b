#pragma once

namespace test {

// Destination 1 ("D1") accepts origin 2 ("P1") through relation row 10; the origin has the
// control-point code "NR" (row 20). Written on "Data_Base".
void insertDestinationWithOrigin();

}  // namespace test
