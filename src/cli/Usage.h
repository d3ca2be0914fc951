#pragma once

#include <string>

// The text of "tavrin-cli --help": how to call the tool and every calculator's inputs and
// outputs with their limits.
std::string UsageText();
