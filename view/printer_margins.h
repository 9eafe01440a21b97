#pragma once

class QPrinter;

// Gives the job the margins the printer cannot print on, as a printer's device context has them:
// the page origin is the corner of the printable area, and a PDF file has none.
void UseUnprintableMargins(QPrinter& printer);
