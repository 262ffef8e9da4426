// The small designer data of the data tests, shared with these.
#include "data/data_fixture.cpp"
