#pragma once

class QPrinter;

// The program's one printer: File > Printer Setup sets it up and every printout uses it.
QPrinter& SharedPrinter();
