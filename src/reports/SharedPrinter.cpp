/*
 * Holds one high-resolution printer, made at the first call and kept.
 */
#include "SharedPrinter.h"

#include <QPrinter>

QPrinter& SharedPrinter()
{
    static QPrinter printer(QPrinter::HighResolution);
    return printer;
}
