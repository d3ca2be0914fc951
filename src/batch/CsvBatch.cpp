// SPDX-License-Identifier: GPL-3.0-or-later
#include "CsvBatch.h"

#include "CsvOutput.h"
#include "CsvSource.h"

#include <ostream>

BatchResult RunBatch(const Calculator& calculator, std::istream& in, BatchOutput& output, const SettingsFiller& fillSettings,
                     const BatchOptions& options, std::string& message)
{
    const std::unique_ptr<RowSource> source = CsvSource(in);
    BatchOutput* const outputs[] = {&output};
    return RunBatch(calculator, *source, outputs, fillSettings, options, message);
}

BatchResult RunBatch(const Calculator& calculator, std::istream& in, std::ostream& out, const SettingsFiller& fillSettings,
                     const BatchOptions& options, std::string& message)
{
    const std::unique_ptr<BatchOutput> rows = CsvOutput(out);
    const BatchResult result = RunBatch(calculator, in, *rows, fillSettings, options, message);
    out.flush();
    return result;
}
