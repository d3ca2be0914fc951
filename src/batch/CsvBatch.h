// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "BatchEngine.h"

#include <iosfwd>

// A batch read as CSV from `in`, to one output, or as CSV to `out`.
BatchResult RunBatch(const Calculator& calculator, std::istream& in, BatchOutput& output, const SettingsFiller& fillSettings,
                     const BatchOptions& options, std::string& message);
BatchResult RunBatch(const Calculator& calculator, std::istream& in, std::ostream& out, const SettingsFiller& fillSettings,
                     const BatchOptions& options, std::string& message);
