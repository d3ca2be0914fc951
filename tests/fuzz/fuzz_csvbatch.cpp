// SPDX-License-Identifier: GPL-3.0-or-later
// A CSV batch as tavrin-cli --csv runs it: the input after the first byte (the calculator)
// and the second (the options) is the file.
#include "FuzzInput.h"
#include "batch/CsvBatch.h"

#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const Calculator& calculator = PickCalculator(data, size);
    const std::uint8_t flags = size > 0 ? data[0] : 0;
    if (size > 0) {
        ++data;
        --size;
    }
    BatchOptions options;
    if (flags & 1)
        options.keep = {"EmployeeNo", "Name"};
    options.threads = (flags & 2) ? 3 : 1;
    const bool settingsFail = flags & 4;
    std::istringstream in{std::string(AsText(data, size))};
    std::ostringstream out;
    std::string message;
    RunBatch(
        calculator, in, out,
        [settingsFail](std::vector<double>& values, const std::vector<std::size_t>& missing) -> std::string {
            if (settingsFail)
                return "the settings database cannot be read";
            for (std::size_t index : missing)
                values[index] = 1;
            return {};
        },
        options, message);
    return 0;
}
