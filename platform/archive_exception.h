#pragma once

// Raised by an archive that meets data it cannot take: the reader stops there, and nothing
// that was being read is kept.

#include <stdexcept>

class CArchiveException : public std::runtime_error {
public:
    enum Cause {
        endOfFile,  // the data ends inside an item
        badIndex,   // a class or object tag names nothing read before, or the wrong kind
        badClass,   // an unknown class name, or an object of a class the reader does not take
        badSchema,  // a known class stored with another schema
        badFormat,  // a count, length or value the format does not allow
    };

    explicit CArchiveException(Cause cause);

    Cause m_cause;
};
