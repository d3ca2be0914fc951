#pragma once

#include <string>

// The shortest text that reads back as the same double ("0.1", "1234.5", "1e+300").
std::string ShortestText(double value);

// The same text written at `at` (room for 32 characters); returns its end. Amounts in whole
// cents, the usual figures of a batch, take a short way there.
char* WriteShortest(char* at, double value);

